#pragma once
// Compiles the source text of one article (UTF-8, lines already joined) into
// its ArticleText. Language codes are put in where the script of the letters
// changes; Russian words found in the word table become two-byte codes.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/text/UnitConst.h"
#include "dictionary/text/UnitVorda000Markup.h"

// Where a character of the source stands (1-based; columns count characters).
struct TSourcePosition {
    int Line = 0;
    int Column = 0;
};

// A mistake in a source file, with where it is and what was expected.
class TSourceError : public std::runtime_error {
public:
    TSourceError(const std::string& file, TSourcePosition position, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(position.Line) + ":" +
                             std::to_string(position.Column) + ": " + message) {}
};

// One article as the source holds it.
struct TArticleSource {
    // A piece of Text that came from one line.
    struct TSegment {
        std::size_t Offset;     // where the piece begins in Text
        TSourcePosition Start;  // where its first character stands
    };
    std::string File;
    std::string Text;                // UTF-8, without line breaks
    std::vector<TSegment> Segments;  // in order of Offset

    // Where the character at byte `offset` of Text stands.
    TSourcePosition PositionOf(std::size_t offset) const;
};

// The word table as the compiler uses it: which row a Russian word
// (Windows-1251) has, and the counting of words for choosing the rows.
class TWordCoder {
public:
    // Without rows: words are only counted.
    TWordCoder() = default;
    // Codes words with the given table rows (Windows-1251).
    explicit TWordCoder(const std::vector<std::string>& rows);

    // The rows as a word table (the program's own rows while counting).
    const TRussianWordTable& Table() const { return FTable; }

    // Whether the coder only counts (its rows are still to be chosen).
    bool Counting() const { return FCounting; }
    // Row of `word`, or -1.
    int RowOf(std::string_view word) const;
    // Every word that could have been coded, with how often it occurred.
    std::map<std::string, int> Counts() const { return {FCounts.begin(), FCounts.end()}; }
    void Count(const std::string& word) { ++FCounts[word]; }

private:
    bool FCounting = true;
    TRussianWordTable FTable;
    std::unordered_map<std::string, int> FRows;
    std::unordered_map<std::string, int> FCounts;
};

// Compiles `article`. Throws TSourceError.
ArticleText CompileArticle(const TArticleSource& article, TWordCoder& coder);

// Compiles a text that has no file (tests, the dumper's own check).
ArticleText CompileArticleText(std::string_view text, TWordCoder& coder);
