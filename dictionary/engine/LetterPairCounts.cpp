/*
 * Counts folded letters and letter pairs in evenly spaced blocks of the text and scales the counts
 * up to estimates for the whole. The constructor does all the counting; the queries only read the
 * finished tables.
 */
#include "dictionary/engine/LetterPairCounts.h"

#include <algorithm>

namespace {

constexpr std::size_t kBlock = 4096;

}  // namespace

TLetterPairCounts::TLetterPairCounts(std::string_view bytes, TPrefilterScript script,
                                     std::size_t sampleBytes)
    : FScript(script),
      FBytes(bytes.size()),
      FPairs(256 * 256, 0),
      FAfterSkips(256, 0),
      FLetters(256, 0) {
    const std::size_t blocks = (bytes.size() + kBlock - 1) / kBlock;
    const std::size_t wanted = std::max<std::size_t>(1, sampleBytes / kBlock);
    // A text of 20 MiB has 5120 blocks and the default sample wants 512, so every tenth is read. A
    // text smaller than the sample gets step 1 and is counted whole.
    const std::size_t step = std::max<std::size_t>(1, blocks / wanted);
    // Bounded by the whole text, not the block, so a pair that crosses a block's end is still
    // counted.
    const auto at = [&](std::size_t i) -> int {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : -1;
    };
    std::size_t sampled = 0;
    for (std::size_t block = 0; block < blocks; block += step) {
        const std::size_t begin = block * kBlock;
        const std::size_t end = std::min(bytes.size(), begin + kBlock);
        sampled += end - begin;
        for (std::size_t i = begin; i < end; ++i) {
            const unsigned char first =
                TPrefilterScript::Fold(static_cast<unsigned char>(bytes[i]));
            ++FLetters[first];
            // The byte the prefilter compares with the second letter: the
            // next one, or the one after one skippable byte.
            std::size_t next = i + 1;
            if (at(next) >= 0 && script.Skippable(static_cast<unsigned char>(at(next)))) {
                ++next;
                if (at(next) >= 0 && script.Skippable(static_cast<unsigned char>(at(next)))) {
                    // After two skippable bytes the second letter stays open, so this position
                    // counts towards every pair beginning with `first`.
                    ++FAfterSkips[first];
                    continue;
                }
            }
            if (at(next) >= 0)
                ++FPairs[first * 256 +
                         TPrefilterScript::Fold(static_cast<unsigned char>(at(next)))];
        }
    }
    // An empty text has no sample; 0 avoids the division and makes every estimate 0.
    FScale = sampled > 0 ? static_cast<double>(bytes.size()) / static_cast<double>(sampled) : 0;
}

double TLetterPairCounts::PairCandidates(unsigned char first, unsigned char second) const {
    return FScale * (FPairs[first * 256 + second] + FAfterSkips[first]);
}

double TLetterPairCounts::LetterCandidates(unsigned char letter) const {
    return FScale * FLetters[letter];
}
