#include "dictionary/text/UnitVorda000Render.h"

#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "testsupport/TestSupport.h"

namespace {

// The header with the default preferences (sign green, author navy, numbers blue).
const std::string kHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff1\\deflang1049\\deflangfe1049{\\fonttbl "
    "{\\f0\\froman\\fcharset0 Times New "
    "Roman;}{\\f1\\froman\\fcharset204{\\*\\fname Times New Roman;}Times New Roman "
    "Cyr;}{\\f2\\fnil\\fcharset0 "
    "Vorda000;}{\\f3\\fnil\\fcharset0 Vorda001;}}\r\n{\\colortbl "
    ";\\red0\\green128\\blue0;\\red0\\green0\\blue128;"
    "\\red0\\green0\\blue255;}\r\n\\uc1\\pard\\plain\\ulnone\\cf0\\lang1033\\f2\\fs40\\b";
const std::string kEnd = "\\par\r\n}\r\n";

std::string Render(const std::string& text, const TRenderOptions& options = {}) {
    std::string out;
    RenderArticle(text, out, options);
    return out;
}

// The document without its header.
std::string Body(const std::string& text, const TRenderOptions& options = {}) {
    const std::string out = Render(text, options);
    EXPECT_EQ(out.rfind(kHeader, 0), 0u);
    return out.substr(kHeader.size());
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
}

// Each body worked out by hand from the renderer's rules.
TEST(RenderArticle, Articles) {
    const struct {
        std::string text;
        std::string body;
    } cases[] = {
        {"", " .\\f0\\b0" + kEnd},
        {"kocor", " logo~.\\f0\\b0" + kEnd},  // only the headword: bold Greek and a full stop
        // λόγος, ου ὁ 1) слово; 2) речь
        {"k\xC0ocor, \x91\xDA \x12\x0A" + Cp("слово") + "\x0A" + Cp("речь"),
         " l3go~, , ou \\b0\\'a6\\lang1049\\f1\\par\r\n\\cf3  1) "
         "\\cf0\\'f1\\'eb\\'ee\\'e2\\'ee\\lang1033\\f0 ;"
         "\\lang1049\\f1\\par\r\n\\cf3  2) \\cf0\\'f0\\'e5\\'f7\\'fc.\\lang1033\\f0" +
             kEnd},
        {"a?", " a\\f0\\b0 ?\\f2\\b\\f0\\b0" + kEnd},    // no full stop after '?'
        {"a)", " a\\f0\\b0 )\\f2\\b .\\f0\\b0" + kEnd},  // but after ')'
        {"a,b;c",
         " a, b\\f0\\b0 ;\\f2\\b  g.\\f0\\b0" + kEnd},    // ',' stays in Vorda000, ';' does not
        {"a 12 b", " a \\f0 12\\f2  b.\\f0\\b0" + kEnd},  // digits in font 0
        {"\x81\x51",
         "\\f0\\b0\\cf2\\fs30 Diog.\\'a0L.\\fs40\\cf0" + kEnd},  // author: no-break space
        {"\x83\x84", "\\f0\\b0\\i iter.\\i0" + kEnd},  // Latin sign without comment: no colour
        {"\x82\x40",
         "\\lang1049\\f1\\b0\\i\\cf1\\'e0\\'ed\\'e0\\'f2.\\cf0\\lang1033\\f0\\i0" + kEnd},
        {"\x09"
         "A ela B",
         "\\f3 A\\f0\\b0  \\f3\\b ela\\f0\\b0  \\f3\\b B\\f0\\b0 .\\f3\\b\\f0\\b0" + kEnd},
        {"\x80\x43"
         "a",
         "\\f0III \\f2 a.\\f0\\b0" + kEnd},              // head mark: written as it is
        {"ab \x0E \x14", " ab \\b0 a. ab.\\f0" + kEnd},  // headword initials
        {"a \x14", " a \\b0 a.\\f0" + kEnd},             // a one-letter headword
        {"a\x90\xFF",
         " a\\lang1049\\f1\\b0\\i .\\lang1033\\f0\\i0" + kEnd},  // a word code beyond the table
        {"a\x24", " a\\f0\\b0 #\\f2\\b .\\f0\\b0" + kEnd},       // an invalid byte
    };
    for (const auto& c : cases) EXPECT_EQ(Body(c.text), c.body) << c.text;
}

TEST(RenderArticle, WordCodesReadTheTableTheyAreGiven) {
    std::vector<std::string> rows(TRussianWordTable::kRows, "x");
    rows[0] = Cp("дом");
    TRussianWordTable words;
    ASSERT_TRUE(words.LoadFromText(TRussianWordTable::Format(rows)));
    TRenderOptions options;
    options.Words = &words;
    const std::string withTable = Body("a \x85\x40", options);
    EXPECT_NE(withTable.find("\\'e4\\'ee\\'ec"), std::string::npos) << withTable;
    // Without a table: the program's own row 0, whatever tables exist.
    EXPECT_EQ(Body("a \x85\x40").find("\\'e4\\'ee\\'ec"), std::string::npos);
    EXPECT_NE(Body("a \x85\x40").find(EscapeRtf(BuiltInRussianWords().Row(0))), std::string::npos);
}

TEST(RenderArticle, SizesAndColoursFromThePreferences) {
    TRenderOptions options;
    options.TextFontSize = 10;
    options.TextAuthorSizePercent = 50;
    options.TextSignColor = 0x112233;
    const std::string out = Render("\x81\x40", options);
    EXPECT_NE(out.find("\\cf2\\fs10 Aesch.\\fs20\\cf0"), std::string::npos);
    EXPECT_NE(out.find("{\\colortbl ;\\red51\\green34\\blue17;"), std::string::npos);
}

TEST(RenderArticle, MeaningNumbers) {
    const std::string out = Render(
        "a\x0A"
        "x\x0B"
        "b\x0B"
        "c\x0B"
        "d\x0C"
        "e");
    EXPECT_EQ(Count(out, "\\cf3  1.1) \\cf0"), 1);
    EXPECT_EQ(Count(out, "\\cf3  1.1.1) \\cf0"), 2);  // a third step down stays at level 2
    EXPECT_EQ(Count(out, "\\cf3  1.2) \\cf0"), 1);
    // No semicolon before the first meaning, nor after a colon.
    EXPECT_EQ(Count(Body("a\x0A"
                         "b:\x0A"
                         "c\x0A"
                         "d"),
                    ";"),
              1);
}

}  // namespace
