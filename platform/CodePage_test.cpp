#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include "platform/Utf8.h"

namespace {

std::string AllUpperBytes() {
    std::string s;
    for (int b = 0x00; b <= 0xFF; ++b) s.push_back(static_cast<char>(b));
    return s;
}

TEST(CodePage, EveryByteSurvivesTheRoundTripInBothPages) {
    const std::string bytes = AllUpperBytes();
    for (TCodePage page : {TCodePage::Windows1251, TCodePage::Windows1253}) {
        EXPECT_EQ(Utf8ToCodePage(page, CodePageToUtf8(page, bytes)), bytes)
            << static_cast<int>(page);
    }
}

TEST(CodePage, KnownCharacters) {
    struct Case {
        TCodePage page;
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {TCodePage::Windows1251, "\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
        {TCodePage::Windows1251, "\xA8\xB8", "Ёё"},
        {TCodePage::Windows1251, "\x85\xAB\xBB\xB9", "…«»№"},
        {TCodePage::Windows1251, "\x98", "\xC2\x98"},  // undefined: stands for U+0098
        {TCodePage::Windows1253, "\xE1\xE2\xF9\xF2", "αβως"},
        {TCodePage::Windows1253, "\xC1\xD9\xA2", "ΑΩΆ"},
        {TCodePage::Windows1253, "\xD2", "\xC3\x92"},  // undefined: stands for U+00D2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodePageToUtf8(c.page, c.bytes), c.utf8);
        EXPECT_EQ(Utf8ToCodePage(c.page, c.utf8), c.bytes);
    }
}

TEST(CodePage, WhatThePageCannotHoldBecomesAQuestionMark) {
    EXPECT_EQ(Utf8ToWindows1251("αЖ€😀"), "?\xC6\x88?");
    EXPECT_EQ(Utf8ToWindows1253("Жα"), "?\xE1");
}

// A name is converted only when it comes back as it was given.
TEST(CodePage, ExactConversionRefusesWhatThePageCannotHold) {
    EXPECT_EQ(Utf8ToWindows1251Exactly("Мои заметки-2"),
              "\xCC\xEE\xE8 \xE7\xE0\xEC\xE5\xF2\xEA\xE8-2");
    EXPECT_EQ(Utf8ToWindows1251Exactly("Что?"), "\xD7\xF2\xEE?");
    EXPECT_EQ(Utf8ToWindows1251Exactly(""), "");
    for (const char* refused : {"λόγος", "日本", "Мои λ", "\xFF\xFE"})
        EXPECT_EQ(Utf8ToWindows1251Exactly(refused), std::nullopt) << refused;
}

TEST(CodePage, MalformedUtf8IsReplacedWithoutOverrun) {
    // Each malformed piece becomes '?' byte by byte; the valid ones survive.
    const struct {
        std::string input;
        std::string expected;
    } cases[] = {
        {"\xD0", "?"},            // truncated two-byte sequence
        {"\xE2\x80", "??"},       // truncated three-byte sequence
        {"\xC0\xAF", "??"},       // overlong '/'
        {"\xED\xA0\x80", "???"},  // encoded surrogate
        {"\xFF"
         "a",
         "?a"},                     // byte that never starts a sequence
        {"\xD0\x96\x80", "\xC6?"},  // valid 'Ж' then a stray continuation
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToWindows1251(c.input), c.expected) << c.input;
}

TEST(CodePage, LowerCaseOfWindows1251) {
    EXPECT_EQ(Windows1251ToUtf8(LowerCase1251(Utf8ToWindows1251("ПАСХА Ёлка ABC ё 1"))),
              "пасха ёлка abc ё 1");
    // Capitals go 32 down (Ё to ё), every other byte stays as it is.
    for (int b = 0; b < 256; ++b) {
        const bool capital = (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF);
        const int lower = b == 0xA8 ? 0xB8 : capital ? b + 32 : b;
        EXPECT_EQ(LowerCase1251(std::string(1, static_cast<char>(b))),
                  std::string(1, static_cast<char>(lower)))
            << b;
    }
}

TEST(Utf8, Utf16LeDecoding) {
    EXPECT_EQ(Utf16LeToUtf8(std::string("\x16\x04\x41\x00", 4)), "ЖA");
    EXPECT_EQ(Utf16LeToUtf8(std::string("\x3D\xD8\x00\xDE", 4)), "😀");     // surrogate pair
    EXPECT_EQ(Utf16LeToUtf8(std::string("\x3D\xD8", 2)), "\xEF\xBF\xBD");  // lone high surrogate
    EXPECT_EQ(Utf16LeToUtf8(std::string("\x41\x00\x42", 3)), "A");         // odd byte ignored
}

}  // namespace
