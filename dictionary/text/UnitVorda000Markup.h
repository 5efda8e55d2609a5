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
// The edge of a search hit: put around a hit by the view that shows it and
// never stored. A code no valid article holds (stored, it is an invalid
// byte, as every other free code); rendered with TRenderOptions::HitMarkers
// it reads like mkMarker but is drawn as kHitMarkerGlyph, so that the view
// finds the hit by it and never by a sign of the article itself.
inline constexpr unsigned char mkHitMarker = 0x1E;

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
