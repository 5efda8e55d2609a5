#include "richtext/RtfReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "platform/Exception.h"
#include "platform/WholeFile.h"
#include "richtext/RichTextView.h"

namespace {

std::string Failure(const std::string& rtf) {
    try {
        ReadRtf(rtf);
    } catch (const TException& e) {
        return e.what();
    }
    return "";
}

// What a word processor puts on the clipboard (written by hand in its style).
TEST(RtfReader, WordProcessorText) {
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0\\adeflang1025\r\n"
        "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New "
        "Roman;}{\\f1\\froman\\fprq2\\fcharset204 Liberation "
        "Serif;}}\r\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n"
        "{\\stylesheet{\\s0\\snext0\\ql\\cf0\\loch\\f0\\fs24\\lang1049 Normal;}}\r\n"
        "{\\*\\generator LibreOffice/7.4}{\\info{\\creatim\\yr2026\\mo12\\dy13}}\r\n"
        "\\pard\\plain \\s0\\ql{\\f1\\fs28\\lang1049 "
        "\\u1057\\'d1\\u1083\\'eb\\u1086\\'ee\\u1074\\'e2\\u1086\\'ee}"
        "{\\cf2\\b\\f1 \\u1088\\'f0}\\par\r\n"
        "\\pard\\plain \\s0{\\i\\f0 Latin \\'e9t\\'e9\\tab x}\\par}";
    const TRichDocument document = ReadRtf(rtf);
    ASSERT_EQ(document.Paragraphs.size(), 3u);
    const auto& first = document.Paragraphs[0].Runs;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].Text, "\xD1\xEB\xEE\xE2\xEE");  // Слово in Windows-1251
    EXPECT_EQ(first[0].Format.Face, "Liberation Serif");
    EXPECT_EQ(first[0].Format.Charset, 204);
    EXPECT_EQ(first[0].Format.HalfPoints, 28);
    EXPECT_EQ(first[1].Text, "\xF0");
    EXPECT_TRUE(first[1].Format.Bold);
    EXPECT_EQ(first[1].Format.Color, 0x0000FFu);  // red as 0x00BBGGRR
    const auto& second = document.Paragraphs[1].Runs;
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].Text, "Latin \xE9t\xE9\tx");
    EXPECT_TRUE(second[0].Format.Italic);
    EXPECT_EQ(second[0].Format.Face, "Times New Roman");
    EXPECT_TRUE(document.Paragraphs[2].Runs.empty());
}

TEST(RtfReader, UnicodeTakesTheCharacterSetOfItsScript) {
    const TRichDocument document =
        ReadRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\uc1 a\\u945?\\u946?\\u1078?\\u8364?}");
    const auto& runs = document.Paragraphs[0].Runs;
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].Text, "a");
    EXPECT_EQ(runs[1].Text, "\xE1\xE2");  // α β in Windows-1253
    EXPECT_EQ(runs[1].Format.Charset, 161);
    EXPECT_EQ(runs[2].Text, "\xE6");  // ж in Windows-1251
    EXPECT_EQ(runs[2].Format.Charset, 204);
    EXPECT_EQ(runs[3].Text, "?");  // no single-byte form at all
    // \uc0: nothing to skip; \uc2: two characters skipped.
    EXPECT_EQ(ReadRtf("{\\rtf1\\uc0\\u97 b}").PlainText(), "ab");
    EXPECT_EQ(ReadRtf("{\\rtf1\\uc2\\u97\\'e1\\'e2b}").PlainText(), "ab");
}

TEST(RtfReader, GroupsRestoreTheFormat) {
    const TRichDocument document = ReadRtf("{\\rtf1 a{\\b b{\\i c}d}e\\b f\\b0 g\\line h}");
    std::string shape;
    for (const TRichRun& run : document.Paragraphs[0].Runs) {
        shape += run.Text + (run.Format.Bold ? "B" : "") + (run.Format.Italic ? "I" : "") + "|";
    }
    EXPECT_EQ(shape, "a|bB|cBI|dB|e|fB|g\vh|");
}

TEST(RtfReader, BrokenInputGivesADocumentOrAMessage) {
    EXPECT_EQ(Failure("plain text"), "Текст не в формате RTF");
    EXPECT_EQ(Failure(""), "Текст не в формате RTF");
    EXPECT_EQ(Failure("{\\rtf1" + std::string(5000, '{')), "Текст RTF вложен слишком глубоко");
    // 2,000 nested groups, the document's own among them, are read; one more is not.
    EXPECT_EQ(Failure("{\\rtf1" + std::string(1999, '{')), "");
    EXPECT_EQ(Failure("{\\rtf1" + std::string(2000, '{')), "Текст RTF вложен слишком глубоко");
    for (const std::string rtf :
         {"{\\rtf1 \\'", "{\\rtf1 \\'4", "{\\rtf1 \\u", "{\\rtf1 \\u-", "{\\rtf1 }}}}} a",
          "{\\rtf1 {\\fonttbl{\\f0", "{\\rtf1 \\fs99999999999999999 x", "{\\rtf1\\"}) {
        EXPECT_EQ(Failure(rtf), "") << rtf;
    }
    EXPECT_EQ(ReadRtf("{\\rtf1 }}}}} a").PlainText(), " a");
    // Random damage: every input is read to its end.
    std::mt19937 random(3);
    const std::string alphabet = "{}\\'abcfu0123456789*-; \xE1\r\n";
    for (int i = 0; i < 3000; ++i) {
        std::string rtf = "{\\rtf1";
        for (int n = static_cast<int>(random() % 60); n > 0; --n)
            rtf.push_back(alphabet[random() % alphabet.size()]);
        const std::string message = Failure(rtf);
        EXPECT_TRUE(message.empty() || message == "Текст RTF вложен слишком глубоко") << rtf;
    }
}

