#pragma once
// Greek in the internal coding and in the Vorda000 font: glyph codes of
// letters with diacritics, display text, and typed glyph text read back.

#include <string>
#include <string_view>

#include "dictionary/text/UnitVorda000Markup.h"

// The Vorda000 glyph codes of one internal Greek letter with an optional
// diacritic prefix (0 for none): one byte, a capital-mark glyph and the
// capital (two bytes), or nothing.
std::string GreekGlyphs(unsigned char prefix, unsigned char letter);

// A whole internal Greek string as Vorda000 codes, for headwords in lists;
// quantity marks, '-', '[' and ']' are not shown, '_' becomes a space.
std::string GreekDisplayText(std::string_view text);

// The internal form (prefix and letter, or the letter alone) of one Vorda000
// glyph; empty for codes that are not letters.
std::string GlyphToGreek(unsigned char code);

// The internal form of a capital-mark glyph followed by a capital glyph;
// empty when the pair is not a capital with diacritics.
std::string CapitalMarkToGreek(unsigned char mark, unsigned char capital);

// The glyph of the lower-case vowel (or rho) `glyph` with a breathing added
// (`rough`, else smooth) to its accent or iota subscript: how "(" and ")"
// typed after a vowel reach the glyphs no key types ("=" then ")" gives
// ἄ). 0 when the glyph takes no breathing or has one already.
unsigned char GlyphWithBreathing(unsigned char glyph, bool rough);

// Whether `code` is one of the six capital-mark glyphs of Vorda000.
bool IsCapitalMarkGlyph(unsigned char code);

// Text typed in Vorda000 (the keyboard transcription, e.g. "logo~") in
// internal Greek, without a language byte.
ArticleText GlyphTextToGreek(std::string_view text);
