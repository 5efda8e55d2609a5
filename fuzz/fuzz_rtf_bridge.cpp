// The RTF-to-Qt bridge on any RTF, as a paste into the search line or the
// note editor takes it: the RTF read into a document, the document put into
// a text edit, read back through the text edit's view (the first word, as
// the search line takes it, and every character) and as a document. Its
// paragraphs and its number of characters must survive the way there and
// back. A slow input is a finding
// too: the fuzz build runs this target with a time limit per input
// (FUZZ_FLAGS_rtf_bridge in CMakeLists.txt), and inputs no larger than a
// clipboard's RTF usually is.

#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <cstdio>
#include <cstdlib>

#include "dictionary/ui/rules/SearchLineRules.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/RtfInput.h"
#include "platform/Exception.h"
#include "richtext/RichTextView.h"
#include "richtext/RtfReader.h"
#include "richtext/qt/RichTextBridge.h"

namespace {

QTextEdit& Edit() {
    static int argc = 1;
    static char name[] = "fuzz_rtf_bridge";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)application;
    static QTextEdit* edit = new QTextEdit;
    return *edit;
}

[[noreturn]] void Finding(const char* what, long a, long b) {
    std::fprintf(stderr, "%s: %ld, %ld\n", what, a, b);
    std::abort();
}

}  // namespace

// The font library keeps caches to the end of the process, which the leak
// check would report at every exit; the bridge's own allocations stay checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<TRichDocument> read = InputRtf(data, size);
    if (!read) return 0;
    const TRichDocument& document = *read;
    QTextEdit& edit = Edit();
    FillTextDocument(*edit.document(), document);
    const long paragraphs = static_cast<long>(document.Paragraphs.size());
    const long blocks = edit.document()->blockCount();
    if (paragraphs > 0 && blocks != paragraphs)
        Finding("paragraphs became blocks", paragraphs, blocks);
    TTextEditView view(edit);
    const TRichDocumentView model(document);
    if (view.Length() != model.Length())
        Finding("the text edit holds another number of characters", model.Length(), view.Length());
    (void)TakenSearchWordLength(view, false);
    TRichChar c;
    for (int i = 0; i < view.Length(); ++i)
        if (!view.CharAt(i, c)) Finding("a character of the text cannot be read", i, view.Length());
    const TRichDocument back = DocumentOfTextDocument(*edit.document());
    if (paragraphs > 0 && static_cast<long>(back.Paragraphs.size()) != paragraphs)
        Finding("paragraphs changed on the way back", paragraphs,
                static_cast<long>(back.Paragraphs.size()));
    return 0;
}
