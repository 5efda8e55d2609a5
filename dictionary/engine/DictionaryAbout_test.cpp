/*
 * Checks the text form of a dictionary's description in both directions: a full round trip, and
 * parsing of text with lines to be skipped.
 */
#include "dictionary/engine/DictionaryAbout.h"

#include <gtest/gtest.h>

namespace {

TEST(DictionaryAbout, EveryFieldReadsBackAsWritten) {
    const TDictionaryAbout about{"Словарь\tс табуляцией",
                                 "Две строки\nи обратная косая \\n в тексте",
                                 {{"см.", "смотри"}, {"a\\b", "строка\nвторая"}}};
    // The title alone differs from `about`: its tab comes back as a space, while line breaks and
    // backslashes in the other fields survive.
    EXPECT_EQ(ParseDictionaryAbout(FormatDictionaryAbout(about)),
              (TDictionaryAbout{"Словарь с табуляцией", about.Info, about.Abbreviations}));
}

TEST(DictionaryAbout, LinesItDoesNotKnowAreSkipped) {
    const TDictionaryAbout about = ParseDictionaryAbout(
        "# comment\r\nversion\t2\nbroken line\nabbr\tno explanation\ntitle\tT\r\n"
        "abbr\tлат.\tлатинский\n");
    EXPECT_EQ(about.Title, "T");
    ASSERT_EQ(about.Abbreviations.size(), 1u);
    ASSERT_NE(about.Explain("лат."), nullptr);
    EXPECT_EQ(*about.Explain("лат."), "латинский");
    EXPECT_EQ(about.Explain("см."), nullptr);
}

}  // namespace