// Reading that goes on while the document holds fewer than `n` characters.
TRichDocument ReadFirst(std::string_view rtf, int n) {
    return ReadRtfWhile(
        rtf, [n](const TRichDocument& read) { return TRichDocumentView(read).Length() < n; });
}

TEST(RtfReader, ReadingStopsWhereTheCallerSays) {
    const std::string rtf = "{\\rtf1\\uc1 {\\b ab}\\par c\\u955?\\line d\\par\\par e}";
    // (characters, what the document holds): a paragraph break counts one.
    const std::pair<int, std::string> cases[] = {
        {1, "a"},
        {2, "ab"},
        {3, "ab\r"},
        {5, "ab\rc\xEB"},
        {6, "ab\rc\xEB\v"},
        {9, "ab\rc\xEB\vd\r\r"},
        {10, "ab\rc\xEB\vd\r\re"},
        {1000, "ab\rc\xEB\vd\r\re"},
    };
    EXPECT_EQ(ReadRtf(rtf).PlainText(), "ab\rc\xEB\vd\r\re");
    for (const auto& [characters, expected] : cases)
        EXPECT_EQ(ReadFirst(rtf, characters).PlainText(), expected) << characters;
    // The format of what was read is the whole reading's.
    EXPECT_TRUE(ReadFirst(rtf, 2).Paragraphs[0].Runs[0].Format.Bold);
    // Asked after every character, in order.
    std::string seen;
    ReadRtfWhile(rtf, [&seen](const TRichDocument& read) {
        seen += read.PlainText().back();
        return true;
    });
    EXPECT_EQ(seen, "ab\rc\xEB\vd\r\re");
}

TEST(RtfReader, ReadingStoppedReadsNothingAfterwards) {
    const std::string damaged = "{\\rtf1 word" + std::string(5000, '{');
    EXPECT_EQ(Failure(damaged), "Текст RTF вложен слишком глубоко");
    EXPECT_EQ(ReadFirst(damaged, 4).PlainText(), "word");
    EXPECT_THROW(ReadFirst(damaged, 5), TException);
    EXPECT_THROW(ReadFirst("word", 4), TException);  // not RTF at all
}

TEST(RichDocumentView, CharactersParagraphsAndSelection) {
    const TRichDocument document = ReadRtf("{\\rtf1 {\\b ab}\\par c}");
    TRichDocumentView view(document);
    ASSERT_EQ(view.Length(), 4);
    TRichChar c;
    ASSERT_TRUE(view.CharAt(1, c));
    EXPECT_EQ(c.Code, 'b');
    EXPECT_TRUE(c.Format.Bold);
    ASSERT_TRUE(view.CharAt(2, c));
    EXPECT_EQ(c.Code, '\r');
    EXPECT_FALSE(view.CharAt(4, c));
    EXPECT_FALSE(view.CharAt(-1, c));
    view.Select(3, 10);
    EXPECT_EQ(view.SelStart(), 3);
    EXPECT_EQ(view.SelLength(), 1);
}

}  // namespace

namespace {

// A file LibreOffice 7.4 wrote (a text file converted with soffice
// --convert-to rtf): Russian and Greek as \uN with their fallback bytes.
TEST(RtfReader, WhatLibreOfficeWrites) {
    const std::optional<std::string> file = ReadWholeFile(RICHTEXT_TESTDATA "/libreoffice-7.4.rtf");
    ASSERT_TRUE(file.has_value());
    const TRichDocument document = ReadRtf(*file);
    ASSERT_GE(document.Paragraphs.size(), 2u);
    const auto& first = document.Paragraphs[0].Runs;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].Text, "\xD1\xEB\xEE\xE2\xEE");  // Слово, Windows-1251
    EXPECT_EQ(first[0].Format.Charset, 204);
    EXPECT_EQ(first[0].Format.Face, "DejaVu Sans Mono");
    EXPECT_EQ(first[2].Text, "\xEB\xFC\xE3\xEF\xF2");  // λόγος, Windows-1253
    EXPECT_EQ(first[2].Format.Charset, 161);
    // A polytonic letter has no single-byte form.
    EXPECT_NE(document.PlainText().find("?\xED\xE8\xF1"), std::string::npos);  // ?νθρ
}

}  // namespace
