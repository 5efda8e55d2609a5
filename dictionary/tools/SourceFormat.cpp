/*
 * Translates both ways between the names and characters of the source format and the bytes of the
 * internal text. Control and escape tags sit in fixed tables that the lookups scan from the start.
 * The texts of an escape table's rows are converted once and kept in a static cache, which answers
 * both row-to-text and text-to-row queries. TRunState is fed the same codes in text order and
 * tracks the font and style they leave in force.
 */
#include "dictionary/tools/SourceFormat.h"

#include <cstdio>
#include <unordered_map>

#include "dictionary/text/GreekUnicode.h"
#include "dictionary/text/UnitConst.h"
#include "dictionary/text/UnitVorda000Text.h"
#include "platform/CodePage.h"
#include "platform/Utf8.h"

const std::vector<TControlTag>& ControlTags() {
    // The tags "[" and "]" stand for the bytes '[' and ']' themselves. A bare bracket in the
    // source is another matter: NeutralByteOf turns it into '"' or '\''.
    static const std::vector<TControlTag> tags = {
        {"p", mkPlain},      {"b", mkBold},        {"i", mkItalic},
        {"lat", mkLatin},    {"rus", mkRussian},   {"grc", mkGreek},
        {"sym", mkSymbol},   {"m", mkMeaning},     {"m+", mkMeaningDown},
        {"m-", mkMeaningUp}, {"m0", mkMeaningTop}, {"~", mkHeadInitial},
        {"и", mkAnd},        {"или", mkOr},        {"к", mkTo},
        {"ὁ", mkArticleHo},  {"ἡ", mkArticleHe},   {"~~", mkHeadInitials},
        {"в", mkIn},         {"¶", mkMarker},      {"[", '['},
        {"]", ']'},
    };
    return tags;
}

const TControlTag* ControlTagOf(unsigned char code) {
    for (const TControlTag& tag : ControlTags()) {
        if (tag.Code == code) return &tag;
    }
    return nullptr;
}

std::optional<unsigned char> ControlCodeOf(std::string_view name) {
    for (const TControlTag& tag : ControlTags()) {
        if (name == tag.Name) return tag.Code;
    }
    return std::nullopt;
}

// Words have one entry although they occupy a range of codes; EscapeTagOfCode and EscapeBytes deal
// with the rest of the range.
const std::vector<TEscapeTag>& EscapeTags() {
    static const std::vector<TEscapeTag> tags = {
        {"hm", mkHeadMark, false}, {"a", mkAuthor, false},   {"r", mkRussianSign, false},
        {"l", mkLatinSign, false}, {"ph", mkPhrase, false},  {"w", mkWord, false},
        {"end", mkEnding, true},   {"qn", mkQuantity, true},
    };
    return tags;
}

const TEscapeTag* EscapeTagOf(std::string_view name) {
    for (const TEscapeTag& tag : EscapeTags()) {
        if (name == tag.Name) return &tag;
    }
    return nullptr;
}

const TEscapeTag* EscapeTagOfCode(unsigned char code) {
    // Any code of the word range is folded to its first, the only one the table lists.
    if (code >= mkWord && code <= mkWordLast) code = mkWord;
    for (const TEscapeTag& tag : EscapeTags()) {
        if (tag.Code == code) return &tag;
    }
    return nullptr;
}

// RowTexts builds exactly this many rows, so the count must match the table that ComputeRowText
// indexes for the same code. The default branch stands for words.
int EscapeRowCount(const TEscapeTag& tag) {
    switch (tag.Code) {
        case mkHeadMark:
            return static_cast<int>(HeadMarks().size());
        case mkAuthor:
            return static_cast<int>(AuthorSigns().size());
        case mkRussianSign:
            return static_cast<int>(RussianSigns().size());
        case mkLatinSign:
            return static_cast<int>(LatinSigns().size());
        case mkPhrase:
            return static_cast<int>(RussianPhrases().size());
        case mkEnding:
            return static_cast<int>(GreekEndings().size());
        case mkQuantity:
            return static_cast<int>(QuantityNotes().size());
        default:
            return TRussianWordTable::kRows;
    }
}

