/*
 * Builds an entry's body as a flat list in which a style holds until the next style piece. The
 * writer's calls append to FPieces, and Take hands the list over and resets the writer for the
 * next body. Pushes and pops both go through SetStyle, which compares the innermost style with the
 * one last shown and keeps two style pieces from standing side by side. BodyPlainText goes the
 * other way, from pieces to one string.
 */
#include "dictionary/import/ForeignDictionary.h"

void TBodyWriter::Text(std::string_view text) {
    if (text.empty()) return;
    if (!FPieces.empty() && FPieces.back().Kind == TBodyPiece::TKind::Text) {
        FPieces.back().Text += text;
        return;
    }
    FPieces.push_back({TBodyPiece::TKind::Text, std::string(text), 0});
}

// A newline at the very end gives no break: "a\nb\n" becomes a, a break and b. The \r of a CRLF is
// cut off.
void TBodyWriter::Lines(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        Text(line);
        if (end == std::string_view::npos) break;
        if (end + 1 < text.size()) LineBreak();
        start = end + 1;
    }
}

void TBodyWriter::LineBreak() {
    FPieces.push_back({TBodyPiece::TKind::LineBreak, {}, 0});
}

void TBodyWriter::Sense(int level) {
    FPieces.push_back({TBodyPiece::TKind::Sense, {}, level < 0 ? 0 : level});
}

void TBodyWriter::PushStyle(TBodyPiece::TKind style) {
    FStyles.push_back(style);
    SetStyle(style);
}

void TBodyWriter::PopStyle() {
    // The enclosing style comes back, so Italic inside Bold returns to Bold. A pop with nothing
    // pushed falls back to Plain.
    if (!FStyles.empty()) FStyles.pop_back();
    SetStyle(FStyles.empty() ? TBodyPiece::TKind::Plain : FStyles.back());
}

void TBodyWriter::SetStyle(TBodyPiece::TKind style) {
    if (style == FShown) return;
    // A style change with no text since the last one replaces it, and
    // vanishes when it goes back to the style shown before that one.
    if (!FPieces.empty() && FPieces.back().Kind != TBodyPiece::TKind::Text &&
        FPieces.back().Kind != TBodyPiece::TKind::LineBreak &&
        FPieces.back().Kind != TBodyPiece::TKind::Sense) {
        // Bold pushed and popped with no text between ends here: its piece goes, FShown is Plain
        // again and nothing is added.
        FPieces.pop_back();
        FShown = FShownBefore;
        if (style == FShown) return;
    }
    FShownBefore = FShown;
    FShown = style;
    FPieces.push_back({style, {}, 0});
}

std::vector<TBodyPiece> TBodyWriter::Take() {
    std::vector<TBodyPiece> pieces = std::move(FPieces);
    // A moved-from vector has no promised contents, so it is cleared before reuse.
    FPieces.clear();
    FStyles.clear();
    FShown = TBodyPiece::TKind::Plain;
    FShownBefore = TBodyPiece::TKind::Plain;
    return pieces;
}

std::string BodyPlainText(const std::vector<TBodyPiece>& body) {
    std::string text;
    for (const TBodyPiece& piece : body) {
        switch (piece.Kind) {
            case TBodyPiece::TKind::Text:
                text += piece.Text;
                break;
            case TBodyPiece::TKind::LineBreak:
            case TBodyPiece::TKind::Sense:
                text += '\n';
                break;
            default:
                break;
        }
    }
    return text;
}
