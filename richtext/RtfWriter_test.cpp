/*
 * Compares the writer's escaping, Unicode units and document head with literal RTF, then sends
 * plain text through RtfOfPlainText and back through ReadRtf. The literal cases fix the exact
 * spelling, while the round trip checks that the reader recovers the text.
 */
#include "richtext/RtfWriter.h"

#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "richtext/RtfReader.h"

namespace {

TEST(RtfWriter, EscapesEveryByteTheWayReadersExpect) {
    const struct {
        const char* name;
        std::string bytes;
        std::string rtf;
    } cases[] = {
        {"plain ASCII", "abc 12", "abc 12"},
        {"the three special characters", "\\{}", "\\\\\\{\\}"},
        {"bytes from 0x80, lower-case hex", "\xE0\x80\xFF", "\\'e0\\'80\\'ff"},
        {"0x7F stays a byte", "\x7F", "\x7F"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeRtf(c.bytes), c.rtf) << c.name;
    // The high byte stays raw, yet the brace is still escaped.
    EXPECT_EQ(EscapeRtf("\xE0{", false), "\xE0\\{");  // raw 8-bit documents
}

TEST(RtfWriter, UnicodeAsSigned16BitUnitsWithAFallback) {
    const struct {
        char32_t codePoint;
        std::string rtf;
    } cases[] = {
        {U'α', "\\u945?"},
        {U'\uFFFD', "\\u-3?"},                   // above 0x7FFF: negative
        {U'\U0001D11E', "\\u-10188?\\u-8930?"},  // a surrogate pair
    };
    for (const auto& c : cases) {
        std::string out;
        AppendRtfUnicode(out, c.codePoint);
        EXPECT_EQ(out, c.rtf) << static_cast<std::uint32_t>(c.codePoint);
    }
}

TEST(RtfWriter, HeadWithFontsAndColours) {
    TRtfHead head;
    head.Language = 1049;
    // The second font has no pitch, so \fprq is left out, and its file name takes the place of the
    // space before the face.
    head.Fonts = {{"fswiss", 2, 204, "Arial", ""}, {"froman", -1, 204, "Times Cyr", "Times"}};
    // The empty first colour appears as the lone semicolon after \colortbl, so 0x800000 is entry 1
    // and 0x0000FF entry 2.
    head.Colours = {std::nullopt, 0x800000, 0x0000FF};
    EXPECT_EQ(RtfHead(head),
              "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fswiss\\fprq2"
              "\\fcharset204 Arial;}{\\f1\\froman\\fcharset204{\\*\\fname Times;}Times Cyr;}}\r\n"
              "{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}\r\n");
    // With no tables the head ends in the space that closes \deff0.
    EXPECT_EQ(RtfHead(TRtfHead()), "{\\rtf1\\ansi\\ansicpg1251\\deff0 ");
}

TEST(RtfWriter, PlainTextReadsBackAsTheSameText) {
    const std::string text = "Пасха {2026} \\ λόγος\nвторая строка";
    const TRichDocument document = ReadRtf(RtfOfPlainText(text, "Times New Roman"));
    ASSERT_EQ(document.Paragraphs.size(), 2u);
    std::string first;
    for (const TRichRun& run : document.Paragraphs[0].Runs) {
        // The Greek word comes back as a run in character set 161 among the Windows-1251 ones, so
        // each run is decoded by its own set before joining.
        first +=
            run.Format.Charset == 161 ? Windows1253ToUtf8(run.Text) : Windows1251ToUtf8(run.Text);
    }
    EXPECT_EQ(first, "Пасха {2026} \\ λόγος");
    EXPECT_EQ(document.Paragraphs[0].Runs.front().Format.Face, "Times New Roman");
}

}  // namespace
