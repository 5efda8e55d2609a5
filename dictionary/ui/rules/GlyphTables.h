#pragma once
// The two glyph tables from which the reader composes what the keyboard
// does not offer: every glyph of Vorda000 (Greek) and of Vorda001 (Hebrew
// and signs) in a grid of 25 columns and 9 rows, and what the key panel
// says about a glyph.

#include <string>

inline constexpr int kGlyphColumns = 25;
inline constexpr int kGlyphRows = 9;

enum class TGlyphTable { Greek, Special };

// The glyph code of cell (column, row), 0 for an empty cell or one outside.
unsigned char GlyphAt(TGlyphTable table, int column, int row);

// The key panel's text after `code` of `table` was clicked: "Клавиша ‹" +
// the key + "›", the key being the character itself when it lies between
// '!' and '~', else "Alt + " and the code in four digits (held Alt, typed
// digits, released Alt); "" for code 0. A Greek vowel with a breathing
// names its keys first: "Клавиши ‹=› ‹)› или ‹Alt + 0194›".
std::string KeyPanelText(unsigned char code, TGlyphTable table = TGlyphTable::Greek);

// Whether a Vorda001 code is a Hebrew letter, written right to left.
bool IsHebrewGlyph(unsigned char code);
