#pragma once
// Splitting a dictionary source file into its articles and its word table.
//
// A source file is UTF-8. A line whose first character is '#' is a comment.
// Blank lines separate articles; within an article, every line break and the
// spaces and tabs that begin the next line are dropped. A line "@words"
// starts the word table: every further non-blank line is one row, in row
// order.

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/tools/ArticleCompiler.h"

struct TSourceFile {
    std::vector<TArticleSource> Articles;
    bool HasWords = false;
    std::vector<std::string> Words;  // Windows-1251
    TSourcePosition WordsPosition;   // where "@words" stands
};

// Splits `content`, read from `fileName`. Throws TSourceError for text that
// is not UTF-8 and for word-table rows that Windows-1251 cannot hold.
TSourceFile ParseSourceFile(const std::string& fileName, std::string_view content);
