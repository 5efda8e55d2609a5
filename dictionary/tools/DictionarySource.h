#pragma once
// A whole dictionary and its source: compiling source files into articles
// and a word table, and dumping a dictionary back into source.

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/text/UnitVorda000Markup.h"

class TMainDictionary;
struct TArticleSource;

struct TCompiledDictionary {
    std::vector<ArticleText> Articles;  // in source order
    std::vector<std::string> Words;     // the 2,161 rows of the word table
};

// One source file's name and content.
struct TSourceText {
    std::string FileName;
    std::string Content;
};

// Compiles the sources. The word table is the one a source gives after
// "@words", else it is chosen from the words of the articles. Throws
// TSourceError.
TCompiledDictionary CompileDictionarySources(const std::vector<TSourceText>& sources);

// Compiles articles already split from their sources, with the word table
// `words` (2,161 rows) or, when null, the rows chosen from their words.
// Throws TSourceError.
TCompiledDictionary CompileArticleSources(const std::vector<TArticleSource>& articles,
                                          const std::vector<std::string>* words);

// The source of an opened dictionary (with its word table):
// every article in its order, the word table after "@words" unless the
// compiler would choose the same rows. Articles that would not compile back
// to the same bytes are written byte by byte.
std::string DumpDictionary(const TMainDictionary& dictionary);
