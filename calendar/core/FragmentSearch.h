#pragma once
// Searching the calendar's texts as a reader sees them. The texts are rich-
// text fragments in Windows-1251 (control words, the rank sign in its own
// font, paragraph marks); a search matches only the visible text in the
// report's font, and colours only what it matched, so control words and rank
// signs are never found and never broken.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The first position (1-based, 0 for none) of `term` in `text` at or after
// `start`; with `wholeWord`, only where no Cyrillic letter touches it. Both
// are in lower case (UTF-8 or Windows-1251 alike: only Cyrillic letters of
// Windows-1251 count as letters here).
int FindText(int start, const std::string& text, const std::string& term, bool wholeWord);

// The visible characters of a fragment in the report's font (font 0): the
// bytes, and for each the bytes of the fragment it was written with.
struct TVisibleText {
    std::string Text;                // Windows-1251; '\n' for a paragraph mark
    std::vector<std::size_t> Begin;  // where each character's bytes begin
    std::vector<std::size_t> End;    // and end (one past)
};
TVisibleText VisibleTextOf(std::string_view fragment);

// Whether `term` (lower case, Windows-1251) occurs in the visible text; with
// `wholeWord` only where no Cyrillic letter touches it.
bool FragmentHasHit(std::string_view fragment, const std::string& term, bool wholeWord);

// The fragment with every visible hit coloured: "\cf2 " before, "\cf1 "
// after.
std::string HighlightFragmentHits(std::string_view fragment, const std::string& term,
                                  bool wholeWord);
