/*
 * Tables of input and expected result fix how the search line treats its text without the widget.
 * They cover which reader is chosen, what key Unicode text becomes and how much of a paste is
 * taken. For rich text, Clipboard builds a document in memory and a TRichDocumentView presents it
 * to the rule.
 */
#include "dictionary/ui/rules/SearchLineRules.h"

#include <gtest/gtest.h>

#include "dictionary/text/TypedText.h"
#include "richtext/RichTextView.h"

namespace {

// The text outranks the font: Times New Roman with charset 161 goes to RichText for plain bytes,
// but to Unicode once real Greek letters appear.
TEST(SearchLineRules, TheReaderFollowsTheFontAndTheText) {
    struct Case {
        const char* Face;
        int Charset;
        const char* Text;
        TSearchLineReader Expected;
    };
    const Case cases[] = {
        {"Vorda000", 0, "lo/gos", TSearchLineReader::RichText},
        {"Times New Roman", 161, "\xEB\xEF\xE3", TSearchLineReader::RichText},
        {"Times New Roman", 204, "слово", TSearchLineReader::RichText},
        {"DejaVu Sans", 204, "слово", TSearchLineReader::RichText},
        {"SuperGreek", 0, "logos", TSearchLineReader::ForeignFont},
        {"DejaVu Sans", 161, "λόγος", TSearchLineReader::Unicode},
        {"Times New Roman", 161, "ὁ λόγος", TSearchLineReader::Unicode},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseSearchLineReader(c.Face, c.Charset, c.Text), c.Expected) << c.Face;
}

TEST(SearchLineRules, UnicodeGreekBecomesAGreekKey) {
    // The byte 08 stands once at the head of the key, before a phrase as before a single word;
    // blank text gives an empty key without it.
    EXPECT_EQ(UnicodeSearchKey("λόγος", false), "\x08" + TypedGreek("λόγος"));
    EXPECT_EQ(UnicodeSearchKey("  ", true), "");
    EXPECT_EQ(UnicodeSearchKey("ὁ λόγος", true),
              "\x08" + TypedGreek("ὁ") + " " + TypedGreek("λόγος"));
    EXPECT_EQ(UnicodeSearchKey("ὁ λόγος", false), "\x08" + TypedGreek("ὁ") + TypedGreek("λόγος"));
    EXPECT_EQ(UnicodeSearchKey("λογ*", false), "\x08" + TypedGreek("λογ") + "*");
}

TEST(SearchLineRules, ACharacterWithoutAnInternalFormIsNamedWithItsPosition) {
    try {
        UnicodeSearchKey("λόγος λόγЖς", true);
        FAIL() << "no exception";
    } catch (const TUnicodeKeyException& e) {
        // Counted from 0 in UTF-16 units: five letters, a blank and three letters come before the
        // Ж, hence 9. A count of UTF-8 bytes would give 17.
        EXPECT_EQ(e.Position, 9);
        EXPECT_NE(std::string(e.what()).find("не греческий знак: «Ж»"), std::string::npos);
    }
}

TRichDocument Clipboard(std::initializer_list<std::pair<TRichFormat, std::string>> runs) {
    TRichDocument doc;
    doc.NewParagraph();
    // Each byte is appended as one character, so the runs must hold single-byte text.
    for (const auto& [format, text] : runs)
        for (const char c : text) doc.Append(format, c);
    return doc;
}

TEST(SearchLineRules, APasteTakesOneWordOfOneFontAtMost32Characters) {
    const TRichFormat times{"Times New Roman", 161};
    const TRichFormat arial{"Arial", 161};
    const TRichFormat cyrillic{"Times New Roman", 204};
    struct Case {
        TRichDocument Doc;
        bool KeepSpaces;
        int Expected;
    };
    // With blanks kept, a change of face, a change of charset alone, or a tab still ends the word
    // after "abc".
    const Case cases[] = {
        {Clipboard({{times, "abc def"}}), false, 3},
        {Clipboard({{times, "abc def"}}), true, 7},
        {Clipboard({{times, "abc"}, {arial, "def"}}), true, 3},
        {Clipboard({{times, "abc"}, {cyrillic, "def"}}), true, 3},
        {Clipboard({{times, "abc\tdef"}}), true, 3},
        {Clipboard({{times, std::string(40, 'a')}}), true, 32},
        {Clipboard({}), true, 0},
    };
    for (const Case& c : cases) {
        const TRichDocumentView view(c.Doc);
        EXPECT_EQ(TakenSearchWordLength(view, c.KeepSpaces), c.Expected) << c.Doc.PlainText();
    }
}

TEST(SearchLineRules, PlainTextIsTakenByTheSameLimitsAndReadByItsScript) {
    // The result counts characters, not bytes: ὁ takes three bytes in UTF-8 but counts as 1.
    EXPECT_EQ(TakenPlainWordLength("ὁ λόγος", false), 1);
    EXPECT_EQ(TakenPlainWordLength("ὁ λόγος", true), 7);
    EXPECT_EQ(TakenPlainWordLength("слово\nдругое", true), 5);
    EXPECT_EQ(TakenPlainWordLength(std::string(10000, 'a'), true), 32);
    EXPECT_EQ(TakenPlainWordLength("", true), 0);
    // Quotes, digits and full stops before the first letter do not decide the script.
    EXPECT_EQ(PlainTextScript("«λόγος»"), TPlainTextScript::Greek);
    EXPECT_EQ(PlainTextScript("1. слово"), TPlainTextScript::Cyrillic);
    EXPECT_EQ(PlainTextScript("lo/gos"), TPlainTextScript::Latin);
}

}  // namespace
