#pragma once
// The sign tables: the texts behind the two-byte escapes of an ArticleText
// (code byte 0x80-0x92, argument byte >= 0x40, row = argument - 0x40; the
// word table spreads over the codes 0x85-0x90, 192 rows each). They belong
// with the dictionary file whose codes index them.
//
// All texts are bytes as the articles hold them: Windows-1251 for Russian and
// Latin, internal Greek for GreekEndings and QuantityNotes.
//
// The word table file (vorda.wrd, beside vorda.dic) holds the rows of the
// word table with which the dictionary was packed: Windows-1251 text, one row
// per line in row order, lines ended by LF (a CR before the LF is dropped),
// exactly 2,161 rows, none empty, no control bytes. Without it only the rows
// the program carries are known; the others give no text.
// Format: doc/word_table_format.md

#include <string>
#include <string_view>
#include <vector>

// A row of a sign table: the abbreviation as printed and what it stands for
// (may be empty).
struct TArticleSign {
    std::string Abbreviation;
    std::string Comment;
};

const std::vector<TArticleSign>&
HeadMarks();  // 26 rows; Comment: the form written before the headword
const std::vector<TArticleSign>& AuthorSigns();    // 141 rows
const std::vector<TArticleSign>& RussianSigns();   // 192 rows
const std::vector<TArticleSign>& LatinSigns();     // 93 rows
const std::vector<std::string>& RussianPhrases();  // 107 rows
const std::vector<std::string>& GreekEndings();    // 156 rows, internal Greek
const std::vector<std::string>& QuantityNotes();   // 109 rows, internal Greek

// The word table, replaceable by the dictionary's own word list.
class TRussianWordTable {
public:
    static constexpr int kRows = 2161;

    TRussianWordTable() { Reset(); }

    // Row `row`, or empty when the row is unknown or outside the table.
    std::string_view Row(int row) const;

    // Only the rows the program carries itself.
    void Reset();

    // Loads the word table file; a missing file resets to the built-in rows.
    // Returns false (and resets) when the file exists but is damaged.
    bool Load(const std::string& fileName);

    // Parses the file's content; returns false (table unchanged) when damaged.
    bool LoadFromText(std::string_view content);

    // Changes whenever the rows change, and no two tables ever share one,
    // so that caches of rows can tell.
    unsigned Generation() const { return FGeneration; }

    // The file content for the given rows (what Load reads back).
    static std::string Format(const std::vector<std::string>& rows);

private:
    std::vector<std::string> FRows;
    unsigned FGeneration = 0;
};

// The table with only the rows the program carries itself, for texts read
// without a dictionary.
const TRussianWordTable& BuiltInRussianWords();

// The row an escape (code 0x80-0x92, argument) addresses in its table, or -1
// when the argument lies outside that table.
int EscapeRow(unsigned char code, unsigned char argument);

// The text an escape shows: the abbreviation for sign tables (the written
// form for head marks), the row for the others (word codes from `words`);
// empty outside a table.
std::string EscapeText(unsigned char code, unsigned char argument,
                       const TRussianWordTable& words = BuiltInRussianWords());

// The first row of `table` whose abbreviation is `abbreviation`, or -1.
int FindSign(const std::vector<TArticleSign>& table, std::string_view abbreviation);
// The first row of `table` that explains `abbreviation` (has a comment), or
// -1. A table may hold an abbreviation twice, once only as a sign to show.
int FindExplainedSign(const std::vector<TArticleSign>& table, std::string_view abbreviation);
