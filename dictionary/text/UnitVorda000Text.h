#pragma once
// The glyph tables of Vorda000 and Vorda001 and rich text as plain Unicode.

#include <string>

#include "dictionary/text/UnitVorda000Markup.h"

struct TRichDocument;

// The glyph tables of the two fonts, glyph code -> Unicode: the one source
// for the font generator (fonts/) and for the program's conversions.
// The Unicode text of a Vorda000 code: a Greek letter in NFC, a spacing
// breathing for a capital mark, or punctuation; "" for codes without a glyph.
std::string Vorda000Unicode(unsigned char code);
// The character of a Vorda001 code (Hebrew letters, letters with points,
// points, signs), or 0 for codes without a glyph.
char32_t Vorda001Unicode(unsigned char code);
// Whether a Vorda001 code is a Hebrew letter written right to left (its
// words are stored reversed).
bool IsVorda001Letter(unsigned char code);

// The Hebrew letter (U+05D0 ... U+05EA) of a Vorda001 code, or 0.
char32_t HebrewOfVorda001(unsigned char code);
// The Vorda001 code of a Hebrew letter, or 0.
unsigned char Vorda001OfHebrew(char32_t cp);

// The text of a document as UTF-8: Vorda000 glyphs as polytonic Greek,
// Vorda001 Hebrew in reading order, Russian and Latin by their character
// sets; one line per paragraph.
std::string RichTextToUnicode(const TRichDocument& document);

// The RTF `rtf` (the renderer's, with Vorda000 and Vorda001 runs) as other
// programs should get it: the same text, styles, sizes and colours, the
// Greek and Hebrew of the symbol fonts as Unicode characters (\uN) in
// `unicodeFace`, a face with polytonic Greek. A reader without the Vorda
// fonts, a search, a spelling check or a change of font all see Greek.
std::string UnicodeRichText(const std::string& rtf, const std::string& unicodeFace);

// The face Greek leaves the program in: free, in Debian (fonts-dejavu), with
// the whole of polytonic Greek.
inline constexpr const char* kUnicodeGreekFace = "DejaVu Serif";
