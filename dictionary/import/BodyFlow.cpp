/*
 * Holds white space and line breaks back as pending state until a word, a style or a sense shows
 * whether they are needed. Whatever is still pending at the end is never written.
 */
#include "dictionary/import/BodyFlow.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

}  // namespace

void TBodyFlow::Text(std::string_view text, bool newlinesBreak) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (IsSpace(text[pos])) {
            if (text[pos] == '\n' && newlinesBreak)
                Break();
            else if (FLineHasText && FPendingBreaks == 0)
                FPendingSpace = true;
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && !IsSpace(text[end])) ++end;
        FlushBreaks();
        if (FPendingSpace) FBody.Text(" ");
        FPendingSpace = false;
        FBody.Text(text.substr(pos, end - pos));
        FAnyText = FLineHasText = true;
        pos = end;
    }
}

void TBodyFlow::Break() {
    ++FPendingBreaks;
    FPendingSpace = false;
}

void TBodyFlow::Block() {
    // FLineHasText stays true until the breaks are flushed, so the pending count is what keeps a
    // closing block and the next opening one from making two breaks.
    if (FLineHasText && FPendingBreaks == 0) Break();
}

void TBodyFlow::Sense(int level) {
    FPendingBreaks = 0;
    FPendingSpace = false;
    FBody.Sense(level);
    FAnyText = true;
    FLineHasText = false;
}

void TBodyFlow::PushStyle(TBodyPiece::TKind style) {
    FlushBreaks();
    if (FPendingSpace) FBody.Text(" ");
    FPendingSpace = false;
    FBody.PushStyle(style);
}

void TBodyFlow::PopStyle() {
    // A pending space is not written here: bold "a " followed by plain "b" gets its space after
    // the style has closed.
    FBody.PopStyle();
}

void TBodyFlow::FlushBreaks() {
    if (FPendingBreaks == 0) return;
    // Breaks before the first text or sense are dropped.
    if (FAnyText) {
        for (; FPendingBreaks > 0; --FPendingBreaks) FBody.LineBreak();
        FLineHasText = false;
    }
    FPendingBreaks = 0;
    FPendingSpace = false;
}
