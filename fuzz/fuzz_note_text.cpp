// The note conversion on any RTF, as `vorda-cli note` and the note editor's
// paste take it: the RTF read into a document, its text converted into an
// ArticleText. A refusal must point into the text; a note taken must render,
// and the rendered RTF must read back, as the CLI shows it and the window
// stores it. A shorter limit converts a prefix as the editor may.

#include <cstdio>
#include <cstdlib>

#include "dictionary/text/NoteText.h"
#include "dictionary/text/UnitVorda000Render.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/RtfInput.h"
#include "platform/Exception.h"
#include "richtext/RichTextView.h"
#include "richtext/RtfReader.h"

namespace {

void Convert(const IRichTextView& view, int limit) {
    ArticleText note;
    try {
        note = ConvertNoteText(view, limit);
    } catch (const TNoteTextException& e) {
        if (e.Position < 0 || e.Position > view.Length()) {
            std::fprintf(stderr, "refusal at %d, outside the text of %d characters\n", e.Position,
                         view.Length());
            std::abort();
        }
        return;
    }
    std::string rtf;
    RenderArticle(note, rtf, TRenderOptions());
    try {
        (void)ReadRtf(rtf).PlainText();
    } catch (const TException& e) {
        std::fprintf(stderr, "the RTF reader refused the rendered note: %s\n", e.what());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<TRichDocument> read = InputRtf(data, size);
    if (!read) return 0;
    const TRichDocument& document = *read;
    const TRichDocumentView view(document);
    Convert(view, view.Length());
    Convert(view, view.Length() / 2);
    return 0;
}