// An argument byte starts at 0x40, which leaves 192 values up to 0xFF. Words need more rows than
// that, so the quotient moves the code: row 500 gives 500 / 192 = 2 and 500 % 192 = 116, hence
// mkWord + 2 and 0x40 + 116 = 0xB4. For the other tables the row must be from 0 to 191 to fit the
// byte. The row is not checked here.
std::pair<unsigned char, unsigned char> EscapeBytes(const TEscapeTag& tag, int row) {
    if (tag.Code == mkWord) {
        return {static_cast<unsigned char>(mkWord + row / 192),
                static_cast<unsigned char>(0x40 + row % 192)};
    }
    return {tag.Code, static_cast<unsigned char>(0x40 + row)};
}

namespace {

// Indexes the fixed tables without a check, so the row must lie below EscapeRowCount; RowTexts
// keeps to that. The Greek tables return early because their bytes are internal Greek codes and
// must not go through the Windows-1251 conversion at the end.
std::string ComputeRowText(const TEscapeTag& tag, int row, const TRussianWordTable& words) {
    std::string bytes;
    switch (tag.Code) {
        case mkHeadMark:
            bytes = HeadMarks()[row].Abbreviation;
            break;
        case mkAuthor:
            bytes = AuthorSigns()[row].Abbreviation;
            break;
        case mkRussianSign:
            bytes = RussianSigns()[row].Abbreviation;
            break;
        case mkLatinSign:
            bytes = LatinSigns()[row].Abbreviation;
            break;
        case mkPhrase:
            bytes = RussianPhrases()[row];
            break;
        case mkEnding:
            return GreekToUnicode(GreekEndings()[row]);
        case mkQuantity:
            return GreekToUnicode(QuantityNotes()[row]);
        default:
            bytes = std::string(words.Row(row));
            break;
    }
    return Windows1251ToUtf8(bytes);
}

// The source texts of one table's rows and the first row of each text;
// rebuilt when the word table changes.
struct TRowTexts {
    // Differs from the 0 used for the fixed tables, so a new cache entry is filled on first use.
    unsigned Generation = ~0u;
    std::vector<std::string> Texts;
    std::unordered_map<std::string, int> FirstRow;
};

// Returns a reference into the cache. A later call for words with a table of another generation
// refills the same entry, so the reference should be used up before then; both callers copy what
// they need at once.
const TRowTexts& RowTexts(const TEscapeTag& tag, const TRussianWordTable& words) {
    static std::unordered_map<unsigned char, TRowTexts> cache;
    TRowTexts& texts = cache[tag.Code];
    // Generations are unique to a table's rows, so one cache serves every table.
    const unsigned generation = tag.Code == mkWord ? words.Generation() : 0;
    if (texts.Generation != generation) {
        texts.Generation = generation;
        texts.Texts.clear();
        texts.FirstRow.clear();
        for (int row = 0; row < EscapeRowCount(tag); ++row) {
            texts.Texts.push_back(ComputeRowText(tag, row, words));
            // emplace leaves an existing key alone, so when rows share a text the lowest row wins.
            texts.FirstRow.emplace(texts.Texts.back(), row);
        }
    }
    return texts;
}

}  // namespace

std::string EscapeRowText(const TEscapeTag& tag, int row, const TRussianWordTable& words) {
    const TRowTexts& texts = RowTexts(tag, words);
    if (row < 0 || row >= static_cast<int>(texts.Texts.size())) return {};
    return texts.Texts[static_cast<std::size_t>(row)];
}

// Empty text is refused first, because empty rows are in the index too and would otherwise match.
// A row whose text repeats an earlier one cannot be reached: the answer is the earlier row.
int EscapeRowOfText(const TEscapeTag& tag, std::string_view text, const TRussianWordTable& words) {
    if (text.empty()) return -1;
    const TRowTexts& texts = RowTexts(tag, words);
    const auto it = texts.FirstRow.find(std::string(text));
    return it == texts.FirstRow.end() ? -1 : it->second;
}

std::optional<unsigned char> SymbolCodeOfHebrew(char32_t cp) {
    const unsigned char code = Vorda001OfHebrew(cp);
    // Zero is the table's answer for no match and is turned into an empty optional.
    if (code == 0) return std::nullopt;
    return code;
}

std::optional<char32_t> HebrewOfSymbolCode(unsigned char code) {
    const char32_t letter = HebrewOfVorda001(code);
    if (letter == 0) return std::nullopt;
    return letter;
}

