#pragma once
// The internal article markup (`ArticleText`) and the Greek font encoding.
//
// An ArticleText is a byte string: Russian in Windows-1251, Latin in ASCII,
// Greek in the internal coding (letters 'a'-'y' / 'A'-'Y' in Greek letter
// order, each optionally preceded by one diacritic prefix byte 0xC0-0xDC),
// special signs in Vorda001 codes, single control bytes for run language,
// style and numbered meanings, and two-byte escapes into the sign tables.
// The Vorda000 font draws Greek; its code layout is the keyboard
// transcription users type Greek in.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Exception.h"
#include "platform/SharedLibrary.h"

using ArticleText = std::string;

// --- Control codes -------------------------------------------------------
inline constexpr unsigned char mkPlain = 0x03;
inline constexpr unsigned char mkBold = 0x04;
inline constexpr unsigned char mkItalic = 0x05;
inline constexpr unsigned char mkLatin = 0x06;
inline constexpr unsigned char mkRussian = 0x07;
inline constexpr unsigned char mkGreek = 0x08;
inline constexpr unsigned char mkSymbol = 0x09;
inline constexpr unsigned char mkMeaning = 0x0A;
inline constexpr unsigned char mkMeaningDown = 0x0B;
inline constexpr unsigned char mkMeaningUp = 0x0C;
inline constexpr unsigned char mkMeaningTop = 0x0D;
inline constexpr unsigned char mkHeadInitial = 0x0E;
inline constexpr unsigned char mkAnd = 0x0F;
inline constexpr unsigned char mkOr = 0x10;
inline constexpr unsigned char mkTo = 0x11;
inline constexpr unsigned char mkArticleHo = 0x12;
inline constexpr unsigned char mkArticleHe = 0x13;
inline constexpr unsigned char mkHeadInitials = 0x14;
inline constexpr unsigned char mkIn = 0x15;
inline constexpr unsigned char mkMarker = 0x1F;

// --- Escape codes (each followed by one argument byte) ---------------------
inline constexpr unsigned char mkHeadMark = 0x80;
inline constexpr unsigned char mkAuthor = 0x81;
inline constexpr unsigned char mkRussianSign = 0x82;
inline constexpr unsigned char mkLatinSign = 0x83;
inline constexpr unsigned char mkPhrase = 0x84;
inline constexpr unsigned char mkWord = 0x85;  // 0x85 ... mkWordLast
inline constexpr unsigned char mkWordLast = 0x90;
inline constexpr unsigned char mkEnding = 0x91;
inline constexpr unsigned char mkQuantity = 0x92;
// An escape at the very end of a text, missing its argument, reads this one.
inline constexpr unsigned char kMissingEscapeArgument = 0x40;

// --- Diacritic prefix bytes (Greek runs) -----------------------------------
inline constexpr unsigned char dcAcute = 0xC0;
inline constexpr unsigned char dcGrave = 0xC1;
inline constexpr unsigned char dcCircumflex = 0xC2;
inline constexpr unsigned char dcSmooth = 0xC3;
inline constexpr unsigned char dcRough = 0xC4;
inline constexpr unsigned char dcSmoothAcute = 0xC5;
inline constexpr unsigned char dcSmoothGrave = 0xC6;
inline constexpr unsigned char dcRoughAcute = 0xC7;
inline constexpr unsigned char dcRoughGrave = 0xC8;
inline constexpr unsigned char dcSmoothCircumflex = 0xC9;
inline constexpr unsigned char dcRoughCircumflex = 0xCA;
inline constexpr unsigned char dcQuantityA = 0xCB;
inline constexpr unsigned char dcQuantityB = 0xCC;
inline constexpr unsigned char dcIota = 0xCD;
inline constexpr unsigned char dcAcuteIota = 0xCE;
inline constexpr unsigned char dcGraveIota = 0xCF;
inline constexpr unsigned char dcCircumflexIota = 0xD0;
inline constexpr unsigned char dcSmoothIota = 0xD1;
inline constexpr unsigned char dcRoughIota = 0xD2;
inline constexpr unsigned char dcSmoothAcuteIota = 0xD3;
inline constexpr unsigned char dcSmoothGraveIota = 0xD4;
inline constexpr unsigned char dcRoughAcuteIota = 0xD5;
inline constexpr unsigned char dcRoughGraveIota = 0xD6;
inline constexpr unsigned char dcSmoothCircumflexIota = 0xD7;
inline constexpr unsigned char dcRoughCircumflexIota = 0xD8;
inline constexpr unsigned char dcDiaeresis = 0xD9;
inline constexpr unsigned char dcDiaeresisAcute = 0xDA;
inline constexpr unsigned char dcDiaeresisGrave = 0xDB;
inline constexpr unsigned char dcDiaeresisCircumflex = 0xDC;
// Adding an iota subscript to dcAcute ... dcRoughCircumflex adds this.
inline constexpr unsigned char kIotaSubscriptStep = 14;

