#pragma once
// Greek in Beta Code, as scholars type it and lexica arrive in it: "lo/gos",
// "*)aqhnai=os", "a)nh/r", "tw=|". Letters in either case (TLG writes them in
// capitals, Perseus in small letters); '*' before a letter, or before its
// marks, makes the capital; the marks follow their letter in any order:
// ')' smooth and '(' rough breathing, '/' acute, '\' grave, '=' circumflex,
// '+' diaeresis, '|' iota subscript. 's' is the final sigma at a word's end
// and 'j' or "s2" anywhere, "s1" the medial one, "s3" the lunate read as
// sigma; ':' is the ano teleia and ';' the question mark.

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
// letter stay as they are, and "(…)" around letters alone is an optional
// part rather than breathings. Throws TBetaCodeException.
std::string BetaCodeToUnicode(std::string_view beta, bool patternSigns = false);

// Whether an ASCII word can only be Beta Code: it holds a breathing or a
// capital sign, which a Vorda000 transcription of a word never does.
bool IsSurelyBetaCode(std::string_view word);

// A Greek word in Beta Code as TypedGreek reads a typed one. Throws
// TBetaCodeException, or TNotGreekException for a letter the dictionary's
// Greek has not (the digamma).
ArticleText TypedBetaGreek(const std::string& word);

// A Greek search word in Beta Code as TypedPattern reads a typed one.
ArticleText TypedBetaPattern(const std::string& word);