// Five characters are stored under the byte of another one, so the characters that own those bytes
// have no neutral byte themselves: '<' in the source yields nothing, since its byte already means
// «.
std::optional<unsigned char> NeutralByteOf(char32_t cp) {
    switch (cp) {
        case '[':
            return '"';
        case ']':
            return '\'';
        case U'«':
            return '<';
        case U'»':
            return '>';
        case U'…':
            return '#';
        case ' ':
        case '!':
        case '%':
        case '(':
        case ')':
        case '*':
        case '+':
        case ',':
        case '-':
        case '.':
        case '/':
        case ':':
        case ';':
        case '=':
        case '?':
        case '_':
            return static_cast<unsigned char>(cp);
        default:
            if (cp >= '0' && cp <= '9') return static_cast<unsigned char>(cp);
            return std::nullopt;
    }
}

std::optional<char32_t> NeutralCharOf(unsigned char b) {
    switch (b) {
        case '"':
            return U'[';
        case '\'':
            return U']';
        case '<':
            return U'«';
        case '>':
            return U'»';
        case '#':
            return U'…';
        default: {
            // The byte is tried as a character and accepted only if it maps to itself. Byte 0xAB,
            // for example, is « as a code point, whose stored byte is '<', so it is refused.
            const auto back = NeutralByteOf(b);
            if (back && *back == b && b != '[' && b != ']') return b;
            return std::nullopt;
        }
    }
}

bool IsCyrillicLetter(char32_t cp) {
    return cp >= 0x410 && cp <= 0x44F;
}

std::string CharacterName(char32_t cp) {
    // Room for "U+", eight hexadecimal digits and the final zero; %04X pads short codes but does
    // not cut long ones.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    std::string name = "«";
    AppendUtf8(name, cp);
    return name + "» (" + code + ")";
}

bool IsLatinLetter(char32_t cp) {
    return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
}

// Style codes leave the font alone and font codes leave the style alone, so their order does not
// matter. The meaning, head and conjunction codes set both, discarding what was in force. Other
// codes, such as mkMarker or '[', change nothing.
void TRunState::ApplyControl(unsigned char code) {
    const auto set = [this](TRunLanguage font, TTextStyle style) {
        Font = font;
        Style = style;
    };
    switch (code) {
        case mkPlain:
            Style = TTextStyle::Plain;
            break;
        case mkBold:
            Style = TTextStyle::Bold;
            break;
        case mkItalic:
            Style = TTextStyle::Italic;
            break;
        case mkLatin:
            Font = TRunLanguage::Latin;
            break;
        case mkRussian:
            Font = TRunLanguage::Russian;
            break;
        case mkGreek:
            Font = TRunLanguage::Greek;
            break;
        case mkSymbol:
            Font = TRunLanguage::Symbol;
            break;
        case mkMeaning:
        case mkMeaningDown:
        case mkMeaningUp:
        case mkMeaningTop:
            set(TRunLanguage::Russian, TTextStyle::Plain);
            break;
        case mkHeadInitial:
        case mkHeadInitials:
        case mkArticleHo:
        case mkArticleHe:
            set(TRunLanguage::Greek, TTextStyle::Plain);
            break;
        case mkAnd:
        case mkOr:
        case mkTo:
        case mkIn:
            set(TRunLanguage::Russian, TTextStyle::Italic);
            break;
        default:
            break;
    }
}

void TRunState::ApplyEscape(unsigned char code, unsigned char argument) {
    const auto set = [this](TRunLanguage font, TTextStyle style) {
        Font = font;
        Style = style;
    };
    switch (code) {
        case mkHeadMark:
            // The only case where the argument counts: the font changes only if it names a row,
            // and the style stays as it was.
            if (EscapeRow(code, argument) >= 0) Font = TRunLanguage::Greek;
            break;
        case mkAuthor:
            set(TRunLanguage::Latin, TTextStyle::Plain);
            break;
        case mkRussianSign:
            set(TRunLanguage::Russian, TTextStyle::Italic);
            break;
        case mkLatinSign:
            set(TRunLanguage::Latin, TTextStyle::Italic);
            break;
        case mkPhrase:
            set(TRunLanguage::Russian, TTextStyle::Plain);
            break;
        case mkEnding:
            set(TRunLanguage::Greek, TTextStyle::Bold);
            break;
        case mkQuantity:
            set(TRunLanguage::Greek, TTextStyle::Plain);
            break;
        default:
            // Word codes form a range, so they are tested here instead of by case labels.
            if (code >= mkWord && code <= mkWordLast)
                set(TRunLanguage::Russian, TTextStyle::Italic);
            break;
    }
}
