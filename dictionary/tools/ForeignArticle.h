#pragma once
// An entry of another program's dictionary as articles of our source
// format: the first headword's article with the body, and one for each
// further headword that sends the reader to it (with the body as well when
// it is short, so that every headword shows its meaning).

#include <string>
#include <vector>

#include "dictionary/import/ForeignDictionary.h"
#include "dictionary/tools/ImportReport.h"

// One article's source text (one line, no line breaks) and where the entry
// stands, for messages.
struct TConvertedArticle {
    std::string Text;
    std::string Where;
};

// The articles of `entry`, in order. Reports replaced characters and
// headwords that are not Greek to `report`.
std::vector<TConvertedArticle> ConvertForeignEntry(const TForeignEntry& entry,
                                                   TImportReport& report);

// The headword as source text: spaces inside it become "_", so that the
// whole of a phrase is its key.
std::string HeadwordSource(const std::string& headword, TImportReport& report,
                           const std::string& where);
