/*
 * Chooses the rarest letter or letter pair of a search word's longest literal and tests raw
 * dictionary bytes against it. For builds the filter or declines when it would not pay.
 * NextCandidate then sweeps the bytes for the chosen pattern, and RunHoldsLiteral looks at the
 * word around a find. Literal and text go through the same folding and skipping, which keeps the
 * two comparable.
 */
#include "dictionary/engine/SearchPrefilter.h"

#include "dictionary/engine/CandidateScan.h"
#include "dictionary/engine/LetterPairCounts.h"

namespace {

// Runs longer than this are passed unchecked (the exact matcher decides).
constexpr std::size_t kLongestCheckedRun = 1024;

}  // namespace

std::string TSearchPrefilter::LiteralOf(const TSearchParm& slot) {
    const TPrefilterScript script{slot.IsGreek};
    std::string literal;
    // Longest is used as an index, so the slot must have a literal part; For checks that before it
    // calls here.
    for (const char c : slot.Parts[slot.Longest].Text) {
        const auto b = static_cast<unsigned char>(c);
        if (!script.Skippable(b)) literal.push_back(static_cast<char>(TPrefilterScript::Fold(b)));
    }
    return literal;
}

std::optional<TSearchPrefilter> TSearchPrefilter::For(const TSearchParm& slot,
                                                      const TLetterPairCounts& counts,
                                                      double maxCandidateShare) {
    // The counts describe one script only, so they cannot rate the letters of a word in the other.
    if (slot.Longest < 0 || slot.IsGreek != counts.Script().Greek) return std::nullopt;
    TSearchPrefilter filter;
    filter.FScript = counts.Script();
    filter.FPattern.Greek = filter.FScript.Greek;
    filter.FScan = BestCandidateScan();
    filter.FLiteral = LiteralOf(slot);
    const std::string& literal = filter.FLiteral;
    if (literal.empty()) return std::nullopt;
    double best = 0;
    if (literal.size() == 1) {
        filter.FPattern.First = static_cast<unsigned char>(literal[0]);
        best = counts.LetterCandidates(filter.FPattern.First);
    } else {
        filter.FPattern.Pair = true;
        // The pairs overlap: "abc" offers "ab" and "bc", and with 50 and 7 estimated candidates
        // "bc" is taken. The test for i == 0 is needed because best starts at 0, which no estimate
        // could undercut.
        for (std::size_t i = 0; i + 1 < literal.size(); ++i) {
            const auto first = static_cast<unsigned char>(literal[i]);
            const auto second = static_cast<unsigned char>(literal[i + 1]);
            const double candidates = counts.PairCandidates(first, second);
            if (i == 0 || candidates < best) {
                best = candidates;
                filter.FPattern.First = first;
                filter.FPattern.Second = second;
            }
        }
    }
    // With a share of 1/16 and 1,600,000 bytes the limit is 100,000 candidates; exactly that many
    // still pass.
    if (best > maxCandidateShare * static_cast<double>(counts.Bytes())) return std::nullopt;
    filter.FCandidates = best;
    return filter;
}

const unsigned char* TSearchPrefilter::NextCandidate(const unsigned char* from,
                                                     const unsigned char* end,
                                                     const unsigned char* readEnd) const {
    return FScan(FPattern, from, end, readEnd);
}

bool TSearchPrefilter::RunHoldsLiteral(std::string_view text, std::size_t at) const {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t begin = at;
    while (begin > 0 && FScript.InWord(byte(begin - 1))) {
        // Passing an overlong run costs one exact scan, whereas refusing it could lose a hit.
        if (at - begin >= kLongestCheckedRun) return true;
        --begin;
    }
    std::size_t end = at;
    while (end < text.size() && FScript.InWord(byte(end))) {
        // The limit is tested before each step forward, so the run from begin to end never exceeds
        // kLongestCheckedRun bytes and fits the buffer below.
        if (end - begin >= kLongestCheckedRun) return true;
        ++end;
    }
    char normalized[kLongestCheckedRun + 1];
    std::size_t length = 0;
    for (std::size_t i = begin; i < end; ++i)
        if (!FScript.Skippable(byte(i)))
            normalized[length++] = static_cast<char>(TPrefilterScript::Fold(byte(i)));
    return std::string_view(normalized, length).find(FLiteral) != std::string_view::npos;
}
