#pragma once
// The data of one StarDict entry (its bytes in the .dict) as a body. The
// data are fields, each of a type named by a letter:
//
//   without sametypesequence: <type><field><type><field>...
//   with sametypesequence=<types>: the fields in that order, types left out,
//     and the last field without its end (it runs to the end of the data)
//
// A field of a lowercase type is text ending in a NUL byte; one of an
// uppercase type is a 32-bit big-endian size and that many bytes. The
// types read: m, y, w plain UTF-8 text (lines); l text in the locale's
// encoding (kept when it is UTF-8); t a phonetic transcription (shown in
// brackets); g Pango markup; h HTML; k KingSoft's XML (the
// text of each of its parts a line); x XDXF
// markup. The others (r resources, n WordNet links, W sounds, P pictures,
// ...) are no text and are dropped. Each field starts a line.

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/import/ForeignDictionary.h"

// The body of the entry whose data are `data`. Throws TImportError("<place>:
// <reason>") for a field that runs past the data, an unknown type and text
// that is not UTF-8.
std::vector<TBodyPiece> StarDictBody(std::string_view data, std::string_view sameTypeSequence,
                                     const std::string& place);
