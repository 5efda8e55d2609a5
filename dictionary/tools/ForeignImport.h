#pragma once
// Importing the dictionaries of other programs (DSL, StarDict, dictd, TEI,
// XDXF): recognising the format, reading the entries, writing them as our
// articles with the dictionary's title, description and abbreviations.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/engine/DictionaryAbout.h"
#include "dictionary/tools/DictionarySource.h"
#include "dictionary/tools/ImportReport.h"

enum class TDictionaryFormat { Vorda, Dsl, StarDict, Dictd, Tei, Xdxf };

// The format named on the command line ("dsl", "stardict", "dictd", "tei",
// "xdxf", "vorda"), nullopt for another name.
std::optional<TDictionaryFormat> DictionaryFormatByName(std::string_view name);
// The format's name as the command line writes it.
const char* DictionaryFormatName(TDictionaryFormat format);

// The format of `file`, by its content and name; our source format when it
// is none of the others.
TDictionaryFormat DetectDictionaryFormat(const std::string& file);

// The file a reader of `format` starts from when the reader gave `file`: a
// StarDict dictionary from its .ifo, a dictd one from its .index, whichever
// of their files was named.
std::string MainFileOf(const std::string& file, TDictionaryFormat format);

// Tells how far an import has come: entries read, and the part of the
// input read (0 … 1). It may throw to cancel the import.
using TImportProgress = std::function<void(std::size_t entries, double part)>;

struct TImportedDictionary {
    TDictionaryAbout About;
    TCompiledDictionary Compiled;
    TImportReport Report;
    std::size_t Entries = 0;  // entries read (articles may be more)
};

// Reads the dictionaries `files` (each in `format`, or its own detected one
// when `format` is empty; none in our source format) and compiles their
// entries as one dictionary, in the order read. The title and description
// are the first file's; the abbreviations are all files'. Throws
// TImportError for damaged input, naming the file and the place.
TImportedDictionary ImportForeignDictionaries(const std::vector<std::string>& files,
                                              std::optional<TDictionaryFormat> format,
                                              const TImportProgress& progress = {});

// Writes the dictionary into `folder` (created when missing) as vorda-build
// writes one: its files replaced as one, with its description. Taken by
// value, so that a caller done with it (std::move) lends its articles to the
// image instead of having them copied: a big dictionary is held once less.
void WriteImportedDictionary(const std::string& folder, TImportedDictionary dictionary);
