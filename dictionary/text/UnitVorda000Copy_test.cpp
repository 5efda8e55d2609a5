/*
 * Checks the copy in the symbol fonts, the plain Unicode text and the RTF with Unicode letters.
 * The first test builds its document by hand and compares the exact RTF; the others render an
 * article and read it back with ReadRtf, so they also depend on the renderer and the reader
 * agreeing.
 */
#include "dictionary/text/UnitVorda000Copy.h"

#include <gtest/gtest.h>

#include "dictionary/text/UnitVorda000Render.h"
#include "dictionary/text/UnitVorda000Text.h"
#include "platform/CodePage.h"
#include "platform/Utf8.h"
#include "richtext/RichTextView.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace {

// The head for default options, up to the first character. It ends in a control word, hence the
// space before a in the expected text.
const std::string kCopyHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff2\\deflang1049{\\fonttbl {\\f0\\froman\\fcharset0 Times New "
    "Roman;}{\\f1\\froman\\fcharset204{\\*\\fname Times New Roman;}Times New Roman "
    "Cyr;}{\\f2\\fnil\\fcharset0 "
    "Vorda000;}{\\f3\\fnil\\fcharset0 Vorda001;}}\r\n{\\colortbl "
    "\\red0\\green0\\blue0;\\red0\\green128\\blue0;"
    "\\red0\\green0\\blue128;\\red0\\green0\\blue255;}\r\n\\uc1\\pard\\f2\\lang1033\\b\\cf0\\fs40";
const std::string kCopyEnd = "\\lang1049\\f1\\b0\\i0\\cf0\\fs40\r\n}\r\n";

TEST(CopyRichText, WorkedOutByHand) {
    TRichDocument document;
    TRichFormat greek;
    greek.Face = "Vorda000";
    greek.Bold = true;
    greek.HalfPoints = 40;
    for (const char c : std::string("a{")) document.Append(greek, c);
    TRichFormat sign;
    sign.Face = "Times New Roman Cyr";
    sign.Charset = 204;
    sign.Italic = true;
    sign.Color = 0x008000;
    sign.HalfPoints = 30;
    document.Append(sign, '\xE0');
    document.NewParagraph();  // the paragraph break is not copied
    document.Append(sign, 'b');
    TRichDocumentView view(document);
    // The first two characters match the header's state, so only the sign's run brings control
    // words, in the code's fixed order: face, weight, slant, colour, size. No space follows \fs30
    // because \'e0 opens with a backslash, and b joins it directly because that escape ends after
    // two hex digits.
    EXPECT_EQ(CopyRichText(view, true, {}),
              kCopyHeader + " a\\{\\f1\\lang1049\\b0\\i\\cf1\\fs30\\'e0b" + kCopyEnd);
    EXPECT_EQ(view.SelStart(), 0);
    EXPECT_EQ(view.SelLength(), 0);
    // Only the selection; the selection then collapses to its start.
    view.Select(1, 1);
    // Position 1 is the brace, whose format is still the header's, so only its escape stands
    // between head and end.
    EXPECT_EQ(CopyRichText(view, false, {}), kCopyHeader + "\\{" + kCopyEnd);
    EXPECT_EQ(view.SelStart(), 1);
}

// An article rendered, read into a view and copied keeps every character
// with its face and style.
TEST(CopyRichText, RenderedArticleSurvivesTheCopy) {
    std::string rtf;
    RenderArticle("k\xC0ocor, \x91\xDA \x12\x0A" + Utf8ToWindows1251("слово") +
                      " \x81\x51 \x83\x40\x0A" + Utf8ToWindows1251("речь"),
                  rtf, {});
    const TRichDocument rendered = ReadRtf(rtf);
    TRichDocumentView view(rendered);
    const TRichDocument copied = ReadRtf(CopyRichText(view, true, {}));
    TRichDocumentView copy(copied);
    std::string expected;
    for (int i = 0; i < view.Length(); ++i) {
        TRichChar c;
        view.CharAt(i, c);
        if (c.Code >= 0x20) expected.push_back(static_cast<char>(c.Code));
    }
    // Stops the test on a mismatch, since the loop below pairs characters by count and would
    // compare unrelated ones.
    ASSERT_EQ(copied.PlainText(), expected);
    // i counts every position of the original, j only those the copy kept, so j moves on after the
    // skip.
    int j = 0;
    for (int i = 0; i < view.Length(); ++i) {
        TRichChar a, b;
        view.CharAt(i, a);
        if (a.Code < 0x20) continue;
        copy.CharAt(j++, b);
        EXPECT_EQ(a.Format.Face, b.Format.Face) << i;
        EXPECT_EQ(a.Format.Bold, b.Format.Bold) << i;
        EXPECT_EQ(a.Format.Italic, b.Format.Italic) << i;
        EXPECT_EQ(a.Format.Color, b.Format.Color) << i;
        EXPECT_EQ(a.Format.HalfPoints, b.Format.HalfPoints) << i;
    }
}

TEST(RichTextToUnicode, ArticlesReadAsText) {
    std::string rtf;
    // The literal is split after \x09 because a hex escape takes in every hex digit that follows,
    // and would swallow the e.
    RenderArticle("\x80\x41k\xC0ocor, \x91\xDA \x12\x0A" + Utf8ToWindows1251("слово") +
                      " \x81\x51\x0A" + Utf8ToWindows1251("речь") +
                      " (\x09"
                      "ela)",
                  rtf, {});
    EXPECT_EQ(RichTextToUnicode(ReadRtf(rtf)),
              "I λόγος, , ου ὁ\n 1) слово Diog. L.;\n 2) речь (אלף).\n");
}

// What other programs get: the article's text with its Greek and Hebrew as
// Unicode in a face that has them, its styles kept.
TEST(UnicodeRichText, TheSymbolFontsBecomeUnicodeAndTheStylesStay) {
    std::string article;
    // λόγος {i}слово{p} (Hom.), a meaning.
    TRenderOptions options;
    RenderArticle("k\xC0ocor \x05\x07\xF1\xEB\xEE\xE2\xEE\x03 \x81\x59\x0A\x08\xEB\xC0oco", article,
                  options);
    const std::string rtf = UnicodeRichText(article, "DejaVu Serif");
    EXPECT_EQ(rtf.find("Vorda000"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.find("Vorda001"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("DejaVu Serif"), std::string::npos) << rtf;
    // Each letter is its decimal code point with ? as the fallback for readers without Unicode;
    // finding the three side by side shows that no control word splits them.
    EXPECT_NE(rtf.find("\\u955?\\u972?\\u947?"), std::string::npos) << rtf;  // λόγ
    // Read back, it says what the article says, letter for letter.
    const TRichDocument copied = ReadRtf(rtf);
    EXPECT_EQ(RichTextToUnicode(copied), RichTextToUnicode(ReadRtf(article)));
    // The runs may be cut anywhere, so each flag asks only that one run somewhere kept the style.
    bool italicRussian = false;
    bool boldGreek = false;
    for (const TRichParagraph& paragraph : copied.Paragraphs) {
        for (const TRichRun& run : paragraph.Runs) {
            if (run.Format.Face == "DejaVu Serif" && run.Format.Bold) boldGreek = true;
            if (run.Format.Italic && run.Format.Charset == 204) italicRussian = true;
        }
    }
    EXPECT_TRUE(boldGreek);
    EXPECT_TRUE(italicRussian);

    // Hebrew of Vorda001, stored as displayed, leaves in reading order.
    std::string hebrew;
    RenderArticle("k\xC0ocor \x09\xE0\xE1", hebrew, options);
    const std::string shown = RichTextToUnicode(ReadRtf(hebrew));
    // The text between the first space and the line feed, with both offsets counted in bytes of
    // UTF-8.
    const std::string word =
        shown.substr(shown.find(' ') + 1, shown.find('\n') - shown.find(' ') - 1);
    std::string escaped;
    std::size_t pos = 0;
    while (pos < word.size()) {
        const char32_t cp = DecodeUtf8(word, pos);
        if (cp >= 0x590) AppendRtfUnicode(escaped, cp);  // the letters, not the full stop
    }
    // An empty string is found in any text, so without this the next check would pass with no
    // Hebrew at all.
    ASSERT_FALSE(escaped.empty());
    EXPECT_NE(UnicodeRichText(hebrew, "DejaVu Serif").find(escaped), std::string::npos) << escaped;
}

}  // namespace