inline constexpr bool IsDiacriticPrefix(unsigned char b) {
    return b >= 0xC0 && b <= 0xDC;
}

// --- Byte classes ------------------------------------------------------------
enum class TByteClass { Invalid, Control, Punctuation, Letter, Escape };

// The class of every byte value; invalid bytes are shown as "#".
TByteClass ByteClassOf(unsigned char b);

// How a punctuation code outside a word is shown, and its spacing: whether a
// pending word space is emitted before it and whether one is owed after it.
struct TPunctuation {
    char Shown;  // a Windows-1251 byte
    bool SpaceBefore;
    bool SpaceAfter;
};
// Only for bytes of class Punctuation other than '[' (which starts a word).
TPunctuation PunctuationOf(unsigned char b);

// Whether `b` starts a word: a letter, a digit, '-', '[' or mkMarker.
bool IsWordStart(unsigned char b);
// Whether `b` continues a word: 0x1F, '-', '.', digits, 0x41-0x7E, 0xC0-0xFF.
bool IsWordByte(unsigned char b);
// In a Symbol run a word begun by a letter continues over letters only.
bool IsSymbolLetter(unsigned char b);

// --- Reading state --------------------------------------------------------
enum class TRunLanguage { Latin, Russian, Greek, Symbol };
enum class TTextStyle { Plain, Bold, Italic };

// What a reader knows at each byte of an ArticleText; starts as at the
// beginning of an article or note (bold Greek, meaning level 0, counter 0).
struct TReadingState {
    TRunLanguage Language = TRunLanguage::Greek;
    TTextStyle Style = TTextStyle::Bold;
    int Level = 0;
    int Counters[3] = {0, 0, 0};

    // Applies one control code (0x03-0x15, 0x1F). Meaning codes move the
    // level and counters and leave the reader in plain Russian. Returns true
    // when `code` was a meaning code (the caller starts a numbered paragraph).
    bool Apply(unsigned char code);

    // The number of the current meaning (the counter of the current level).
    int Counter() const { return Counters[Level]; }
};

// An escape code with its argument, read at text[pos] (a byte 0x80-0x92);
// advances `pos` past both bytes (or past the code alone at the text's end).
struct TEscape {
    unsigned char Code;
    unsigned char Argument;
};
TEscape ReadEscape(std::string_view text, std::size_t& pos);

// The first and second letters of the headword at the start of `text` (each
// with its diacritic prefix, if any), after an mkHeadMark pair and one
// mkMarker; what mkHeadInitial and mkHeadInitials repeat. A one-letter
// headword gives an empty second letter.
std::pair<std::string, std::string> HeadwordInitialLetters(std::string_view text);

// --- Greek and the Vorda000 font -------------------------------------------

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

// Whether `code` is one of the six capital-mark glyphs of Vorda000.
bool IsCapitalMarkGlyph(unsigned char code);

