/*
 * Copies a document into one array of formatted characters, so that a position is a plain index,
 * and keeps the selection within it.
 */
#include "richtext/RichTextView.h"

#include <algorithm>

TRichDocumentView::TRichDocumentView(const TRichDocument& document) {
    TRichFormat last;
    for (std::size_t p = 0; p < document.Paragraphs.size(); ++p) {
        // The separator takes the format of the last run before it.
        if (p > 0) FChars.push_back({'\r', last});
        for (const TRichRun& run : document.Paragraphs[p].Runs) {
            for (const char c : run.Text)
                FChars.push_back({static_cast<unsigned char>(c), run.Format});
            last = run.Format;
        }
    }
}

bool TRichDocumentView::CharAt(int position, TRichChar& out) const {
    if (position < 0 || position >= Length()) return false;
    out = FChars[static_cast<std::size_t>(position)];
    return true;
}

void TRichDocumentView::Select(int start, int length) {
    // The start comes first, as it limits the length: of 10 characters, Select(8, 5) selects 2.
    FSelStart = std::clamp(start, 0, Length());
    FSelLength = std::clamp(length, 0, Length() - FSelStart);
}
