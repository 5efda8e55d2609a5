#pragma once
// Writing a dictionary: the three data files (and the word table) from a
// list of article texts, in the format TMainDictionary reads.
// Format: doc/dictionary_format.md, doc/index_format.md, doc/hints_format.md,
//         doc/word_table_format.md

#include <string>
#include <vector>

#include "dictionary/text/UnitVorda000Markup.h"

// The bytes of vorda.dic, vorda.idx and vorda.idz.
struct TDictionaryImage {
    std::string Dic;
    std::string Idx;
    std::string Idz;
};

// Puts the articles in ascending key order (articles with equal keys keep
// their order) and builds the files, with a complete letter table: the first
// article of every first letter and of every first-letter pair that occurs.
TDictionaryImage BuildDictionaryImage(std::vector<ArticleText> articles);

// Writes the image as `dicFileName` and the .idx/.idz files beside it, each
// replaced atomically; with `words`, also the word table file (.wrd).
// Throws TException when a file cannot be written.
void WriteDictionaryImage(const std::string& dicFileName, const TDictionaryImage& image,
                          const std::vector<std::string>* words = nullptr);
