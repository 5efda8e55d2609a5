/*
 * Pins down the byte-level rules of the article markup: byte classes, punctuation spacing, word
 * limits, the reading state, escapes and the initials of a headword. Most tests walk a table of
 * inputs and expected results, so a new case is a new row. The meaning-level test differs in that
 * one TReadingState passes through all its rows, which makes their order part of the test.
 */
#include "dictionary/text/UnitVorda000Markup.h"

#include <gtest/gtest.h>

namespace {

// Both ends of each range are listed, with the single invalid codes 0x24, 0x26 and 0x40 that
// interrupt them, so a limit moved by one fails here.
TEST(ByteClass, BoundariesOfEveryClass) {
    const struct {
        // Held as an int so that a failing case prints its hexadecimal number and not a raw
        // character.
        int byte;
        TByteClass cls;
    } cases[] = {
        {0x00, TByteClass::Invalid},     {0x02, TByteClass::Invalid},
        {0x03, TByteClass::Control},     {0x15, TByteClass::Control},
        {0x16, TByteClass::Invalid},     {0x1E, TByteClass::Invalid},
        {0x1F, TByteClass::Control},     {0x20, TByteClass::Punctuation},
        {0x24, TByteClass::Invalid},     {0x26, TByteClass::Invalid},
        {0x30, TByteClass::Punctuation}, {0x3F, TByteClass::Punctuation},
        {0x40, TByteClass::Invalid},     {0x41, TByteClass::Letter},
        {0x5A, TByteClass::Letter},      {0x5B, TByteClass::Punctuation},
        {0x5C, TByteClass::Invalid},     {0x60, TByteClass::Invalid},
        {0x61, TByteClass::Letter},      {0x7A, TByteClass::Letter},
        {0x7B, TByteClass::Invalid},     {0x7F, TByteClass::Invalid},
        {0x80, TByteClass::Escape},      {0x92, TByteClass::Escape},
        {0x93, TByteClass::Invalid},     {0xBF, TByteClass::Invalid},
        {0xC0, TByteClass::Letter},      {0xFF, TByteClass::Letter},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ByteClassOf(static_cast<unsigned char>(c.byte)), c.cls) << std::hex << c.byte;
    }
}

TEST(Punctuation, ShownFormsAndSpacing) {
    // `shown` differs from `byte` for five codes: the two quotes, '#', '<' and '>'. The default
    // branch for unlisted bytes is not covered.
    const struct {
        char byte;
        char shown;
        bool spaceBefore, spaceAfter;
    } cases[] = {
        // The whole table of punctuation codes.
        {' ', ' ', false, false},   {'!', '!', false, true}, {'"', '[', true, false},
        {'#', '\x85', true, true},  {'%', '%', false, true}, {'\'', ']', false, true},
        {'(', '(', true, false},    {')', ')', false, true}, {'*', '*', true, false},
        {'+', '+', true, true},     {',', ',', false, true}, {'.', '.', false, true},
        {'/', '/', false, false},   {':', ':', false, true}, {';', ';', false, true},
        {'<', '\xAB', true, false}, {'=', '=', true, true},  {'>', '\xBB', false, true},
        {'?', '?', false, true},
    };
    for (const auto& c : cases) {
        const TPunctuation p = PunctuationOf(static_cast<unsigned char>(c.byte));
        EXPECT_EQ(p.Shown, c.shown) << c.byte;
        EXPECT_EQ(p.SpaceBefore, c.spaceBefore) << c.byte;
        EXPECT_EQ(p.SpaceAfter, c.spaceAfter) << c.byte;
    }
}

TEST(Words, StartAndContinuation) {
    // The type of the list is spelled out because it mixes char literals with unsigned char
    // values, from which no common type could be deduced.
    for (unsigned char b :
         std::initializer_list<unsigned char>{'a', 'Z', '5', '-', '[', mkMarker, 0xC0}) {
        EXPECT_TRUE(IsWordStart(b)) << int(b);
    }
    // '.', ']' and '_' may continue a word, as the next loop shows, but may not start one.
    for (unsigned char b : {'.', ']', '_', ' ', ','}) EXPECT_FALSE(IsWordStart(b)) << int(b);
    for (unsigned char b : {'.', ']', '_', '~', '5', '-'}) EXPECT_TRUE(IsWordByte(b)) << int(b);
    // 0x85 is an escape code, so an escape ends a word even with no space between them.
    for (unsigned char b : std::initializer_list<unsigned char>{' ', ',', '(', 0x85})
        EXPECT_FALSE(IsWordByte(b)) << int(b);
    // A full stop ends a word of a Symbol run, though IsWordByte accepts it elsewhere.
    EXPECT_FALSE(IsSymbolLetter('.'));
    EXPECT_TRUE(IsSymbolLetter(0xF5));
}

