#include "dictionary/ui/rules/ClipboardWord.h"

#include <gtest/gtest.h>

#include "platform/Exception.h"
#include "richtext/RichTextView.h"
#include "richtext/RtfReader.h"

namespace {

const std::string kHeader =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset161 Times New Roman;}{\\f1\\fcharset161 Arial;}"
    "{\\f2\\fcharset204 Times New Roman;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0 ";

// What the whole document's reading takes: the word before this reading
// stopped at the word.
std::string TakenFromTheWhole(const std::string& rtf, bool keepSpaces) {
    const TRichDocument whole = ReadRtf(rtf);
    const TRichDocumentView view(whole);
    return whole.PlainText().substr(0, TakenSearchWordLength(view, keepSpaces));
}

TEST(ClipboardWord, TheRichWordIsWhatTheWholeTextGives) {
    struct TCase {
        std::string Body;
        bool KeepSpaces;
        std::string Expected;
    };
    const TCase cases[] = {
        {"abc def}", false, "abc"},
        {"abc def}", true, "abc def"},
        {"abc{\\f1 def}}", true, "abc"},            // another face
        {"abc{\\f2 def}}", true, "abc"},            // another character set
        {"ab{\\b\\cf1\\fs40 c} d}", false, "abc"},  // the format does not end it
        {"abc\\tab def}", true, "abc"},             // a control character
        {"abc\\line def}", true, "abc"},
        {"abc\\par def}", true, "abc"},
        {"\\par abc}", true, ""},  // a paragraph break first
        {std::string(40, 'a') + "}", true, std::string(32, 'a')},
        {"\\u955?\\u972?\\u947?\\u959?\\u962? x}", false, "\xEB\xFC\xE3\xEF\xF2"},  // λόγος
        {"}", true, ""},
    };
    for (const TCase& c : cases) {
        const std::string rtf = kHeader + c.Body;
        SCOPED_TRACE(rtf);
        const TRichDocument word = RichClipboardWord(rtf, c.KeepSpaces);
        EXPECT_EQ(word.PlainText(), c.Expected);
        EXPECT_EQ(word.PlainText(), TakenFromTheWhole(rtf, c.KeepSpaces));
        EXPECT_LE(word.Paragraphs.size(), 1u);
    }
}

TEST(ClipboardWord, TheRichWordKeepsItsFormats) {
    const TRichDocument word = RichClipboardWord(kHeader + "{\\b a}{\\cf1\\fs40 b} c}", false);
    ASSERT_EQ(word.Paragraphs.size(), 1u);
    const auto& runs = word.Paragraphs[0].Runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Text, "a");
    EXPECT_TRUE(runs[0].Format.Bold);
    EXPECT_EQ(runs[0].Format.Face, "Times New Roman");
    EXPECT_EQ(runs[0].Format.Charset, 161);
    EXPECT_EQ(runs[1].Text, "b");
    EXPECT_EQ(runs[1].Format.Color, 0x0000FFu);
    EXPECT_EQ(runs[1].Format.HalfPoints, 40);
}

// The clipboard after the word is never read: what would stop the whole
// reading there does not reach the lookup.
TEST(ClipboardWord, WhatFollowsTheWordIsNotRead) {
    const std::string words = "\\'eb\\'fc\\'e3\\'ef\\'f2 \\'ea\\'e1\\'e9 " + std::string(30, 'a');
    const std::string rtf = kHeader + words + std::string(3000, '{');
    EXPECT_THROW(ReadRtf(rtf), TException);
    EXPECT_EQ(RichClipboardWord(rtf, false).PlainText(), "\xEB\xFC\xE3\xEF\xF2");
    EXPECT_EQ(RichClipboardWord(rtf, true).PlainText(),
              "\xEB\xFC\xE3\xEF\xF2 \xEA\xE1\xE9 " + std::string(22, 'a'));
    // A short word ends at the first character of another face.
    const std::string shortWord =
        kHeader + "\\'eb\\'fc\\'e3\\'ef\\'f2{\\f2 x}" + std::string(3000, '{');
    EXPECT_EQ(RichClipboardWord(shortWord, true).PlainText(), "\xEB\xFC\xE3\xEF\xF2");
}

