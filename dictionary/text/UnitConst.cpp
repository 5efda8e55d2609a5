// Resolving escapes to the rows of their tables.

#include "dictionary/text/UnitConst.h"

#include "dictionary/text/UnitVorda000Markup.h"

namespace {

// Where each table's rows begin among the escape arguments.
constexpr unsigned char kFirstArgument = 0x40;

}  // namespace

// Only bounds are checked here; a row inside its table may still hold an empty text.
int EscapeRow(unsigned char code, unsigned char argument) {
    if (argument < kFirstArgument) return -1;
    int row = argument - kFirstArgument;
    std::size_t rows = 0;
    switch (code) {
        case mkHeadMark:
            rows = HeadMarks().size();
            break;
        case mkAuthor:
            rows = AuthorSigns().size();
            break;
        case mkRussianSign:
            rows = RussianSigns().size();
            break;
        case mkLatinSign:
            rows = LatinSigns().size();
            break;
        case mkPhrase:
            rows = RussianPhrases().size();
            break;
        case mkEnding:
            rows = GreekEndings().size();
            break;
        case mkQuantity:
            rows = QuantityNotes().size();
            break;
        default:
            // Each word code covers 192 rows, one for each argument from 0x40 to 0xFF. Code 0x90
            // with argument 0x70 gives 11 * 192 + 48 = 2160, the last row; 0x71 gives 2161 and is
            // refused.
            if (code < mkWord || code > mkWordLast) return -1;
            row += (code - mkWord) * 192;
            rows = TRussianWordTable::kRows;
            break;
    }
    return row < static_cast<int>(rows) ? row : -1;
}

// EscapeRow has already turned away unknown codes and rows past the end, so the tables are indexed
// without another check, and the default branch is reached only by word codes. An empty result can
// also mean a row whose text is empty or not known.
std::string EscapeText(unsigned char code, unsigned char argument, const TRussianWordTable& words) {
    const int row = EscapeRow(code, argument);
    if (row < 0) return {};
    switch (code) {
        case mkHeadMark:
            return HeadMarks()[row].Comment;
        case mkAuthor:
            return AuthorSigns()[row].Abbreviation;
        case mkRussianSign:
            return RussianSigns()[row].Abbreviation;
        case mkLatinSign:
            return LatinSigns()[row].Abbreviation;
        case mkPhrase:
            return RussianPhrases()[row];
        case mkEnding:
            return GreekEndings()[row];
        case mkQuantity:
            return QuantityNotes()[row];
        default:
            return std::string(words.Row(row));
    }
}

int FindSign(const std::vector<TArticleSign>& table, std::string_view abbreviation) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].Abbreviation == abbreviation) return static_cast<int>(i);
    }
    return -1;
}

// Skips rows that have no comment, so the answer can lie further down than FindSign's: for "род."
// among the Russian signs FindSign gives 166 and this gives 170.
int FindExplainedSign(const std::vector<TArticleSign>& table, std::string_view abbreviation) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].Abbreviation == abbreviation && !table[i].Comment.empty())
            return static_cast<int>(i);
    }
    return -1;
}
