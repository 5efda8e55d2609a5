#pragma once
// Reading a DSL dictionary: a text file of cards (".dsl", or ".dsl.dz"
// compressed with dictzip), in UTF-16 or UTF-8, whose headers give its
// title and languages. Beside it "<name>_abrv.dsl" may explain the
// abbreviations its cards use, one card each, and "<name>.ann" may
// describe it. What the cards hold is read by DslCards, DslHeadword and
// DslBody.

#include <string>
#include <string_view>

#include "dictionary/import/ForeignDictionary.h"

// Reads the DSL file `file` and hands its cards to `sink` in the file's
// order, one at a time as they are read; answers the title (#NAME), the
// description (the languages and the annotation "<name>.ann") and the
// abbreviations of "<name>_abrv.dsl" beside it (none when it is missing).
// Throws TImportError naming the file and line for a file that cannot be
// read, text not in its encoding, damaged compressed data, body text
// before any headword, an unclosed comment and a headword with nothing in
// it; the same for a damaged abbreviations file.
TForeignDictionary ReadDsl(const std::string& file, const TEntrySink& sink);

// Whether `content` (the first bytes of `fileName`, maybe only its first few
// kilobytes, maybe dictzip-compressed) is a DSL dictionary: the name ends in
// ".dsl" or ".dsl.dz" (and is no "_abrv" file of abbreviations), and the text
// begins with a header line ("#NAME …") or with a headword and a body line.
bool LooksLikeDsl(const std::string& fileName, std::string_view content);
