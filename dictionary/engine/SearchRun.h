#pragma once
// One full-text search: the search string parsed into words, and the scan of
// articles and notes with its phrase state. A run is made for one search
// and thrown away; the dictionary only lends it the texts.
//
// A search string is a language code (mkGreek or mkRussian) and up to eight
// words separated by single spaces. A word is literals, groups "(...)" or
// "[...]" and wildcards '*' '?'; a leading '!' makes it exact (case and, in
// Greek, diacritics count). The words must follow each other as a phrase.

#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/engine/SearchParm.h"

struct TSearchProgress;
class TMainDictionary;
class TUserArticle;
class TWordList;

class TSearchRun {
public:
    static constexpr int kMaxWords = 8;
    static constexpr std::size_t kWordBufferSize = 1024;

    // Parses `s`; Valid() tells whether it is a search string (every word
    // has a literal part).
    explicit TSearchRun(std::string_view s);

    bool Valid() const { return FValid; }
    int WordCount() const { return FWordCount; }
    const TSearchParm& Slot(int i) const { return FSlots[i]; }

    // Parses one word (its first byte is the language code) into `slot`.
    static void ParseWord(std::string_view word, TSearchParm& slot);
    // Filters `text` for the slot's language and mode and appends it.
    static void AddPart(TSearchParm& slot, std::string_view text, char kind);

    // Scans the articles of `dictionary` from `first` on, each followed by
    // its notes, adding a descriptor to `list` for every hit, until the list
    // holds `maxCount` (the article in which it fills up is scanned to its
    // end), the last article is done, or `cancelled` is set. `cancelled` is
    // read after each article; `progress` hears every thousandth article and
    // is where the user gets the chance to set it.
    TSearchOutcome Run(const TMainDictionary& dictionary, int first, std::size_t maxCount,
                       TWordList& list, const TSearchProgress* progress, const bool& cancelled);

private:
    void ScanText(std::string_view text, int article, const TUserArticle* note, TWordList& list);
    void ReadAndMatch(std::string_view text, std::size_t& pos, bool greek, int article,
                      const TUserArticle* note, TWordList& list);
    void RecordHit(std::size_t start, std::size_t length, int article, const TUserArticle* note,
                   TWordList& list);

    TSearchParm FSlots[kMaxWords];
    int FWordCount = 0;
    bool FValid = false;
    // The phrase state of the scan.
    const TMainDictionary* FDictionary = nullptr;
    int FPosition = 0;  // the word of the phrase to match next
    std::size_t FPhraseStart = 0;
    std::size_t FMaxCount = 1;
    int FLastFound = -1;
    bool FFull = false;
    char FWord[kWordBufferSize];  // the word read, normalized
};
