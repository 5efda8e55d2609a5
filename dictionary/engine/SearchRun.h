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
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/engine/SearchParm.h"
#include "dictionary/engine/SearchPrefilter.h"

struct TSearchProgress;
class TLetterPairCounts;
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
    //
    // With a `filter` (one of this run's words'), only the articles where it
    // finds a candidate are read, besides those with notes; the hits, their
    // order, the progress reports and the outcome are those of reading every
    // article.
    TSearchOutcome Run(const TMainDictionary& dictionary, int first, std::size_t maxCount,
                       TWordList& list, const TSearchProgress* progress, const bool& cancelled,
                       const TSearchPrefilter* filter = nullptr);

    // The prefilter of the word with the fewest candidates among those worth
    // their cost (see TSearchPrefilter::For); empty when none is.
    std::optional<TSearchPrefilter> BestPrefilter(const TLetterPairCounts& letters,
                                                  double maxCandidateShare) const;

private:
    // Starts a run's phrase state.
    void Begin(const TMainDictionary& dictionary, std::size_t maxCount);
    // Every article from `first` on.
    TSearchOutcome RunEveryArticle(int first, TWordList& list, const TSearchProgress* progress,
                                   const bool& cancelled);
    // Only the articles with candidates of `filter` and those with notes.
    TSearchOutcome RunPrefiltered(const TSearchPrefilter& filter, int first, TWordList& list,
                                  const TSearchProgress* progress, const bool& cancelled);
    // Article n's text and then its notes.
    void ScanArticle(int n, TWordList& list);
    // What follows article n as a full scan has it: the progress report on
    // every thousandth, then the stop for a full list or a Cancel.
    bool StopsAfter(int n, const TSearchProgress* progress, const bool& cancelled,
                    TSearchOutcome& outcome);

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
