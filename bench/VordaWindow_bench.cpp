// The dictionary window's speed, offscreen, on the full-size synthetic
// dictionary and on the largest one a reader imports (the synthetic DSL
// lexicon of 120,000 cards through vorda-build): a keystroke in the search
// line until the word list is refilled and selected, opening every article
// (render and load into the view), and the program's start until "Словарь
// готов к работе". Prints percentiles, since a reader feels the slow
// keystrokes, not the average; one line per figure and dictionary.
//   vorda-window-bench [synthetic] [imported] [start]   (all three by default)

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchDictionary.h"
#include "bench/BenchWindow.h"
#include "bench/ImportedDictionary.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/UnitVorda.h"

namespace {

void Report(const char* dictionary, const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    std::printf("%-22s %-44s n=%-6zu p50 %7.3f ms   p99 %7.3f ms   max %7.3f ms\n", dictionary,
                what, ms.size(), at(0.5), at(0.99), ms.back());
}

double Elapsed(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The keystroke and article figures of the window on `dictionaryFile`;
// false when it does not load.
bool MeasureWindow(const char* name, const std::string& dictionaryFile) {
    TTempFolder settings;
    const std::unique_ptr<TFormVorda> opened = OpenBenchWindow(settings, dictionaryFile);
    if (!opened) return false;
    TFormVorda& window = *opened;
    auto& line = *window.findChild<TSearchLineEdit*>("RichEditSearch");
    auto& words = *window.findChild<TDescriptorListBox*>("ListBoxWords");

    // Keystrokes: the first letters of 1,000 random headwords, typed one by one.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> pick(0, window.Dictionary().LastArticle());
    std::vector<double> keystrokes;
    for (int word = 0; word < 1000; ++word) {
        const TWordDescriptor headword(0, window.Dictionary().HeadwordText(pick(random)));
        const std::string typed = headword.DisplayText().substr(0, 6);
        line.clear();
        // Emptying the line is not one of the keystrokes measured.
        QCoreApplication::sendPostedEvents(&window);
        for (const char c : typed) {
            QElapsedTimer timer;
            timer.start();
            // The glyph codes of accented letters have no key of their own.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier,
                            QString(QChar(static_cast<unsigned char>(c))));
            QCoreApplication::sendEvent(&line, &press);
            QCoreApplication::sendPostedEvents(&window);
            keystrokes.push_back(Elapsed(timer));
            if (words.currentRow() < 0) std::fprintf(stderr, "no entry selected\n");
        }
    }
    Report(name, "keystroke to word list refilled and selected", keystrokes);

    // Every article, rendered and loaded into the view.
    std::vector<double> articles;
    for (int a = 0; a < window.Dictionary().ArticleCount(); ++a) {
        QElapsedTimer timer;
        timer.start();
        window.ShowArticle(a, 0, 0);
        articles.push_back(Elapsed(timer));
    }
    Report(name, "opening an article (render and load)", articles);
    window.close();
    return true;
}

// The program's start on the synthetic dictionary, ten times; false when it
// does not become ready.
bool MeasureStart() {
    std::vector<double> starts;
    for (int run = 0; run < 10; ++run) {
        QProcess vorda;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VORDA_QUIT_WHEN_READY", "1");
        // The activation file it writes at every start goes to the bench's folder.
        environment.insert("XDG_DATA_HOME",
                           QString::fromStdString(BenchDictionary().Folder.File("data")));
        vorda.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        vorda.start(VORDA_BINARY,
                    {"--dict", QString::fromStdString(BenchDictionary().Folder.Path())});
        if (!vorda.waitForFinished(30000) || vorda.exitCode() != 0) {
            std::fprintf(stderr, "vorda did not become ready: %s\n",
                         vorda.readAllStandardError().constData());
            return false;
        }
        starts.push_back(Elapsed(timer));
    }
    Report("synthetic 70,540", "process start to \"Словарь готов к работе\"", starts);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const auto wanted = [argc, argv](const char* part) {
        if (argc == 1) return true;
        for (int i = 1; i < argc; ++i)
            if (std::strcmp(argv[i], part) == 0) return true;
        return false;
    };
    try {
        if (wanted("synthetic") && !MeasureWindow("synthetic 70,540", BenchDictionary().FileName()))
            return 1;
        if (wanted("imported")) {
            const TImportedDictionary imported(VORDA_BUILD_BINARY);
            if (!MeasureWindow("DSL import 120,000", imported.FileName())) return 1;
        }
        if (wanted("start") && !MeasureStart()) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
