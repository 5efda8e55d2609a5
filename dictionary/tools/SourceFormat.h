#pragma once
// The pieces of the dictionary source format that the compiler and the
// dumper share: tags, escape tables, Hebrew letters and neutral characters.
// The format itself is described in dictionary/data/README.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/text/UnitConst.h"
#include "dictionary/text/UnitVorda000Markup.h"

// A tag that stands for one control byte: "{p}", "{m+}", "{ὁ}" ...
struct TControlTag {
    const char* Name;  // UTF-8, without braces
    unsigned char Code;
};
const std::vector<TControlTag>& ControlTags();
// The tag of a control byte, or nullptr.
const TControlTag* ControlTagOf(unsigned char code);
// The control byte of a tag name, if it is one.
std::optional<unsigned char> ControlCodeOf(std::string_view name);

// An escape table as the source names it: "a" for authors ...
struct TEscapeTag {
    const char* Name;
    unsigned char Code;  // the escape code (for words: the first of them)
    bool GreekText;      // its rows are internal Greek (written in Unicode)
};
const std::vector<TEscapeTag>& EscapeTags();
const TEscapeTag* EscapeTagOf(std::string_view name);
const TEscapeTag* EscapeTagOfCode(unsigned char code);

// The text of a row as the source writes it (Unicode for Greek tables,
// UTF-8 of the Windows-1251 row otherwise; word rows from `words`); "" for
// an unknown row.
std::string EscapeRowText(const TEscapeTag& tag, int row, const TRussianWordTable& words);
// The first row whose source text is `text`, or -1.
int EscapeRowOfText(const TEscapeTag& tag, std::string_view text, const TRussianWordTable& words);
// Number of rows of the table.
int EscapeRowCount(const TEscapeTag& tag);
// The escape code and argument of a row.
std::pair<unsigned char, unsigned char> EscapeBytes(const TEscapeTag& tag, int row);

// Hebrew letters and their Vorda001 codes.
std::optional<unsigned char> SymbolCodeOfHebrew(char32_t cp);
std::optional<char32_t> HebrewOfSymbolCode(unsigned char code);

// Characters that do not belong to a language, and their bytes: space,
// digits, punctuation, '[' ']' (stored as 0x22 0x27), « » … '_'.
std::optional<unsigned char> NeutralByteOf(char32_t cp);
// The source character of a neutral byte, if the byte is one.
std::optional<char32_t> NeutralCharOf(unsigned char b);

// The font (language) and style in force at a point of an article, as the
// renderer keeps them: besides the style and run codes, many codes leave the
// text in a font and style of their own (an author in plain Latin, a
// Russian sign or a coded word in Russian italics, an ending in bold Greek).
struct TRunState {
    TRunLanguage Font = TRunLanguage::Greek;
    TTextStyle Style = TTextStyle::Bold;

    // Follows a control byte.
    void ApplyControl(unsigned char code);
    // Follows an escape with its argument.
    void ApplyEscape(unsigned char code, unsigned char argument);
};

bool IsCyrillicLetter(char32_t cp);  // А-я (Ё and ё are not dictionary letters)

// "«x» (U+0078)": a character and its code, for messages.
std::string CharacterName(char32_t cp);
bool IsLatinLetter(char32_t cp);
