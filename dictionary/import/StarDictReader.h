#pragma once
// Reading a StarDict dictionary (versions 2.4.2 and 3.0.0): the ".ifo" that
// describes it (StarDictIfo.h), and beside it, of the same name,
//
//   .idx or .idx.gz   the words, each as: the word (UTF-8) and a NUL byte,
//                     the offset of its data in the .dict (32 bits, or 64
//                     with idxoffsetbits=64) and their size (32 bits), both
//                     big-endian
//   .dict or .dict.dz the entries' data (StarDictData.h), the .dz gzip
//   .syn (optional)   more words, each as: the word and a NUL byte, and the
//                     number of the .idx word (from 0, 32 bits, big-endian)
//                     whose entry it leads to as well
//
// Words of the .idx whose data are the same bytes of the .dict are one
// entry with several headwords.

#include <string>
#include <string_view>

#include "dictionary/import/ForeignDictionary.h"

// Reads the dictionary whose .ifo is `ifoFile` and hands its entries to
// `sink` in the order of the .idx, each with its headwords (its .idx words,
// then its .syn words); answers the bookname as the title and the
// description (with the author, e-mail, website and date) as the
// information. Throws TImportError naming the file, and the entry where
// there is one, for a damaged or missing .ifo, a missing .idx or .dict, an
// .idx that is cut short or does not hold wordcount words, an entry that
// reaches past the .dict, a .syn word that leads to no .idx word, and entry
// data that do not parse. The files are checked before the first entry goes
// to `sink`, all but the entries' data.
TForeignDictionary ReadStarDict(const std::string& ifoFile, const TEntrySink& sink);

// Whether `content` (the start of the file `fileName`) is a StarDict .ifo:
// its first line is "StarDict's dict ifo file".
bool LooksLikeStarDictIfo(const std::string& fileName, std::string_view content);
