#pragma once
// The word at the caret of the article view, as the reader points at it
// with Enter or a quick second click: its extent by the stop characters and
// bracket rules, and its kind by its font.

#include <string>

class IRichTextView;

enum class TWordKind { Latin = 0, Russian = 1, Greek = 2 };

struct TCaretWord {
    int Start = 0;     // first character of the word in the view
    int End = 0;       // the character after it
    std::string Word;  // its bytes (glyph codes for Greek), no-break spaces as blanks
    TWordKind Kind = TWordKind::Latin;
};

// The word around `caret` in `view`. Backward the scan stops at a control
// character or blank, '*', '[' or '«'; forward also at '!', ',', ':', ';',
// ']' and '»'. One unmatched bracket at the word's edge (with a following
// full stop for a closing one) is dropped, and a word wrapped in brackets
// loses both. Vorda000 makes a Greek word; otherwise an ASCII letter first
// makes it Latin, anything else Russian.
TCaretWord WordAtCaret(const IRichTextView& view, int caret);

// The key the bookmark list's first-letter search looks for when `typed` is
// pressed: the Greek transcription's keys become the letters of the
// internal order its entries are sorted in (g -> c, h -> g, ...).
char BookmarkSearchKey(char typed);
