/*
 * Pins the sign tables, the escape arithmetic and the word table's file rules. Packed articles
 * address rows by number, so the tests fix table sizes, single rows and the first and last valid
 * arguments: a row inserted or removed would shift what existing codes show. The sign tables share
 * one list, kSignTables, over which the general rules run; the word table is tested on generated
 * content.
 */
#include "dictionary/text/UnitConst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/text/UnitVorda000Markup.h"
#include "platform/CodePage.h"
#include "testsupport/TestSupport.h"

namespace {

// Besides the sizes, samples are taken at the start, inside and at the end of tables, so that a
// shift in the middle is noticed too.
TEST(SignTables, SizesAndTellingRows) {
    EXPECT_EQ(HeadMarks().size(), 26u);
    EXPECT_EQ(AuthorSigns().size(), 141u);
    EXPECT_EQ(RussianSigns().size(), 192u);
    EXPECT_EQ(LatinSigns().size(), 93u);
    EXPECT_EQ(RussianPhrases().size(), 107u);
    EXPECT_EQ(GreekEndings().size(), 156u);
    EXPECT_EQ(QuantityNotes().size(), 109u);

    EXPECT_EQ(HeadMarks()[7].Abbreviation, "I*");
    // For head marks the comment is the written form, with its spaces, and that is what EscapeText
    // returns.
    EXPECT_EQ(HeadMarks()[7].Comment, "I *");
    EXPECT_EQ(HeadMarks()[20].Comment, "\xA9 I ");
    EXPECT_EQ(HeadMarks()[13].Comment, "\xB0");
    EXPECT_EQ(AuthorSigns()[0].Comment, Cp("Эсхил 525-456 гг. до н.э."));
    EXPECT_EQ(AuthorSigns()[17].Abbreviation, "Diog. L.");
    EXPECT_EQ(AuthorSigns()[140].Abbreviation, "Dioklen");
    EXPECT_EQ(RussianSigns()[28].Comment, Cp("1-е лицо (глагола)"));
    EXPECT_EQ(RussianSigns()[191].Abbreviation, Cp("греч.-евр."));
    EXPECT_EQ(LatinSigns()[76].Comment, Cp("аорист"));
    EXPECT_EQ(RussianPhrases()[106], Cp("(перед кем-л.)"));
    EXPECT_EQ(GreekEndings()[4], "pqae\xC2ia");
    EXPECT_EQ(QuantityNotes()[23],
              "\xCC"
              "a\xCC"
              "a");
    // An empty row is allowed here, so empty text alone does not tell that an escape is outside
    // its table; EscapeRow does.
    EXPECT_EQ(QuantityNotes()[3], "");
}

// The tables of signs and the escape code whose arguments index each.
struct TSignTable {
    const char* Name;
    unsigned char Code;
    // Holds the accessor, not the table, so the rows are fetched when a test runs.
    const std::vector<TArticleSign>& (*Rows)();
};
// Only tables of TArticleSign fit here. Phrases, endings and quantity notes are plain strings and
// are covered by the size and escape tests.
const TSignTable kSignTables[] = {
    {"head marks", mkHeadMark, HeadMarks},
    {"authors", mkAuthor, AuthorSigns},
    {"Russian signs", mkRussianSign, RussianSigns},
    {"Latin signs", mkLatinSign, LatinSigns},
};

TEST(SignTables, EveryRowShowsATextThroughItsEscape) {
    for (const TSignTable& table : kSignTables) {
        const std::vector<TArticleSign>& rows = table.Rows();
        // Each row takes an argument byte of its own, 0x40 + row.
        ASSERT_LE(rows.size(), 0x100u - 0x40) << table.Name;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const auto argument = static_cast<unsigned char>(0x40 + row);
            // Goes from row to argument and back: row 140 of the authors is argument 0xCC and must
            // resolve to 140 again.
            EXPECT_EQ(EscapeRow(table.Code, argument), static_cast<int>(row))
                << table.Name << " " << row;
            EXPECT_FALSE(EscapeText(table.Code, argument).empty()) << table.Name << " " << row;
        }
        // A table of 192 rows, as the Russian signs are, uses every argument up to 0xFF. One more
        // would be 0x100, which wraps to 0 in a byte and would no longer test the end of the
        // table.
        if (rows.size() < 0x100u - 0x40) {
            EXPECT_EQ(EscapeText(table.Code, static_cast<unsigned char>(0x40 + rows.size())), "")
                << table.Name;
        }
    }
}