// Text typed in Vorda000 (the keyboard transcription, e.g. "logo~") in
// internal Greek, without a language byte.
ArticleText GlyphTextToGreek(std::string_view text);

// --- Rendering an article as rich text ----------------------------------

// The preferences the renderer reads: sizes in points and per cent, colours
// 0x00BBGGRR.
struct TRenderOptions {
    int TextFontSize = 20;
    int TextAuthorSizePercent = 76;
    std::uint32_t TextAuthorColor = 0x800000;
    std::uint32_t TextSignColor = 0x008000;
    std::uint32_t TextEnumColor = 0xFF0000;
};

// Appends the RTF document of `text` to `out`: four fonts (Latin, Russian,
// Vorda000, Vorda001), authors, signs and meaning numbers in their colours,
// the escapes expanded through the sign tables, word spaces put in.
void RenderArticle(std::string_view text, std::string& out, const TRenderOptions& options);

// --- Rich text out: the copy to the clipboard, plain Unicode ---------------

class IRichTextView;
struct TRichDocument;

// The RTF of the view's selection (its whole text when `whole`), character
// by character with the view's faces, styles, colours and sizes, in the
// renderer's dialect. The selection is collapsed afterwards (to 0 when
// `whole`, else to the old start). Putting it on the clipboard is the
// platform's part.
std::string CopyRichText(IRichTextView& view, bool whole, const TRenderOptions& options);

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

// --- Reading rich text back (the search line) ----------------------------

// Mixed fonts or character sets in the text read; Position is the 0-based
// character of the view where the problem was found.
class TRtfToVordaException : public TException {
public:
    TRtfToVordaException(const std::string& message, int position)
        : TException(message), Position(position) {}
    int Position;
};

// The font converter is missing or refuses a font.
class TSearchFontException : public TException {
public:
    using TException::TException;
};

// Whether `face` is one of the nine standard Windows faces.
bool IsStandardFace(const std::string& face);
// The name of a character set for messages ("Russian", "Greek", ...).
std::string CharsetName(int charset);

// The search key (mkGreek or mkRussian and the word) of the text in `view`;
// empty when it holds only spaces. Text in Vorda000, in a standard face with
// the Greek character set, or in Cyrillic is read; other fonts are refused
// ("Vorda не работает со шрифтом %s (%s)"), and a change of face or character
// set raises TRtfToVordaException. The selection is left on the last
// character examined.
ArticleText ReadRichText(IRichTextView& view, bool keepSpaces);

// --- Greek in outside fonts: the Letterport binding ----------------------

// The binding of letterport.so, loaded on the first conversion and kept.
class TDllImportFont {
public:
    TDllImportFont() = default;
    TDllImportFont(const TDllImportFont&) = delete;
    TDllImportFont& operator=(const TDllImportFont&) = delete;

    // Loads folder/letterport.so. Throws TSearchFontException "Не найден
    // конвертор шрифта: <path>", TException "Ошибка загрузки конвертора
    // шрифтов. <why>" or "Внутренняя ошибка конвертора шрифтов".
    void LoadConverter(const std::string& folder);
    // The key of `text` (at most 250 bytes are converted) typed in
    // `faceName`; "" after a failed load. Throws TSearchFontException "Vorda
    // не работает со шрифтом: <face>" when the library refuses.
    std::string Translate(const std::string& faceName, const std::string& text);

private:
    TSharedLibrary FLibrary;
    unsigned char (*FConvert)(const char*, char*) = nullptr;
    char FBuffer[256] = {};
};

// The search key of `text` typed in the outside font `faceName`, through the
// process's one binding (loaded from `folder`, the program's folder unless
// given, on the first call; a failed load is reported once, later calls
// answer ""). `keepSpaces` has no effect: the library collapses spaces.
ArticleText ConvertForeignText(const std::string& faceName, const std::string& text,
                               bool keepSpaces, const std::string& folder = std::string());
// Forgets the process's binding (tests; the program keeps it to the end).
void ResetForeignTextConverter();
