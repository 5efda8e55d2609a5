/*
 * Marks a hit in the article's bytes, renders the marked text, then finds the marker glyphs in the
 * finished document, which spares mapping byte offsets to document positions. ShowWithHit must
 * therefore come before SelectBetweenMarkers.
 */
#include "dictionary/ui/ArticleViewText.h"

#include <QScrollBar>

#include "richtext/qt/RichTextBridge.h"

void ShowRendered(QTextEdit& view, std::string_view text, const TRenderOptions& options) {
    ReplaceTextDocument(*view.document(), RenderArticleDocument(text, options));
    // A text replaced keeps the old one's scrolling; a new text starts at
    // its beginning.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->minimum());
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->minimum());
}

ArticleText WithHitMarkers(ArticleText text, int start, int length) {
    if (length == 0 || start < 0 || static_cast<std::size_t>(start) >= text.size()) return text;
    const std::size_t end = static_cast<std::size_t>(start) + static_cast<std::size_t>(length);
    // The far marker goes in first, so `start` still holds for the near one. With "abcdef", start
    // 2 and length 3, the markers land before "c" and after "e".
    if (end >= text.size())
        text.push_back(static_cast<char>(mkHitMarker));
    else
        text.insert(end, 1, static_cast<char>(mkHitMarker));
    text.insert(static_cast<std::size_t>(start), 1, static_cast<char>(mkHitMarker));
    return text;
}

void ShowWithHit(QTextEdit& view, std::string_view text, int start, int length,
                 TRenderOptions options) {
    const ArticleText marked = WithHitMarkers(ArticleText(text), start, length);
    // Marking only adds bytes, so a changed size means the markers are there.
    options.HitMarkers = marked.size() != text.size();
    ShowRendered(view, marked, options);
}

void SelectBetweenMarkers(QTextEdit& view) {
    const QString marker{QChar(kHitMarkerGlyph)};
    QTextCursor first = view.document()->find(marker);
    if (first.isNull()) return;
    const int p = first.selectionStart();
    // Removed before the second search, so that q is already a position in the text without the
    // first marker.
    first.removeSelectedText();
    QTextCursor second = view.document()->find(marker, p);
    QTextCursor selection(view.document());
    selection.setPosition(p);
    if (!second.isNull()) {
        const int q = second.selectionStart();
        second.removeSelectedText();
        selection.setPosition(q, QTextCursor::KeepAnchor);
    }
    view.setTextCursor(selection);
    view.ensureCursorVisible();
}
