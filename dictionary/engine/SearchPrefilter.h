#pragma once
// A quick test on the raw dictionary bytes that every hit of a search word
// passes, so that a search reads only the articles it finds candidates in.
//
// A word matches when its normalized form (letters folded to lower case,
// '-', '[', ']' and, in Greek, diacritic codes left out) holds the word's
// longest literal. So the raw bytes of a hit hold the literal's letters in
// order, in either case, with such "skippable" bytes between them. The
// prefilter looks for one pair of neighbouring letters of the literal: the
// first letter followed by the second, or by one or two skippable bytes
// (and then the second, or anything). Each candidate is then checked against
// the whole run of word bytes around it, and only an article with a checked
// candidate is scanned by the exact matcher. Folding and leaving out only
// widen what passes, so no hit is ever lost; the exact matcher decides.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/engine/CandidateScan.h"
#include "dictionary/engine/SearchParm.h"

class TLetterPairCounts;

class TSearchPrefilter {
public:
    // Candidates cost a look at the word run around them, about what a full
    // scan spends on 16 bytes: with more than this share of the bytes the
    // full scan is cheaper.
    static constexpr double kWorthwhileShare = 1.0 / 16;

    // The prefilter for `slot` on its rarest letter pair (or its letter, in
    // a literal of one) in `counts`, when the estimated candidates are at
    // most `maxCandidateShare` of the bytes. Empty otherwise.
    static std::optional<TSearchPrefilter> For(const TSearchParm& slot,
                                               const TLetterPairCounts& counts,
                                               double maxCandidateShare = kWorthwhileShare);

    // The first candidate in [from, end), or `end`. Bytes up to `readEnd`
    // (at least `end`) may be read to test a pair that begins before `end`.
    const unsigned char* NextCandidate(const unsigned char* from, const unsigned char* end,
                                       const unsigned char* readEnd) const;

    // Whether the run of word bytes around text[at] holds the literal, once
    // normalized; true for runs too long to check.
    bool RunHoldsLiteral(std::string_view text, std::size_t at) const;

    // The estimated number of candidates in the whole dictionary.
    double Candidates() const { return FCandidates; }

private:
    // The literal of `slot` as the prefilter compares it: folded, skippable
    // bytes out.
    static std::string LiteralOf(const TSearchParm& slot);

    TPrefilterScript FScript;
    std::string FLiteral;
    TCandidatePattern FPattern;  // the pair (or letter) the sweep looks for
    TCandidateScan FScan = nullptr;
    double FCandidates = 0;
};