TEST(SignTables, TextsAreWholeWindows1251Words) {
    for (const TSignTable& table : kSignTables) {
        for (const TArticleSign& sign : table.Rows()) {
            const std::string& text = sign.Abbreviation;
            // A sign is read back from a note as one run: no blank at its ends.
            EXPECT_FALSE(text.empty()) << table.Name;
            EXPECT_NE(text.front(), ' ') << table.Name << " " << text;
            EXPECT_NE(text.back(), ' ') << table.Name << " " << text;
            // '?' is what a character Windows-1251 lacks turned into.
            EXPECT_EQ(text.find('?'), std::string::npos) << table.Name << " " << text;
            EXPECT_EQ(sign.Comment.find('?'), std::string::npos) << table.Name << " " << text;
        }
    }
    // A head mark is written before the headword as its mark spaced out.
    for (const TArticleSign& mark : HeadMarks()) {
        // For row 7 the comment "I *" without its spaces must equal the abbreviation "I*".
        std::string unspaced = mark.Comment;
        std::erase(unspaced, ' ');
        EXPECT_EQ(unspaced, mark.Abbreviation);
    }
}

TEST(SignTables, LookupByTextFindsTheFirstRowOfEveryText) {
    for (const TSignTable& table : kSignTables) {
        const std::vector<TArticleSign>& rows = table.Rows();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const int found = FindSign(rows, rows[row].Abbreviation);
            ASSERT_GE(found, 0) << table.Name << " " << row;
            // The row found may come before the one asked about when two rows share an
            // abbreviation, but never after it.
            ASSERT_LE(found, static_cast<int>(row)) << table.Name << " " << row;
            EXPECT_EQ(rows[static_cast<std::size_t>(found)].Abbreviation, rows[row].Abbreviation);
            // Proves that the answer is the first match: no earlier row may hold the same text.
            for (int before = 0; before < found; ++before)
                EXPECT_NE(rows[static_cast<std::size_t>(before)].Abbreviation,
                          rows[row].Abbreviation)
                    << table.Name << " " << row;
        }
    }
    // Texts that two rows share answer the first of them.
    EXPECT_EQ(FindSign(RussianSigns(), Cp("воен.")), 12);
    EXPECT_EQ(FindSign(RussianSigns(), Cp("род.")), 166);
    EXPECT_EQ(FindSign(LatinSigns(), "aor."), 67);
    EXPECT_EQ(FindSign(AuthorSigns(), "Hom."), 25);
    EXPECT_EQ(FindSign(AuthorSigns(), "Homer"), -1);
    // No sign has an empty abbreviation, so an empty text finds nothing.
    EXPECT_EQ(FindSign(AuthorSigns(), ""), -1);
}

// An abbreviation is explained by the first of its rows that has a comment:
// where the first row is only a sign to show, the explanation comes after.
TEST(SignTables, TheExplanationOfATextIsItsFirstRowWithAComment) {
    // The numbers are row positions, so they change if rows are inserted before them.
    const struct {
        const std::vector<TArticleSign>& Rows;
        std::string Text;
        int Row;
    } cases[] = {
        {RussianSigns(), Cp("род."), 170},       // 166 has no comment
        {RussianSigns(), Cp("эп.-поэт."), 140},  // 92 has none
        {RussianSigns(), Cp("воен."), 12},       // the first explains already
        {AuthorSigns(), "Hom.", 25},
        {AuthorSigns(), "Homer", -1},
    };
    // Besides the row number, a found row must really carry a comment.
    for (const auto& c : cases) {
        const int row = FindExplainedSign(c.Rows, c.Text);
        EXPECT_EQ(row, c.Row) << c.Text;
        if (row >= 0) EXPECT_FALSE(c.Rows[static_cast<std::size_t>(row)].Comment.empty());
    }
    // Every abbreviation that some row explains is explained.
    for (const TSignTable& table : kSignTables) {
        const std::vector<TArticleSign>& rows = table.Rows();
        for (const TArticleSign& sign : rows)
            if (!sign.Comment.empty())
                EXPECT_GE(FindExplainedSign(rows, sign.Abbreviation), 0) << table.Name;
    }
}

