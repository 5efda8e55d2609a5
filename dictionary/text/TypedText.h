#pragma once
// What a user types where the dictionary wants Greek or a search: words in
// Unicode Greek or in the Vorda000 transcription ("logo~"), Russian words,
// and the search string made of them. The terminal front end and the
// window read typed text the same way.

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/text/UnitVorda000Markup.h"
#include "platform/Exception.h"

// A typed word that cannot be read; the message names the word and where.
class TTypedTextException : public TException {
public:
    using TException::TException;
};

// A character that is not Greek where a Greek word is wanted:
// "В слове «<word>» не греческий знак: «<the character>»".
class TNotGreekException : public TTypedTextException {
public:
    TNotGreekException(const std::string& word, std::size_t offset);
    std::size_t Offset;  // the byte of `word` where the refused character starts
};

// A character Windows-1251 cannot hold in a Russian word: "В слове «<word>»
// знак вне кодировки Windows-1251: «<the character>»".
class TNotRussianException : public TTypedTextException {
public:
    TNotRussianException(const std::string& word, const std::string& character);
};

// A word in Unicode Greek (any normalisation, capitals allowed), or typed in
// the Vorda000 transcription when it is all ASCII, as internal Greek without
// a language byte. A Unicode σ or Σ that ends a word is the final sigma.
// Throws TNotGreekException.
ArticleText TypedGreek(const std::string& word);

// A Greek search word: Unicode letters converted, the pattern signs
// ! * ? ( ) [ ] - kept as they are. Throws TNotGreekException.
ArticleText TypedPattern(const std::string& word);

// The search string of typed words: mkRussian or mkGreek as the first letter
// of the words says, then the words separated by single spaces (Russian in
// Windows-1251, Greek through TypedPattern, or TypedBetaPattern when
// `betaCode`). An argument holding several words (a phrase) counts as those
// words. Throws TTypedTextException.
ArticleText SearchString(const std::vector<std::string>& words, bool betaCode = false);

// A headword for people: Unicode Greek when every letter has a Unicode form,
// else its bytes in hexadecimal.
std::string ShownHeadword(const std::string& headword);

// Bytes as upper-case hexadecimal pairs separated by spaces ("61 C0 67").
std::string HexBytes(std::string_view bytes);