TEST(ReadingState, StartsAsAnArticleHeadword) {
    TReadingState s;
    EXPECT_EQ(s.Language, TRunLanguage::Greek);
    EXPECT_EQ(s.Style, TTextStyle::Bold);
    EXPECT_EQ(s.Level, 0);
    // The counter is 0 before any meaning, so the first mkMeaning numbers its paragraph 1.
    EXPECT_EQ(s.Counter(), 0);
    // False tells the caller that no numbered paragraph begins; only the style or the language has
    // changed.
    EXPECT_FALSE(s.Apply(mkItalic));
    EXPECT_FALSE(s.Apply(mkLatin));
    EXPECT_EQ(s.Style, TTextStyle::Italic);
    EXPECT_EQ(s.Language, TRunLanguage::Latin);
}

TEST(ReadingState, MeaningLevelsAndCounters) {
    // Each step: code applied, then the expected level and current counter.
    const struct {
        unsigned char code;
        int level;
        int counter;
    } steps[] = {
        {mkMeaning, 0, 1},
        {mkMeaning, 0, 2},
        {mkMeaningDown, 1, 1},
        {mkMeaning, 1, 2},
        {mkMeaningDown, 2, 1},
        {mkMeaning, 2, 2},
        {mkMeaningDown, 2, 1},  // at level 2 the level
                                // stays, the counter
                                // restarts
        {mkMeaningUp, 1, 3},
        {mkMeaningTop, 1, 4},  // at level 1 Top acts like Meaning
        {mkMeaningDown, 2, 1},
        {mkMeaningTop, 0, 3},  // from level 2 back to the top
        {mkMeaningUp, 0, 4},   // at level 0 Up only counts on
    };
    TReadingState s;
    for (const auto& step : steps) {
        // Bold Greek is set again before each step, so that the checks for plain Russian below
        // prove what this step did and not what an earlier one left.
        s.Style = TTextStyle::Bold;
        s.Language = TRunLanguage::Greek;
        EXPECT_TRUE(s.Apply(step.code));
        EXPECT_EQ(s.Level, step.level);
        EXPECT_EQ(s.Counter(), step.counter);
        EXPECT_EQ(s.Language, TRunLanguage::Russian);
        EXPECT_EQ(s.Style, TTextStyle::Plain);
    }
}

TEST(ReadEscape, ArgumentAndMissingArgument) {
    // A full pair is followed by a lone code at the very end, so the second call has to supply the
    // argument itself.
    const std::string text = "\x81\x45\x90";
    std::size_t pos = 0;
    TEscape e = ReadEscape(text, pos);
    EXPECT_EQ(e.Code, mkAuthor);
    EXPECT_EQ(e.Argument, 0x45);
    EXPECT_EQ(pos, 2u);
    e = ReadEscape(text, pos);
    EXPECT_EQ(e.Code, 0x90);
    EXPECT_EQ(e.Argument, 0x40);
    // `pos` ends at the size of the text and not beyond it, which is what a loop over the text
    // needs in order to stop.
    EXPECT_EQ(pos, 3u);
}

TEST(HeadwordInitialLetters, SkipsHeadMarkAndMarker) {
    // The literals are split after \xC3 and \xC0 where a hexadecimal digit follows: in "\xC3a" the
    // letter would be read as part of the escape.
    const struct {
        std::string text;
        std::string first;
        std::string second;
    } cases[] = {
        {"logor", "l", "o"},
        {"\x80\x41\x1F\xC3"
         "a\xC0gr",
         "\xC3"
         "a",
         "\xC0g"},
        {"a ", "a", ""},  // a one-letter headword
        {"a", "a", ""},
        {"\x80", "", ""},
        {"", "", ""},
        {"\xC0", "", ""},  // a prefix without its letter
    };
    for (const auto& c : cases) {
        const auto [first, second] = HeadwordInitialLetters(c.text);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

}  // namespace