TEST(SignTables, EscapeRows) {
    // The pairs sit on the edges: for the authors 0xCC is row 0xCC - 0x40 = 140, the last, and
    // 0xCD is outside; 0x86 with 0x40 starts the second block of words at row 192. Argument 0x3F
    // lies below the first row and code 0x93 past the last table.
    const struct {
        // Plain int, so that a failure prints numbers; an unsigned char would be streamed as a
        // character.
        int code;
        int argument;
        int row;
    } cases[] = {
        {0x85, 0x40, 0},  {0x86, 0x40, 192}, {0x90, 0x70, 2160}, {0x90, 0x71, -1},
        {0x90, 0xFF, -1}, {0x80, 0x59, 25},  {0x80, 0x5A, -1},   {0x81, 0xCC, 140},
        {0x81, 0xCD, -1}, {0x82, 0xFF, 191}, {0x83, 0x9D, -1},   {0x84, 0xAA, 106},
        {0x84, 0xAB, -1}, {0x91, 0xDB, 155}, {0x91, 0xDC, -1},   {0x92, 0xAC, 108},
        {0x92, 0xAD, -1}, {0x81, 0x3F, -1},  {0x93, 0x40, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            EscapeRow(static_cast<unsigned char>(c.code), static_cast<unsigned char>(c.argument)),
            c.row)
            << std::hex << c.code << " " << c.argument;
    }
    EXPECT_EQ(EscapeText(mkAuthor, 0x40), "Aesch.");
    // The trailing space belongs to the written form and must survive.
    EXPECT_EQ(EscapeText(mkHeadMark, 0x41), "I ");
    // No word table is passed, so the built-in rows answer; row 2160 is among them.
    EXPECT_EQ(EscapeText(0x90, 0x70), Cp("4-й"));
    EXPECT_EQ(EscapeText(0x85, 0x41), Cp("на"));
    EXPECT_EQ(EscapeText(0x86, 0x40), "");  // a row only the dictionary's list knows
    // 0x9D is row 93, one past the last of the 93 Latin signs.
    EXPECT_EQ(EscapeText(mkLatinSign, 0x9D), "");
}

TEST(RussianWordTable, FileContentRules) {
    TRussianWordTable table;
    std::vector<std::string> rows(TRussianWordTable::kRows, "w");
    // The last row differs from the others so that later checks can tell whether these rows are
    // still in place.
    rows[2160] = "last";
    ASSERT_TRUE(table.LoadFromText(TRussianWordTable::Format(rows)));
    EXPECT_EQ(table.Row(2160), "last");
    // A row past the end or below zero gives empty text, not an error.
    EXPECT_EQ(table.Row(2161), "");
    EXPECT_EQ(table.Row(-1), "");
    std::string crlf;
    // The same rows with CR LF. The later comparisons with "last" would fail if the CR stayed in
    // the row.
    for (const std::string& r : rows) crlf += r + "\r\n";
    EXPECT_TRUE(table.LoadFromText(crlf));
    // Damaged contents leave the table as it was.
    const struct {
        // Each content breaks one rule. The cases with an empty row and with a control byte have
        // 2161 lines, so the count alone would not refuse them.
        const char* what;
        std::string content;
    } bad[] = {
        {"a row short", TRussianWordTable::Format(std::vector<std::string>(2160, "w"))},
        {"a row too many", TRussianWordTable::Format(std::vector<std::string>(2162, "w"))},
        {"an empty row", "\n" + TRussianWordTable::Format(std::vector<std::string>(2160, "w"))},
        {"a control byte", TRussianWordTable::Format(std::vector<std::string>(2161, "w\x01"))},
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(table.LoadFromText(b.content)) << b.what;
        // Checked after every refusal, since a partly applied load would show in the last row.
        EXPECT_EQ(table.Row(2160), "last") << b.what;
    }
    table.Reset();
    EXPECT_EQ(table.Row(2160), Cp("4-й"));
    // Row 500 is inside the table, but its word is not built in.
    EXPECT_EQ(table.Row(500), "");
}

}  // namespace
