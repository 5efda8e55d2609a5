#pragma once
// Reading a dictd database: the index "<name>.index" (one line per
// headword: the word, the offset and the length of its entry in the data
// file, numbers in dictd's base-64, fields split by tabs) and the data file
// beside it, "<name>.dict" or the dictzip "<name>.dict.dz". The entries
// whose headwords begin with "00database" describe the database: its short
// name becomes the title and its information the description; they are no
// entries. Headwords that share one entry (a dictd synonym) are one entry.

#include <string>
#include <string_view>

#include "dictionary/import/ForeignDictionary.h"

// Reads the database whose index is `indexFile` and hands its entries to
// `sink` in the order of the data file; answers the title and description.
// Throws TImportError naming the file (and the index
// line) for a missing data file, an index line that does not parse, and an
// entry that reaches past the data.
TForeignDictionary ReadDictd(const std::string& indexFile, const TEntrySink& sink);

// Whether `content` (the start of the file `fileName`) is a dictd index:
// its name ends in ".index" and its first line has three tab-separated
// fields, the last two in dictd's base-64.
bool LooksLikeDictdIndex(const std::string& fileName, std::string_view content);
