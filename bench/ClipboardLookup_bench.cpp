// How long the dictionary window takes to look up the word on a large
// clipboard, offscreen: RTF in a word processor's style (a font table, then
// paragraphs of Greek and Russian runs) and the same text as plain text, of
// 100 KB up to 10 MB, through Ctrl+V in the search line and through the
// synchronous lookup other programs call (IVordaDictionary2.WordSearch).
// Only the first word is ever used, so the time should not grow with the
// clipboard. Sizes in KB can be given on the command line.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchDictionary.h"
#include "bench/BenchWindow.h"
#include "bench/ProcessMemory.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/UnitVorda.h"

namespace {

// RTF of at least `bytes` bytes whose first word is λόγος: short
// paragraphs, or one paragraph whose entries are only broken into lines
// (the harder case for a text layout).
std::string LargeRtf(std::size_t bytes, bool oneParagraph) {
    std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fcharset161 Times New Roman;}"
        "{\\f1\\froman\\fcharset204 Times New Roman;}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n\\pard";
    // λόγος — слово, речь; λέγω — говорить (Windows-1253 and -1251): the
    // word ends where the character set changes.
    const std::string paragraph =
        "\\plain{\\f0\\fs24\\b \\'eb\\'fc\\'e3\\'ef\\'f2}"
        "{\\f1\\fs24\\cf2  \\'97 \\'f1\\'eb\\'ee\\'e2\\'ee, \\'f0\\'e5\\'f7\\'fc; }"
        "{\\f0\\fs24\\i \\'eb\\'dd\\'e3\\'f9}{\\f1\\fs24  \\'97 \\'e3\\'ee\\'e2\\'ee\\'f0"
        "\\'e8\\'f2\\'fc}";
    while (rtf.size() < bytes) rtf += paragraph + (oneParagraph ? "\\line\r\n" : "\\par\r\n");
    return rtf + "}";
}

// The plain text beside it, of about the same size.
QString LargeText(std::size_t bytes) {
    const QString paragraph = "λόγος — слово, речь; λέγω — говорить\n";
    QString text;
    while (static_cast<std::size_t>(text.size()) * 2 < bytes) text += paragraph;
    return text;
}

double Seconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoul(argv[i], nullptr, 10) * 1000);
    if (sizes.empty()) sizes = {100'000, 300'000, 1'000'000, 10'000'000};

    TTempFolder settings;
    const std::unique_ptr<TFormVorda> opened = OpenBenchWindow(settings);
    if (!opened) return 1;
    TFormVorda& window = *opened;
    QApplication::setActiveWindow(&window);
    auto& line = *window.findChild<TSearchLineEdit*>("RichEditSearch");

    enum TShape { Paragraphs, OneParagraph, PlainText };
    const char* const kShapes[] = {"RTF, paragraphs", "RTF, one paragraph", "plain text"};
    for (const TShape shape : {Paragraphs, OneParagraph, PlainText}) {
        for (const std::size_t size : sizes) {
            auto* data = new QMimeData;
            if (shape != PlainText)
                data->setData("text/rtf",
                              QByteArray::fromStdString(LargeRtf(size, shape == OneParagraph)));
            data->setText(LargeText(size));
            QApplication::clipboard()->setMimeData(data);

            line.setFocus();
            line.clear();  // the word must come from this paste
            QElapsedTimer paste;
            paste.start();
            QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
            const double pasted = Seconds(paste);
            const bool pastedWord = line.toPlainText().startsWith("λόγος");

            QElapsedTimer lookup;
            lookup.start();
            const int result = window.LookUpClipboardWord(0);
            const double lookedUp = Seconds(lookup);

            std::printf(
                "%-18s %6zu KB   Ctrl+V %8.3f s%s   WordSearch(0) %8.3f s (answer %d)   "
                "RSS %5.0f MB\n",
                kShapes[shape], size / 1000, pasted, pastedWord ? "" : " (wrong word)", lookedUp,
                result, ResidentMegabytes());
            std::fflush(stdout);
        }
    }
    return 0;
}
