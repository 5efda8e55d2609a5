/*
 * Starts a dictionary window on the given files and runs the event loop until its data is loaded.
 */
#include "bench/BenchWindow.h"

#include <QFileInfo>
#include <QtTest/QTest>
#include <cstdio>

#include "bench/BenchDictionary.h"
#include "dictionary/ui/VordaPaths.h"

std::unique_ptr<TFormVorda> OpenBenchWindow(const TTempFolder& settings) {
    return OpenBenchWindow(settings, BenchDictionary().FileName());
}

std::unique_ptr<TFormVorda> OpenBenchWindow(const TTempFolder& settings,
                                            const std::string& dictionaryFile) {
    // Set before the window is constructed, so that its constructor already sees the value.
    qputenv("QUELL_REGISTRY", QByteArray::fromStdString(settings.File("registry.reg")));
    TVordaPaths paths;
    paths.DictionaryPath = QString::fromStdString(dictionaryFile);
    paths.ProgramPath = paths.DictionaryPath;
    paths.ProgramFolder = QFileInfo(paths.DictionaryPath).absolutePath();
    paths.UserFolder = QString::fromStdString(settings.Path() + "/User");
    auto window = std::make_unique<TFormVorda>(paths);
    window->show();
    // Waiting this way keeps processing events, which a plain sleep would hold up; on a timeout
    // the window is destroyed on return.
    if (!QTest::qWaitFor([&] { return window->Loaded(); }, 60000)) {
        std::fprintf(stderr, "the dictionary did not load\n");
        return nullptr;
    }
    return window;
}
