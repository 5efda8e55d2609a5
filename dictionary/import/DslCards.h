#pragma once
// The cards of a DSL file. The file begins with header lines ("#NAME
// "…"", "#INDEX_LANGUAGE "…"" …); then come cards: one or more headword
// lines, which begin with no space, and the body lines under them, which
// begin with a space or a tab. Blank lines may stand between cards.
// Comments "{{…}}" are no text; one that runs over several lines joins them
// into one.

#include <functional>
#include <string>
#include <vector>

#include "dictionary/import/DslLines.h"

struct TDslCard {
    std::vector<std::string> HeadwordLines;  // as written, comments taken out
    std::vector<std::string> BodyLines;      // with their indentation
    int Line = 0;                            // of the first headword line
    double Progress = 0.0;                   // how much of the file is read with it
};

// The headers the reader uses; "" for those the file does not have.
struct TDslHeaders {
    std::string Name;
    std::string IndexLanguage;
    std::string ContentsLanguage;
};

// Reads the cards of `lines` and hands each to `onCard` as soon as it is
// whole; answers the headers. Throws TImportError "<file>:<line>: ..." for
// body lines before any headword and for a comment that is never closed.
TDslHeaders ReadDslCards(TDslLines& lines, const std::function<void(TDslCard&&)>& onCard);
