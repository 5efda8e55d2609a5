#include "dictionary/engine/CandidateScan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Bytes drawn mostly from a few letters (both cases) and the skippable
// bytes, so that pairs, runs of skips and near misses are frequent.
std::string RandomText(std::mt19937& random, std::size_t size) {
    static const std::string kBytes = std::string("abAB-[] xz\x01") + "\xC0\xC5\xDC\xDD\xE0\xE1";
    std::string text(size, ' ');
    for (char& c : text) c = kBytes[random() % kBytes.size()];
    return text;
}

// Every candidate from `from` on, as the scan walks them.
std::vector<std::size_t> AllCandidates(TCandidateScan scan, const TCandidatePattern& pattern,
                                       const std::string& text, std::size_t from, std::size_t end,
                                       std::size_t readEnd) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::vector<std::size_t> found;
    for (const unsigned char* p = bytes + from;
         (p = scan(pattern, p, bytes + end, bytes + readEnd)) != bytes + end; ++p)
        found.push_back(static_cast<std::size_t>(p - bytes));
    return found;
}

// The vector versions against the byte-by-byte one on random texts,
// patterns and ranges (range ends inside the vectors' lanes included).
void CompareWithBytewise(TCandidateScan scan) {
    std::mt19937 random(2026);
    const unsigned char letters[] = {'a', 'b', 'x', 0xE0, 0xE1, 0xFD};
    for (int round = 0; round < 3000; ++round) {
        const std::string text = RandomText(random, 1 + random() % 300);
        TCandidatePattern pattern;
        pattern.First = letters[random() % sizeof letters];
        pattern.Second = letters[random() % sizeof letters];
        pattern.Pair = random() % 4 != 0;
        pattern.Greek = random() % 2 == 0;
        const std::size_t readEnd = text.size() - random() % std::min<std::size_t>(text.size(), 3);
        const std::size_t end = readEnd - random() % (readEnd + 1) / 4;
        const std::size_t from = random() % (end + 1);
        ASSERT_EQ(AllCandidates(scan, pattern, text, from, end, readEnd),
                  AllCandidates(&ScanCandidatesBytewise, pattern, text, from, end, readEnd))
            << "round " << round;
    }
}

TEST(CandidateScan, BytewiseFindsPairsAcrossUpToTwoSkippableBytes) {
    struct TCase {
        const char* Text;
        bool Greek;
        int Found;  // -1: none
    };
    // The pattern: 'a' then 'b'.
    const TCase cases[] = {
        {"xxab", false, 2},
        {"xxAB", false, 2},   // capitals meet small letters
        {"xa-b", false, 1},   // one skippable byte
        {"xa[]b", false, 1},  // two
        {"xa[]", false, 1},   // two, then anything
        {"xa\xC0"
         "b",
         true, 1},  // a diacritic code in Greek
        {"xa\xC0"
         "b",
         false, -1},  // but not in Russian
        {"xa\xDD"
         "b",
         true, -1},           // past the diacritic codes
        {"xa b", false, -1},  // a space ends the word
        {"xa", false, -1},    // no second byte to read
    };
    for (const TCase& c : cases) {
        const std::string text = c.Text;
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        const TCandidatePattern pattern{'a', 'b', true, c.Greek};
        const unsigned char* found =
            ScanCandidatesBytewise(pattern, bytes, bytes + text.size(), bytes + text.size());
        EXPECT_EQ(found == bytes + text.size() ? -1 : found - bytes, c.Found) << c.Text;
    }
}

TEST(CandidateScan, SixteenByteVectorsAgreeWithBytewise) {
    CompareWithBytewise(&ScanCandidatesVector);
}

TEST(CandidateScan, Avx2AgreesWithBytewise) {
    const TCandidateScan avx2 = CandidateScanAvx2();
    if (avx2 == nullptr) GTEST_SKIP() << "this processor has no AVX2";
    CompareWithBytewise(avx2);
}

}  // namespace
