#include "dictionary/text/UnitVorda000Render.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <vector>

#include "platform/CodePage.h"
#include "richtext/RtfReader.h"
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

namespace {

// A document one run a line, for messages that show where two differ.
std::string Dump(const TRichDocument& document) {
    std::string out;
    for (const TRichParagraph& paragraph : document.Paragraphs) {
        out += "paragraph\n";
        for (const TRichRun& run : paragraph.Runs) {
            const TRichFormat& f = run.Format;
            out += "  " + f.Face + " " + std::to_string(f.Charset) + (f.Bold ? " b" : "") +
                   (f.Italic ? " i" : "") + " c" + std::to_string(f.Color) + " s" +
                   std::to_string(f.HalfPoints) + " [" + run.Text + "]\n";
        }
    }
    return out;
}

std::string Hex(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        char b[4];
        std::snprintf(b, sizeof b, "%02x ", static_cast<unsigned char>(c));
        out += b;
    }
    return out;
}

// The preferences the comparisons run with: the defaults, hit markers,
// sizes the reader takes for its own, colours with bits beyond the 24.
std::vector<TRenderOptions> OptionVariants() {
    std::vector<TRenderOptions> variants(5);
    variants[1].HitMarkers = true;
    variants[2].TextFontSize = 0;
    variants[2].TextAuthorSizePercent = 0;
    variants[3].TextFontSize = -3;
    variants[3].TextSignColor = 0;
    variants[4].TextAuthorColor = 0xFF123456;
    variants[4].TextEnumColor = 0x01000000;
    variants[4].HitMarkers = true;
    return variants;
}

}  // namespace

TEST(RenderArticleDocument, IsWhatTheRtfReadsAs) {
    std::vector<std::string> texts = {
        "",
        "kocor",
        "k\xC0ocor, \x91\xDA \x12\x0A" + Cp("слово") + "\x0A" + Cp("речь"),
        "a?",
        "a,b;c",
        "a 12 b",
        "\x81\x51 \x81\x40",
        "\x83\x84 \x82\x40",
        "\x09"
        "A ela B",
        "ab \x0E \x14 \x12 \x13",
        "a\x0A"
        "x\x0B"
        "b\x0B"
        "c\x0C"
        "d\x0D"
        "e",
        "a \x85\x40 \x90\xFF \x84\x41 \x92\x40 \x91\x41 \x0F \x10 \x11 \x15",
        "a\x24 \x7F b",
        "a\x1E"
        "b\x1E \x07\x1E" +
            Cp("слово") + "\x1E \x06\x1E" + "x\x1E",                // hit edges in every font
        "\x07\x1F" + Cp("мир") + " \x06\x1F" + "x \x08\x1F" + "a",  // markers
        "{\\}",
        // A head mark or a letter right after a change of style.
        "\x06\x03\x04\x80\x41",
        "\x06\x03\x05\x80\x42 a",
        "\x06\x03\x04\x1F"
        "ab",
    };
    for (unsigned char arg = 0x40; arg < 0x40 + 26; ++arg)  // every head mark
        texts.push_back(std::string("\x80") + static_cast<char>(arg) + "\x1Fk\xC0ocor");
    for (const TRenderOptions& options : OptionVariants())
        for (const std::string& text : texts)
            EXPECT_EQ(Dump(RenderArticleDocument(text, options)),
                      Dump(ReadRtf(Render(text, options))))
                << Hex(text);
}

TEST(RenderArticleDocument, IsWhatTheRtfReadsAsForAnyBytes) {
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> length(0, 60), byte(0, 255);
    const std::vector<TRenderOptions> variants = OptionVariants();
    for (int n = 0; n < 20000; ++n) {
        std::string text(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : text) c = static_cast<char>(byte(random));
        const TRenderOptions& options = variants[static_cast<std::size_t>(n) % variants.size()];
        const std::string read = Dump(ReadRtf(Render(text, options)));
        const std::string direct = Dump(RenderArticleDocument(text, options));
        ASSERT_EQ(direct, read) << Hex(text);
    }
}

// What the reader sees after a change of style is all the text that follows
// it, in that style: nothing is read into the change's control word.
TEST(RenderArticle, TextAfterAChangeOfStyleIsKept) {
    const struct {
        std::string text;
        std::string plain;  // the document's text, paragraphs ended by '\r'
        bool bold;          // the first character's weight
    } cases[] = {
        {"\x06\x03\x04\x80\x41", "I .\r", true},    // head mark I after bold Latin
        {"\x06\x03\x05\x80\x42", "II .\r", false},  // II after italic Latin
        {"\x06\x03\x04\x1F"
         "ab",
         "ab.\r", true},  // a marker, which Latin does not draw, before the word
    };
    for (const auto& c : cases) {
        const TRichDocument document = ReadRtf(Render(c.text));
        EXPECT_EQ(document.PlainText(), c.plain) << Hex(c.text);
        ASSERT_FALSE(document.Paragraphs.front().Runs.empty()) << Hex(c.text);
        EXPECT_EQ(document.Paragraphs.front().Runs.front().Format.Bold, c.bold) << Hex(c.text);
    }
}
