#include "dictionary/text/UnitVorda000Greek.h"

#include <gtest/gtest.h>

namespace {

std::string B(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
}

TEST(GreekGlyphs, Cases) {
    const struct {
        int prefix;
        char letter;
        std::string glyphs;
    } cases[] = {
        {0, 'a', "a"},
        {0, 'c', "g"},  // gamma sits on the g key
        {0, 'r', "~"},
        {0, 'z', "`"},  // final sigma, elision mark
        {0, ' ', " "},
        {0xC2, 'e', "e"},  // epsilon takes no circumflex
        {0xC9, 'e', "e"},
        {0xC0, 'e', "1"},
        {0xC4, 'Q', B({0x7B, 0x52})},  // capital rho with rough breathing
        {0xC0, 'A', "A"},              // an acute on a capital is dropped
        {0xC3, 'A', B({0x7D, 0x41})},
        {0xCA, 'Y', B({0x22, 0x57})},
        {0xC4, 'q', "@"},
        {0xC0, 'q', "r"},  // rho takes only the rough breathing
        {0xCE, 'a', B({0xC9})},
        {0xD4, 'a', B({0xCE})},  // shares the glyph of 0xD3
        {0xDC, 'u', B({0xB8})},
        {0xDC, 'i', B({0xFF})},
        {0xCD, 'i', "i"},  // iota takes no iota subscript: bare glyph
        {0xD9, 'a', "a"},  // alpha accepts up to 0xD8 only
        {0xC0, 'b', "b"},  // consonants ignore the prefix
        {0, 'R', ""},
        {0, 'Z', ""},
        {0, '1', ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GreekGlyphs(static_cast<unsigned char>(c.prefix), c.letter), c.glyphs)
            << std::hex << c.prefix << " " << c.letter;
    }
}

TEST(GreekDisplayText, DropsQuantityMarksAndEditorialSigns) {
    EXPECT_EQ(GreekDisplayText(B({0xCB, 'a', 0xC4, 'q'})), B({0x61, 0x40}));
    EXPECT_EQ(GreekDisplayText("ab-[c]_d"), "abg d");
    // A later prefix replaces an earlier; '_' clears a pending one.
    EXPECT_EQ(GreekDisplayText(B({0xC3, 0xC0, 'a'})), "=");
    EXPECT_EQ(GreekDisplayText(B({0xC0, '_', 'a'})), " a");
    EXPECT_EQ(GreekDisplayText("kocor"), "logo~");  // λογος
}

// Every form the layout draws with a glyph of its own reads back to itself;
// the three shared glyphs read back to the first form listed.
TEST(GlyphToGreek, InvertsTheWholeLayout) {
    int forms = 0;
    for (int letter = 'a'; letter <= 'z'; ++letter) {
        for (int prefix = 0xBF; prefix <= 0xDC; ++prefix) {
            const unsigned char p = prefix == 0xBF ? 0 : static_cast<unsigned char>(prefix);
            const std::string glyph = GreekGlyphs(p, static_cast<unsigned char>(letter));
            ASSERT_EQ(glyph.size(), 1u);
            const std::string bare(1, static_cast<char>(letter));
            if (p != 0 && glyph == GreekGlyphs(0, static_cast<unsigned char>(letter))) continue;
            std::string expected =
                p == 0 ? bare : std::string{static_cast<char>(p), static_cast<char>(letter)};
            if (p == dcSmoothGraveIota) expected[0] = static_cast<char>(dcSmoothAcuteIota);
            if (p == dcRoughGraveIota) expected[0] = static_cast<char>(dcRoughAcuteIota);
            if (p == dcDiaeresisCircumflex && letter == 'u')
                expected[0] = static_cast<char>(dcDiaeresis);
            EXPECT_EQ(GlyphToGreek(static_cast<unsigned char>(glyph[0])), expected)
                << std::hex << prefix << " " << char(letter);
            ++forms;
        }
    }
    EXPECT_EQ(forms, 26 + 122);  // the bare letters and the vowel cells of their own
    for (int capital = 'A'; capital <= 'Y'; ++capital) {
        if (capital == 'R') continue;
        const std::string glyph = GreekGlyphs(0, static_cast<unsigned char>(capital));
        EXPECT_EQ(GlyphToGreek(static_cast<unsigned char>(glyph[0])),
                  std::string(1, char(capital)));
    }
}

TEST(GlyphToGreek, SpecialCodes) {
    EXPECT_EQ(GlyphToGreek(0xCE), B({0xD3, 'a'}));
    EXPECT_EQ(GlyphToGreek(0x4A), B({0xC1, 'i'}));  // lower-case, not a capital
    EXPECT_EQ(GlyphToGreek(0x56), B({0xC1, 'u'}));
    EXPECT_EQ(GlyphToGreek(0x60), "z");
    EXPECT_EQ(GlyphToGreek(0x7E), "r");
    EXPECT_EQ(GlyphToGreek(0x40), B({0xC4, 'q'}));
    for (int code : {0x20, 0x2C, 0x2E, 0x22, 0x25, 0x26, 0x27, 0x7B, 0x7D, 0xB6, 0x00}) {
        EXPECT_EQ(GlyphToGreek(static_cast<unsigned char>(code)), "") << std::hex << code;
    }
}

// "(" and ")" after a vowel add the breathing to what the vowel carries.
TEST(GlyphWithBreathing, AddsTheBreathingToTheVowelsMarks) {
    const struct {
        unsigned char Glyph;
        bool Rough;
        unsigned char Expected;
    } cases[] = {
        {'a', false, '#'},   {'a', true, 0xC1},  // ἀ ἁ
        {'=', false, 0xC2},  {'=', true, 0xC4},  // ἄ ἅ
        {'1', false, 0xA1},                      // ἔ
        {'_', false, 0xFA},                      // ἶ, as in οἶ
        {'^', true, 0xEC},                       // ὧ
        {0xC0, false, 0xC6},                     // ἆ from ᾶ
        {'0', true, 0xF1},                       // ᾡ from ῳ
        {'r', true, '@'},    {'r', false, 0},    // ῥ, and no smooth rho
        {'b', false, 0},     {'#', true, 0},     // no vowel, a breathing already
        {'3', true, 0xA9},                       // ὅ
        {'2', false, 0xA2},                      // ἒ
        {'A', false, 0},                         // capitals take the marks before them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Glyph));
        EXPECT_EQ(GlyphWithBreathing(c.Glyph, c.Rough), c.Expected);
    }
}

TEST(CapitalMarkToGreek, Cases) {
    const struct {
        int mark;
        char capital;
        std::string form;
    } cases[] = {
        {0x7D, 'A', B({0xC3, 'A'})},
        {0x7B, 'H', B({0xC4, 'G'})},
        {0x26, 'I', B({0xC5, 'I'})},
        {0x25, 'W', B({0xC7, 'Y'})},
        {0x27, 'U', B({0xC9, 'U'})},
        {0x22, 'A', B({0xCA, 'A'})},
        {0x7D, 'E', B({0xC3, 'E'})},
        {0x27, 'E', "E"},
        {0x22, 'O', "O"},
        {0x7B, 'R', B({0xC4, 'Q'})},
        {0x7D, 'R', "Q"},
        {0x7B, 'B', ""},
        {0x41, 'A', ""},  // not a mark
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CapitalMarkToGreek(static_cast<unsigned char>(c.mark), c.capital), c.form)
            << std::hex << c.mark << " " << c.capital;
    }
}

TEST(GlyphTextToGreek, TypedTextBecomesInternalGreek) {
    const struct {
        std::string typed;
        std::string internal;
    } cases[] = {
        {"logo~", "kocor"},
        {"anqrwpo~", "amhqypor"},  // ν θ ρ ω sit on n q r w
        {B({0x7D, 0x41}), B({0xC3, 'A'})},
        {B({0x27, 0x45}), "E"},
        {B({0x7B, 0x42}), ""},
        {B({0x7B}), ""},                     // a mark at the very end
        {"a b!(a)*-?[d]", "a b!(a)*-?[d]"},  // copied as they are
        {"a,b.", "ab"},                      // codes without a letter vanish
        {"1", B({0xC0, 'e'})},               // digits are accented vowels in this font
    };
    for (const auto& c : cases) EXPECT_EQ(GlyphTextToGreek(c.typed), c.internal) << c.typed;
}

}  // namespace
