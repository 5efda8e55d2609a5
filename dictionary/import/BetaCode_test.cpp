#include "dictionary/import/BetaCode.h"

#include <gtest/gtest.h>

namespace {

TEST(BetaCode, WordsBecomePolytonicGreekInNfc) {
    const struct {
        const char* beta;
        const char* greek;
    } cases[] = {
        {"lo/gos", "λόγος"},
        {"a)nh/r", "ἀνήρ"},
        {"*)aqh=nai", "Ἀθῆναι"},
        {"qeo/s", "θεός"},
        {"w)|dh/", "ᾠδή"},
        {"a^", "ᾰ"},
        {"i_", "ῑ"},
        {"*(/ektwr", "Ἕκτωρ"},
        {"pai=s", "παῖς"},
        {"h(", "ἡ"},
        {"r(h/twr", "ῥήτωρ"},
        {"xi/lioi", "χίλιοι"},
        {"fu/lac", "φύλαξ"},
        {"yuxh/", "ψυχή"},
        {"zw|=on", "ζῷον"},      // marks in any order: iota subscript last
        {"*)/ai+dos", "Ἄϊδος"},  // diaeresis on a later vowel
        {"prwi+/", "πρωΐ"},      // diaeresis before the accent
        {"*w|", "ῼ"},            // capital with prosgegrammeni
        {"vanac", "ϝαναξ"},      // digamma
        {"*vanac", "Ϝαναξ"},
        {"LO/GOS", "λόγος"},  // upper-case input as lower case
        {"*LO/GOS", "Λόγος"},
        {"*a)/", "Ἄ"},  // marks after a capital letter too
    };
    for (const auto& c : cases) EXPECT_EQ(BetaCodeToUnicode(c.beta), c.greek) << c.beta;
}

TEST(BetaCode, SigmaIsFinalAtTheEndOfAWordUnlessWrittenOut) {
    const struct {
        const char* beta;
        const char* greek;
    } cases[] = {
        {"qeo\\s kai\\ a)/nqrwpos", "θεὸς καὶ ἄνθρωπος"},
        {"sofo/s,", "σοφός,"},
        {"sofo/s.", "σοφός."},
        {"ei)s*)aqh/nas", "εἰσἈθήνας"},  // a capital goes on with the word
        {"*s", "Σ"},
        {"s1", "σ"},
        {"s2a", "ςα"},
        {"s3", "ϲ"},
        {"*s3", "Ϲ"},
        {"*s2", "Σ"},  // no capital final sigma
        {"ss", "σς"},
    };
    for (const auto& c : cases) EXPECT_EQ(BetaCodeToUnicode(c.beta), c.greek) << c.beta;
}

TEST(BetaCode, PunctuationAndOtherCharacters) {
    const struct {
        const char* beta;
        const char* greek;
    } cases[] = {
        {"e)/fh:", "ἔφη\u00B7"},  // ano teleia, U+0387 in NFC
        {"ti/;", "τί;"},
        {"a)ll'", "ἀλλ\u2019"},
        {"a#", "α\u02B9"},  // numeral sign, U+0374 in NFC
        {"meta-", "μετα-"},
        {"[a] 12, b.", "[α] 12, β."},
        {"λόγος j", "λόγος j"},  // UTF-8 and letters Beta Code has not
        {"", ""},
        {"*", "*"},  // a capital sign with no letter
        {"*)", "*)"},
        {") a", ") α"},  // a mark with no letter before it
    };
    for (const auto& c : cases) EXPECT_EQ(BetaCodeToUnicode(c.beta), c.greek) << c.beta;
}

TEST(BetaCode, LengthMarksJoinTheLetterAndAccentsStayCombining) {
    // Unicode has ᾱ and ᾰ but no letter with a length mark and an accent:
    // NFC joins the length mark and leaves the rest after it, in the order
    // the marks are drawn from the letter outwards.
    const struct {
        const char* beta;
        const char* greek;
    } cases[] = {
        {"a_/", "\u1FB1\u0301"},        {"a/_", "\u1FB1\u0301"},
        {"a)_", "\u1FB1\u0313"},        {"u^)/", "\u1FE0\u0313\u0301"},
        {"a_|", "\u1FB1\u0345"},        {"h_", "\u03B7\u0304"},  // no η with macron: the mark stays
        {"h_/|", "\u1FC3\u0304\u0301"},  // ῃ: the iota subscript is of another class
    };
    for (const auto& c : cases) EXPECT_EQ(BetaCodeToUnicode(c.beta), c.greek) << c.beta;
}

}  // namespace
