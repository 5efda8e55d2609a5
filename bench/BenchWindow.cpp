#include "bench/BenchWindow.h"

#include <QtTest/QTest>
#include <cstdio>

#include "bench/BenchDictionary.h"
#include "dictionary/ui/VordaPaths.h"

std::unique_ptr<TFormVorda> OpenBenchWindow(const TTempFolder& settings) {
    TBenchDictionary& bench = BenchDictionary();
    qputenv("QUELL_REGISTRY", QByteArray::fromStdString(settings.File("registry.reg")));
    TVordaPaths paths;
    paths.ProgramFolder = QString::fromStdString(bench.Folder.Path());
    paths.ProgramPath = QString::fromStdString(bench.FileName());
    paths.DictionaryPath = QString::fromStdString(bench.FileName());
    paths.UserFolder = QString::fromStdString(settings.Path() + "/User");
    auto window = std::make_unique<TFormVorda>(paths);
    window->show();
    if (!QTest::qWaitFor([&] { return window->Loaded(); }, 60000)) {
        std::fprintf(stderr, "the dictionary did not load\n");
        return nullptr;
    }
    return window;
}
