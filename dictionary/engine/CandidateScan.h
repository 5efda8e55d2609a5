#pragma once
// The byte sweep under the search prefilter: the first position where a
// letter (folded by setting the 0x20 bit) stands, followed by a second one,
// or by one or two skippable bytes ('-', '[', ']' and, for Greek, the
// diacritic codes 0xC0-0xDC) and then the second one or anything.
//
// Three versions give the same answers: AVX2 where the processor has it,
// 16-byte vectors (SSE2, NEON) elsewhere, and byte by byte for the ends of
// the range and as the reference the others are tested against.

// How the prefilter of one script reads bytes.
struct TPrefilterScript {
    bool Greek = false;

    // Sets the 0x20 bit, so that capitals ('A'-'Z', 0xC0-0xDF) meet their
    // small letters; no byte outside the letters meets a letter so.
    static unsigned char Fold(unsigned char b) { return b | 0x20; }
    // Bytes a word is read across without their taking part in it.
    bool Skippable(unsigned char b) const {
        return b == '-' || b == '[' || b == ']' || (Greek && b >= 0xC0 && b <= 0xDC);
    }
    // Bytes that belong to a word as the exact matcher reads it.
    bool InWord(unsigned char b) const {
        if (b == '-' || b == '[' || b == ']') return true;
        if (Greek)
            return (b >= 'A' && b <= 'Y') || (b >= 'a' && b <= 'z') || (b >= 0xC0 && b <= 0xDC);
        return b >= 0xC0;
    }
};

struct TCandidatePattern {
    unsigned char First = 0;   // folded
    unsigned char Second = 0;  // folded; read only when Pair
    bool Pair = false;
    bool Greek = false;  // the diacritic codes are skippable
};

// The first candidate in [from, end), or `end`. Bytes up to `readEnd`
// (at least `end`) are read to test a pair beginning before `end`.
using TCandidateScan = const unsigned char* (*)(const TCandidatePattern& pattern,
                                                const unsigned char* from, const unsigned char* end,
                                                const unsigned char* readEnd);

const unsigned char* ScanCandidatesBytewise(const TCandidatePattern& pattern,
                                            const unsigned char* from, const unsigned char* end,
                                            const unsigned char* readEnd);
const unsigned char* ScanCandidatesVector(const TCandidatePattern& pattern,
                                          const unsigned char* from, const unsigned char* end,
                                          const unsigned char* readEnd);
// Null where the build or the processor has no AVX2.
TCandidateScan CandidateScanAvx2();

// The fastest version this processor runs.
TCandidateScan BestCandidateScan();
