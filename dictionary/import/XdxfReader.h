#pragma once
// Reading an XDXF dictionary: one XML file, <xdxf> around a title
// (<full_name>, or <full_title> in <meta_info>), a <description>, a list of
// <abbreviations> and the articles <ar>, each with its headwords <k>. Both
// of the format's forms are read: the visual one, whose text is laid out in
// lines, and the logical one, whose senses are nested <def>. The file must
// be UTF-8 and well-formed XML.

#include <string>
#include <string_view>

#include "dictionary/import/ForeignDictionary.h"

// Reads the XDXF file `file` and hands its articles to `sink` in the file's
// order; answers the title, the description and the abbreviations. Throws
// TImportError naming the file and the line for XML that is not well-formed
// (an end tag that does not match, a tag left open at the end of the file),
// an article without a headword, and text that is not UTF-8.
TForeignDictionary ReadXdxf(const std::string& file, const TEntrySink& sink);

// Whether `content` (the start of the file `fileName`) is XDXF: its first
// element is <xdxf>.
bool LooksLikeXdxf(const std::string& fileName, std::string_view content);
