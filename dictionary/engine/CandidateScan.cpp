/*
 * Sweeps a byte range for places where a letter or a pair of letters may begin, with
 * interchangeable routines chosen at run time. The two vector routines test a block of starting
 * positions at once, return the earliest hit, and pass the remainder to the bytewise routine when
 * too few readable bytes are left for a block. A hit is only a candidate: after two skippable
 * bytes it is accepted without looking at the third. BestCandidateScan picks the AVX2 routine when
 * CandidateScanAvx2 offers it and the 16-byte one otherwise.
 */
#include "dictionary/engine/CandidateScan.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VORDA_HAVE_AVX2_SCAN 1
#endif

namespace {

// 16 bytes at a time in the compiler's generic vectors: SSE2 on x86-64,
// NEON on ARM, plain code elsewhere.
using TBytes16 = unsigned char __attribute__((vector_size(16)));

TBytes16 Load16(const unsigned char* p) {
    TBytes16 v;
    // Copying the bytes allows any alignment of `p`; all 16 must be readable.
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A lane-wise comparison's result (0 or -1 per lane) as bytes.
template <typename TMask>
TBytes16 Bytes16(TMask mask) {
    return (TBytes16)mask;
}

bool Any16(TBytes16 m) {
    std::uint64_t words[2];
    std::memcpy(words, &m, sizeof words);
    return (words[0] | words[1]) != 0;
}

TBytes16 Skippable16(TBytes16 b, bool greek) {
    TBytes16 s = Bytes16((b == '-') | (b == '[') | (b == ']'));
    // One unsigned comparison tests both ends of the range, as bytes below 0xC0 wrap to large
    // values: 0xC5 gives 0x05 and passes, 'A' (0x41) gives 0x81 and fails.
    if (greek) s |= Bytes16(TBytes16(b - 0xC0) <= 0x1C);
    return s;
}

#ifdef VORDA_HAVE_AVX2_SCAN

// The skippable bytes: '-', '[', ']' and a range given by its first byte
// and width (for Greek the diacritic codes; otherwise '-' again).
struct TSkippable32 {
    __m256i RangeFirst;
    __m256i RangeWidth;
};

__attribute__((target("avx2"))) inline TSkippable32 SkippableBytes32(bool greek) {
    return {_mm256_set1_epi8(static_cast<char>(greek ? 0xC0 : '-')),
            _mm256_set1_epi8(static_cast<char>(greek ? 0xDC - 0xC0 : 0))};
}

__attribute__((target("avx2"))) inline __m256i Skippable32(__m256i b, const TSkippable32& set) {
    // b - first <= width, unsigned: the minimum with the width leaves it as it is.
    const __m256i offset = _mm256_sub_epi8(b, set.RangeFirst);
    // With the Greek width 0x1C, byte 0xDC has offset 0x1C and the minimum keeps it, so it
    // matches; 0xDD has offset 0x1D, the minimum is 0x1C, and it does not.
    return _mm256_or_si256(
        _mm256_or_si256(_mm256_cmpeq_epi8(b, _mm256_set1_epi8('-')),
                        _mm256_cmpeq_epi8(b, _mm256_set1_epi8('['))),
        _mm256_or_si256(_mm256_cmpeq_epi8(b, _mm256_set1_epi8(']')),
                        _mm256_cmpeq_epi8(_mm256_min_epu8(offset, set.RangeWidth), offset)));
}

__attribute__((target("avx2"))) inline __m256i Folded32(const unsigned char* p) {
    return _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)),
                           _mm256_set1_epi8(0x20));
}

