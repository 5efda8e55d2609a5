#pragma once
// Reading a lexicon in TEI XML, P4 (the Perseus lexica: <TEI.2>, entries
// <entryFree key="lo/gos">, Greek in Beta Code marked lang="greek") or P5
// (<TEI>, <entry>, Unicode Greek marked xml:lang="grc"), one XML file.
// The file is read whole but walked as a stream: each entry is built as a
// small tree and handed over as soon as it ends.
//
// The teiHeader gives the title (the <title> of its <titleStmt>) and the
// description (the text of <publicationStmt> and <sourceDesc>). Entries are
// the <entryFree> and <entry> elements wherever they stand. In the body,
// numbered <sense>s (with "level" or "n") are senses, <tr> is bold, <i>
// and <hi rend="ital"> italic, <hi rend="bold"> bold, <lb> and <p> break
// lines; all other elements keep their text. A document with no Unicode
// Greek letters writes its Greek in Beta Code: the Greek-marked text of it
// is converted.

#include <string>
#include <string_view>

#include "dictionary/import/ForeignDictionary.h"

// Reads the TEI lexicon `file` and hands its entries to `sink` in the file's
// order; answers the title and description. Throws TImportError
// "<file>:<line>: <reason>" for XML that does not parse and for an entry
// with no headword, and names the file when it has no entries at all.
TForeignDictionary ReadTei(const std::string& file, const TEntrySink& sink);

// The same for the bytes `content` of the file `file`, already read (the
// messages still name `file`).
TForeignDictionary ReadTeiContent(std::string_view content, const std::string& file,
                                  const TEntrySink& sink);

// Whether `content` (the first bytes of `fileName`) is a TEI lexicon: XML
// whose root is TEI, TEI.2 or teiCorpus, or XML with <entryFree> or <entry>
// elements. The name plays no part: TEI files are ".xml" like many others.
bool LooksLikeTei(const std::string& fileName, std::string_view content);
