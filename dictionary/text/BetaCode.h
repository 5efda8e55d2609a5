#pragma once
// Greek a reader types or passes in Beta Code ("lo/gos", "*)aqhnai=os",
// "a)nh/r", "tw=|"), read strictly: unlike a lexicon's text, which the
// import converts as it comes, a word the reader typed must be Beta Code
// throughout, and what is not is named. Letters in either case; '*' before
// a letter, or before its marks, makes the capital; the marks ) ( / \ = + |
// and the length marks ^ _ follow their letter in any order; 's' is the
// final sigma at a word's end, "s2" and 'j' anywhere, "s1" the medial one,
// "s3" the lunate read as a plain sigma; ':' is the ano teleia and ';' the
// question mark. The letters themselves are composed by the import's
// converter, so that a word reads as the same word in a lexicon.

#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/text/TypedText.h"

// Beta Code that cannot be read: "В слове «<word>» знак вне Beta Code:
// «<the character>»", or, for a mark with no letter before it, "В слове
// «<word>» знак «<the mark>» не стоит после буквы".
class TBetaCodeException : public TTypedTextException {
public:
    TBetaCodeException(const std::string& word, std::size_t offset, bool strayMark);
    std::size_t Offset;  // the byte of `word` where the refused character is
};

// `beta` as Unicode Greek (UTF-8, NFC), spaces and the punctuation above
// kept. With `patternSigns`, the search signs ! ? [ ] - and '*' before no
// mark stay as they are, and "(…)" around letters alone is an optional part
// rather than breathings. Throws TBetaCodeException.
std::string ReadBetaCode(std::string_view beta, bool patternSigns = false);

// Whether an ASCII word can only be Beta Code: it holds a breathing or a
// capital sign, which a Vorda000 transcription of a word never does.
bool IsSurelyBetaCode(std::string_view word);

// A Greek word in Beta Code as TypedGreek reads a typed one. Throws
// TBetaCodeException, or TNotGreekException for a letter the dictionary's
// Greek has not (the digamma).
ArticleText TypedBetaGreek(const std::string& word);

// A Greek search word in Beta Code as TypedPattern reads a typed one.
ArticleText TypedBetaPattern(const std::string& word);
