#pragma once
// Writing a dictionary: the three data files (and the word table) from a
// list of article texts, in the format TMainDictionary reads.
// Format: doc/dictionary_format.md, doc/index_format.md, doc/hints_format.md,
//         doc/word_table_format.md

#include <string>
#include <utility>
#include <vector>

#include "dictionary/text/UnitVorda000Markup.h"
#include "platform/FileOps.h"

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

// Writes the image as `dicFileName` and the .idx/.idz files beside it; with
// `words`, also the word table file (.wrd). The files are replaced as one,
// through the journal DictionaryJournal(dicFileName): whatever stops the
// write, a reader finds the old dictionary or the new one, never a mix.
// Throws TException naming the file when one cannot be written.
void WriteDictionaryImage(const std::string& dicFileName, const TDictionaryImage& image,
                          const std::vector<std::string>* words = nullptr,
                          IFileOps& ops = SystemFileOps());

// Writes the dictionary of `folder` (vorda.dic, .idx, .idz, .wrd) and its
// release manifest, all as one, as WriteDictionaryImage does.
void WriteDictionaryFolder(const std::string& folder, const TDictionaryImage& image,
                           const std::vector<std::string>& words, IFileOps& ops = SystemFileOps());

// The same with further files of the dictionary (a name in `folder` and
// its bytes), replaced in the same commit.
void WriteDictionaryFolder(const std::string& folder, const TDictionaryImage& image,
                           const std::vector<std::string>& words,
                           const std::vector<std::pair<std::string, std::string>>& extraFiles,
                           IFileOps& ops = SystemFileOps());

// The journal of the write of `dicFileName`'s files: its name, ".commit".
std::string DictionaryJournal(const std::string& dicFileName);

// Finishes a write of `dicFileName`'s files that was cut short after the
// new files were all on disk (see TFileSetWriter); false when one was cut
// short and cannot be finished here.
bool CompleteDictionaryWrite(const std::string& dicFileName);
