/*
 * Checks the conversion between Unicode Greek and the internal letter form, in which accents,
 * breathings and the like are one prefix byte before the letter's own byte. Single letters go both
 * ways through GreekLetterToUnicode and ReadGreekLetter, whole words through UnicodeToGreek and
 * GreekToUnicode. Input with no internal form is covered too: the strict reader refuses it with a
 * status or an offset, while ReadNearestGreekLetter drops marks and tells the caller that it did.
 */
#include "dictionary/text/GreekUnicode.h"

#include <gtest/gtest.h>

#include "dictionary/text/UnitVorda000Markup.h"

namespace {

// A failed conversion is reported with its byte offset but does not end the test; the caller's
// comparison still runs on what was written.
std::string Greek(std::string_view utf8) {
    std::string internal;
    std::size_t offset = 0;
    EXPECT_TRUE(UnicodeToGreek(utf8, internal, offset)) << utf8 << " fails at " << offset;
    return internal;
}

// Every internal form reads back to itself from its Unicode form.
TEST(GreekUnicode, EveryLetterWithEveryPrefixRoundTrips) {
    // Capital R is left out because it has no Unicode form: NfcOutput expects an empty string for
    // it. The apostrophe z is tried without a prefix only.
    const std::string letters = "abcdefghijklmnopqrstuvwxyABCDEFGHIJKLMNOPQSTUVWXYz";
    int forms = 0;
    for (const char letter : letters) {
        // 0xBF is a marker for "no prefix" and becomes 0 below, so a letter gets 30 forms: the
        // bare one and 0xC0 to 0xDC.
        for (int prefix = 0xBF; prefix <= 0xDC; ++prefix) {
            const unsigned char p = prefix == 0xBF ? 0 : static_cast<unsigned char>(prefix);
            if (letter == 'z' && p != 0) continue;
            const std::string unicode = GreekLetterToUnicode(p, static_cast<unsigned char>(letter));
            ASSERT_FALSE(unicode.empty());
            const TGreekLetter back = ReadGreekLetter(unicode, 0);
            ASSERT_EQ(back.Status, TGreekRead::Letter) << std::hex << prefix << letter;
            EXPECT_EQ(back.Length, unicode.size());
            const std::string expected =
                p == 0 ? std::string(1, letter) : std::string{static_cast<char>(p), letter};
            EXPECT_EQ(back.Internal, expected) << std::hex << prefix << letter;
            ++forms;
        }
    }
    // 25 small and 24 capital letters with 30 forms each, plus the lone z, make 1471. The count
    // catches a loop that skips forms without failing.
    EXPECT_EQ(forms, 49 * 30 + 1);
}

TEST(GreekUnicode, WordsInNfcAndNfd) {
    const struct {
        const char* unicode;
        // Where the letter after a prefix is also a hex digit, the literal is split: in "\xC5a"
        // the a would be read as part of the escape.
        std::string internal;
    } cases[] = {
        {"λόγος", "k\xC0ocor"},
        {"λο\xCC\x81γος", "k\xC0ocor"},     // NFD acute
        {"λ\xE1\xBD\xB9γος", "k\xC0ocor"},  // omicron with oxia, not tonos
        {"ἄνθρωπος",
         "\xC5"
         "amhqypor"},
        {"α\xCC\x93\xCC\x81νθρωπος",
         "\xC5"
         "amhqypor"},
        {"Ἀθῆναι",
         "\xC3"
         "Ah\xC2gmai"},
        {"ᾳ ῷ ΐ ᾱ ᾰ ῥ",
         "\xCD"
         "a \xD0y \xDAi \xCB"
         "a \xCC"
         "a \xC4q"},
        {"ᾌ",
         "\xD3"
         "A"},
        {"δ’", "dz"},
        {"δ'", "dz"},
        {"ε͂",
         "\xC2"
         "e"},  // no precomposed form, still a prefix
    };
    for (const auto& c : cases) EXPECT_EQ(Greek(c.unicode), c.internal) << c.unicode;
}

TEST(GreekUnicode, NfcOutput) {
    EXPECT_EQ(GreekLetterToUnicode(dcAcute, 'o'), "ό");  // U+03CC, the NFC form
    EXPECT_EQ(GreekLetterToUnicode(dcSmoothAcuteIota, 'A'), "ᾌ");
    EXPECT_EQ(GreekLetterToUnicode(0, 'r'), "ς");
    EXPECT_EQ(GreekLetterToUnicode(0, 'z'), "’");
    EXPECT_EQ(GreekLetterToUnicode(0, 'R'), "");
    // The leading 0x80 and the final prefix with no letter after it leave nothing in the output;
    // square brackets come out round and the underscore as a blank.
    EXPECT_EQ(GreekToUnicode("\x80\xC3"
                             "Ab-[c]_d\xC0"),
              "Ἀβ-(γ) δ");
    EXPECT_EQ(GreekToUnicode("k\xC0ocor"), "λόγος");
}

TEST(GreekUnicode, LettersWithoutAnInternalFormAreReported) {
    EXPECT_EQ(ReadGreekLetter("ᾱ\xCC\x81", 0).Status,
              TGreekRead::NoInternalForm);  // macron and acute
    EXPECT_EQ(ReadGreekLetter("α\xCC\x93\xCC\x94", 0).Status, TGreekRead::NoInternalForm);
    EXPECT_EQ(ReadGreekLetter("ϝ", 0).Status, TGreekRead::NotGreek);  // digamma
    EXPECT_EQ(ReadGreekLetter("a", 0).Status, TGreekRead::NotGreek);
    EXPECT_EQ(ReadGreekLetter("ж", 0).Status, TGreekRead::NotGreek);
    std::string internal;
    std::size_t offset = 0;
    EXPECT_FALSE(UnicodeToGreek("λόγοςx", internal, offset));
    // The offset counts UTF-8 bytes, not letters, and points at the x that stopped the conversion.
    EXPECT_EQ(offset, std::string("λόγος").size());
}

TEST(GreekUnicode, TheNearestLetterLosesTheLeastNeededMarks) {
    const struct {
        const char* unicode;
        std::string internal;
        bool reduced;
    } cases[] = {
        {"ά",
         "\xC0"
         "a",
         false},  // monotonic tonos is the acute
        {"ᾱ\xCC\x81",
         "\xC0"
         "a",
         true},  // macron and acute: the accent stays
        {"ᾰ\xCC\x80",
         "\xC1"
         "a",
         true},  // breve and grave
        {"α\xCC\x93\xCC\x94",
         "\xC3"
         "a",
         true},                    // both breathings: the smooth one stays
        {"ω\xCC\x83", "y", true},  // a mark no Greek letter takes
        {"ᾱ",
         "\xCB"
         "a",
         false},
    };
    for (const auto& c : cases) {
        bool reduced = false;
        const TGreekLetter letter = ReadNearestGreekLetter(c.unicode, 0, reduced);
        EXPECT_EQ(letter.Status, TGreekRead::Letter) << c.unicode;
        EXPECT_EQ(letter.Internal, c.internal) << c.unicode;
        // The length takes in the dropped marks as well, so a caller that advances by it does not
        // meet them again as stray characters.
        EXPECT_EQ(letter.Length, std::string(c.unicode).size()) << c.unicode;
        EXPECT_EQ(reduced, c.reduced) << c.unicode;
    }
}

}  // namespace