// The target attribute lets this one function use AVX2 without enabling it for the whole build, so
// it may be called only after the processor check in CandidateScanAvx2.
__attribute__((target("avx2"))) const unsigned char* ScanCandidatesAvx2(
    const TCandidatePattern& pattern, const unsigned char* from, const unsigned char* end,
    const unsigned char* readEnd) {
    const __m256i first = _mm256_set1_epi8(static_cast<char>(pattern.First));
    const __m256i second = _mm256_set1_epi8(static_cast<char>(pattern.Second));
    const __m256i fold = _mm256_set1_epi8(0x20);
    const TSkippable32 skippable = SkippableBytes32(pattern.Greek);
    // 32 lanes, and the two bytes after them for the pair. The pair is
    // tested whole, without a branch on the first letter: a letter of a few
    // per cent is in a third of all 32-byte blocks, a branch the processor
    // cannot foresee.
    while (from < end && readEnd - from >= 34) {
        const __m256i first0 = _mm256_cmpeq_epi8(Folded32(from), first);
        __m256i hits = first0;
        if (pattern.Pair) {
            const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 1));
            const __m256i b2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 2));
            const __m256i second1 = _mm256_cmpeq_epi8(_mm256_or_si256(b1, fold), second);
            const __m256i second2 = _mm256_cmpeq_epi8(_mm256_or_si256(b2, fold), second);
            // Either the second letter is next, or the next byte is skippable and the one after it
            // is the second letter or skippable too. For 'a' then 'b', "a-b" passes by the second
            // letter at +2 and "a[]" by two skippable bytes.
            const __m256i follows = _mm256_or_si256(
                second1, _mm256_and_si256(Skippable32(b1, skippable),
                                          _mm256_or_si256(second2, Skippable32(b2, skippable))));
            hits = _mm256_and_si256(first0, follows);
        }
        // Bit i of the mask stands for lane i, so the lowest set bit is the earliest position. The
        // zero test must come first, because __builtin_ctz(0) is undefined.
        if (const auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(hits)); mask != 0) {
            const unsigned char* found = from + __builtin_ctz(mask);
            // A block may reach past `end`. If even its earliest hit lies there, no candidate
            // stands before `end`.
            return found < end ? found : end;
        }
        from += 32;
    }
    // The last step may have carried `from` past `end`; the bytewise loop then does not run and
    // returns `end`.
    return ScanCandidatesBytewise(pattern, from, end, readEnd);
}

#endif

}  // namespace

const unsigned char* ScanCandidatesBytewise(const TCandidatePattern& pattern,
                                            const unsigned char* from, const unsigned char* end,
                                            const unsigned char* readEnd) {
    for (; from < end; ++from) {
        // Only the text byte is folded here, so a pattern letter without the 0x20 bit would never
        // match.
        if ((*from | 0x20) != pattern.First) continue;
        if (!pattern.Pair) return from;
        const unsigned char* p = from;
        for (int skipped = 0;; ++skipped) {
            ++p;
            // A pair cut off by `readEnd` is rejected, even after one skippable byte: "a-" at the
            // very end is no candidate.
            if (p >= readEnd) break;
            if ((*p | 0x20) == pattern.Second) return from;
            if (!TPrefilterScript{pattern.Greek}.Skippable(*p)) break;
            // In "a[]", '[' is passed with `skipped` at 0 and ']' arrives with it at 1, which
            // accepts the position.
            if (skipped == 1) return from;  // two skippable bytes: anything may follow
        }
    }
    return end;
}

const unsigned char* ScanCandidatesVector(const TCandidatePattern& pattern,
                                          const unsigned char* from, const unsigned char* end,
                                          const unsigned char* readEnd) {
    constexpr std::size_t kLanes = sizeof(TBytes16);
    // The load at `from + 2` reaches byte `from + 17`, hence 18 readable bytes for 16 lanes.
    while (from < end && static_cast<std::size_t>(readEnd - from) >= kLanes + 2) {
        TBytes16 hits = Bytes16((Load16(from) | 0x20) == pattern.First);
        // Without a first letter in the block, the two extra loads and the pair test are skipped.
        if (pattern.Pair && Any16(hits)) {
            const TBytes16 b1 = Load16(from + 1);
            const TBytes16 b2 = Load16(from + 2);
            const TBytes16 second1 = Bytes16((b1 | 0x20) == pattern.Second);
            const TBytes16 second2 = Bytes16((b2 | 0x20) == pattern.Second);
            hits &= second1 |
                    (Skippable16(b1, pattern.Greek) & (second2 | Skippable16(b2, pattern.Greek)));
        }
        if (Any16(hits)) {
            for (std::size_t lane = 0; lane < kLanes; ++lane) {
                if (hits[lane] != 0) return from + lane < end ? from + lane : end;
            }
        }
        from += kLanes;
    }
    return ScanCandidatesBytewise(pattern, from, end, readEnd);
}

TCandidateScan CandidateScanAvx2() {
#ifdef VORDA_HAVE_AVX2_SCAN
    if (__builtin_cpu_supports("avx2")) return &ScanCandidatesAvx2;
#endif
    return nullptr;
}

TCandidateScan BestCandidateScan() {
    // The choice is made on the first call and kept; initialisation of a local static is
    // thread-safe.
    static const TCandidateScan best = [] {
        const TCandidateScan avx2 = CandidateScanAvx2();
        return avx2 != nullptr ? avx2 : &ScanCandidatesVector;
    }();
    return best;
}