// What the reading does meet still fails as it did.
TEST(ClipboardWord, AFailureBeforeTheWordIsReported) {
    const std::pair<std::string, const char*> cases[] = {
        {"plain text, not RTF", kNotRtfMessage},
        {"{\\rtf1" + std::string(3000, '{') + "word", kRtfTooDeepMessage},
    };
    for (const auto& [rtf, message] : cases) {
        try {
            RichClipboardWord(rtf, true);
            ADD_FAILURE() << "no failure for " << rtf.substr(0, 20);
        } catch (const TException& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

std::string Repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

TEST(ClipboardWord, ThePlainWordAndItsScript) {
    struct TCase {
        std::string Text;
        bool KeepSpaces;
        TPlainClipboardWord Expected;
    };
    const TCase cases[] = {
        {"ὁ λόγος", false, {"ὁ", TPlainTextScript::Greek}},
        {"ὁ λόγος", true, {"ὁ λόγος", TPlainTextScript::Greek}},
        {"слово\nдругое", true, {"слово", TPlainTextScript::Cyrillic}},
        {"lo/gos kai", false, {"lo/gos", TPlainTextScript::Latin}},
        {"1. слово", false, {"1", TPlainTextScript::Cyrillic}},  // the first letter tells
        {std::string(10000, 'a'), true, {std::string(32, 'a'), TPlainTextScript::Latin}},
        {std::string(40, 'a') + "λ", true, {std::string(32, 'a'), TPlainTextScript::Latin}},
        {"", true, {"", TPlainTextScript::Latin}},
        // Beyond the examined characters no letter counts.
        {std::string(kClipboardTextPrefix - 1, '1') + "λ",
         true,
         {std::string(32, '1'), TPlainTextScript::Greek}},
        {std::string(kClipboardTextPrefix, '1') + "λ",
         true,
         {std::string(32, '1'), TPlainTextScript::Latin}},
        {std::string(32, ' ') + "слово", false, {"", TPlainTextScript::Cyrillic}},
        // The examined characters are characters, not bytes.
        {Repeated("№", kClipboardTextPrefix - 1) + "ж",
         true,
         {Repeated("№", 32), TPlainTextScript::Cyrillic}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.substr(0, 40));
        EXPECT_EQ(PlainClipboardWord(c.Text, c.KeepSpaces), c.Expected);
    }
}

// A word copied out of running text comes without the quotes, brackets
// and punctuation around it; what Vorda000 writes with such signs stays.
TEST(ClipboardWord, PunctuationAroundAWordIsLeftOut) {
    const std::pair<std::string, std::string> plain[] = {
        {"«λόγος»,", "λόγος"},
        {"(λόγος).", "λόγος"},
        {"“λόγος”;", "λόγος"},
        {"λόγος\u037E", "λόγος"},    // the Greek question mark
        {"λόγος\u0387 ὁ", "λόγος"},  // ano teleia
        {"λόγο(ς)", "λόγο(ς)"},      // a bracket the word opens
        {"«ὁ λόγος»…", "ὁ"},
        {"„слово“", "слово"},
        {"—", ""},
        {"(logo~),", "logo~"},
        {"\"Ale3andro~", "\"Ale3andro~"},  // a breathing of the transcription
    };
    for (const auto& [text, word] : plain) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PlainClipboardWord(text, false).Word, word);
    }
    EXPECT_EQ(PlainClipboardWord("«ὁ λόγος»,", true).Word, "ὁ λόγος");

    const std::string header =
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset161 Times New Roman;}{\\f1 Vorda000;}"
        "{\\f2 GreekFontOfAnotherProgram;}}\\f0 ";
    const std::pair<std::string, std::string> rich[] = {
        {"\\'ab\\'eb\\'fc\\'e3\\'ef\\'f2\\'bb, x}", "\xEB\xFC\xE3\xEF\xF2"},
        {"\\'ab{\\f1 logo~}\\'bb}", "logo~"},
        {"({\\f1 \"Ale3andro~,})}", "\"Ale3andro~"},
        {"{\\f2 (a;}}", "(a;"},  // a foreign font's signs may be its letters
    };
    for (const auto& [body, word] : rich) {
        SCOPED_TRACE(body);
        EXPECT_EQ(RichClipboardWord(header + body, false).PlainText(), word);
    }
}

}  // namespace
