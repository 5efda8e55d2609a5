#pragma once
// Article texts in the two read-only views: rendered and loaded, with hit
// markers around a search hit, and the hit selected between them.

#include <QTextEdit>
#include <string_view>

#include "dictionary/text/UnitVorda000Markup.h"
#include "dictionary/text/UnitVorda000Render.h"

// Shows `text` rendered with `options` in `view`, which the reader cannot
// edit: its document keeps nothing to undo.
void ShowRendered(QTextEdit& view, std::string_view text, const TRenderOptions& options);

// `text` with a hit marker before the `length` bytes at `start` and one
// after them (at the end when they reach it); unchanged when `start` lies
// outside the text or nothing is marked.
ArticleText WithHitMarkers(ArticleText text, int start, int length);

// Shows `text` rendered in `view` with hit markers around the `length`
// bytes at `start` (none when nothing is marked).
void ShowWithHit(QTextEdit& view, std::string_view text, int start, int length,
                 TRenderOptions options);

// Selects the text between the two hit markers of `view` (never a "¶" the
// article holds itself), removing both; with one marker the caret goes
// there; without any nothing changes.
void SelectBetweenMarkers(QTextEdit& view);
