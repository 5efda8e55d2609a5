#pragma once
// How often, in a sample of the dictionary's bytes, each folded letter is
// followed by each other as the search prefilter sees them (skippable bytes
// between passed over): what lets a search pick the rarest pair of its word.
// Made once per dictionary and script, since sampling costs a few
// milliseconds and the letters of a dictionary do not change.

#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/engine/SearchPrefilter.h"

class TLetterPairCounts {
public:
    // Counts over about `sampleBytes` of `bytes`, taken in blocks spread
    // evenly over the whole.
    TLetterPairCounts(std::string_view bytes, TPrefilterScript script,
                      std::size_t sampleBytes = std::size_t{2} << 20);

    // The estimated number of positions in the whole of `bytes` where the
    // prefilter would stop for the letter `first` followed by `second`.
    double PairCandidates(unsigned char first, unsigned char second) const;
    // The same for the letter alone.
    double LetterCandidates(unsigned char letter) const;
    // The size of the whole the estimates speak of.
    std::size_t Bytes() const { return FBytes; }
    TPrefilterScript Script() const { return FScript; }

private:
    TPrefilterScript FScript;
    std::size_t FBytes = 0;
    double FScale = 0;                       // whole / sample
    std::vector<std::uint32_t> FPairs;       // [first * 256 + second], folded
    std::vector<std::uint32_t> FAfterSkips;  // [first]: two skippable bytes follow
    std::vector<std::uint32_t> FLetters;     // [letter], folded
};
