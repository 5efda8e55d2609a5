#pragma once
// Text of another program's dictionary (UTF-8, any script) as the text of
// our source format, which holds Greek, Russian А–я, ASCII Latin, Hebrew
// letters and a few signs. Every other character is written in the closest
// form the format has — a documented transliteration (dictionary/data/
// README.md, "Importing") or "?" — and the report is told.

#include <string>
#include <string_view>

#include "dictionary/tools/ImportReport.h"

// `text` of the entry at `where` as source text: no tags in it but {lat}
// before a number that follows Greek (a brace of the input becomes a
// parenthesis).
std::string ForeignToSource(std::string_view text, TImportReport& report, const std::string& where);

// The closest form of `cp` that the source format holds when it holds no
// form of its own: "" to leave it out, nullptr when the character needs no
// replacement. Letters with marks are handled by ForeignToSource.
const char* ClosestSourceForm(char32_t cp);
