#pragma once
// The abbreviations page: the file Abbr.DAT of the data folder, an RTF
// document or plain Windows-1251 text.

#include <optional>
#include <string>

// The document the page shows: the file itself when it is readable RTF,
// plain text set as RTF in `fontName`; nothing when the file is missing,
// empty, or neither (the page then stays empty).
std::optional<std::string> AbbreviationsDocument(const std::string& dataFolder,
                                                 const std::string& fontName);
