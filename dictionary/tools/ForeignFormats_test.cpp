// Each format vorda-build imports, end to end: small dictionaries of our
// own become Vorda dictionaries in which their words are found with their
// text, and damaged ones are refused without touching the output.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "dictionary/engine/DictionaryAbout.h"
#include "dictionary/engine/HeadwordKey.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/text/GreekUnicode.h"
#include "dictionary/text/UnitVorda000Render.h"
#include "dictionary/text/UnitVorda000Text.h"
#include "dictionary/tools/ToolCommands.h"
#include "richtext/RtfReader.h"
#include "testsupport/TestSupport.h"

namespace {

// Encodes UTF-8 text as little-endian UTF-16 behind a byte order mark. Each character becomes one
// 16-bit unit with no surrogate pairs, so fixtures must keep to characters up to U+FFFF, in valid
// UTF-8, since lengths come from the lead byte alone.
std::string Utf16Le(const std::string& utf8) {
    std::string out = "\xFF\xFE";
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const auto b = static_cast<unsigned char>(utf8[pos]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The mask strips the length bits of the lead byte. For λ (CE BB) the length is 2, the
        // mask is 0xFF >> 3 = 0x1F, CE gives 0x0E, and the next byte makes it 0x0E << 6 | 0x3B =
        // 0x3BB.
        cp = length == 1 ? b : b & (0xFF >> (length + 1));
        for (int i = 1; i < length; ++i) cp = cp << 6 | (utf8[pos + i] & 0x3F);
        pos += length;
        out.push_back(static_cast<char>(cp & 0xFF));
        out.push_back(static_cast<char>(cp >> 8));
    }
    return out;
}

// High byte first, the order in which the StarDict index and synonym files hold their numbers: 29
// becomes 00 00 00 1D.
std::string BigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// Writes a dictionary's files into the folder; answers the file to import.
using TFixture = std::function<std::string(const TTempFolder&)>;

// The abbreviations lie in a second file tied to the main one by name alone, greek_abrv.dsl beside
// greek.dsl; just the main file is returned. The ~ in the second meaning stands for the headword,
// which a test below expects written out.
std::string Dsl(const TTempFolder& folder) {
    folder.Write("greek_abrv.dsl", Utf16Le("м.\n\tмужской род\n"));
    return folder.Write("greek.dsl", Utf16Le("#NAME \"Малый греческо-русский\"\n"
                                             "#INDEX_LANGUAGE \"Greek\"\n"
                                             "#CONTENTS_LANGUAGE \"Russian\"\n\n"
                                             "λόγος\n"
                                             "\t[m1][p]м.[/p][/m]\n"
                                             "\t[m1]1. [trn]слово[/trn][/m]\n"
                                             "\t[m1]2. [trn]речь[/trn], [ex]~ καὶ ἔργον[/ex][/m]\n"
                                             "ἀρχή\n"
                                             "\t[m1][trn]начало[/trn][/m]\n"));
}

// The index is in headword order while the data is not: θεός comes first in greek.idx, but its
// text lies second in greek.dict, at offset 29 with length 6, after the 29 bytes of οἶκος.
std::string StarDict(const TTempFolder& folder) {
    const std::string house = "<b>дом</b><br>жилище";
    const std::string god = "бог";
    folder.Write("greek.dict", house + god);
    // The zero byte that ends a headword is added as a one-character string, because inside a
    // literal it would cut the text short.
    folder.Write("greek.idx", "θεός" + std::string(1, '\0') + BigEndian32(house.size()) +
                                  BigEndian32(god.size()) + "οἶκος" + std::string(1, '\0') +
                                  BigEndian32(0) + BigEndian32(house.size()));
    // A synonym names its entry by position in the index, counted from 0, so 1 is οἶκος.
    folder.Write("greek.syn", "οἰκία" + std::string(1, '\0') + BigEndian32(1));
    // Written after the index, since idxfilesize is taken from greek.idx as it stands on disk.
    return folder.Write("greek.ifo",
                        "StarDict's dict ifo file\nversion=2.4.2\nbookname=Малый словарь\n"
                        "wordcount=2\nsynwordcount=1\nidxfilesize=" +
                            std::to_string(folder.Read("greek.idx").size()) +
                            "\nsametypesequence=h\n");
}

// Names a ready file of the test data; the folder is a parameter only to fit TFixture.
std::string Tei(const TTempFolder&) {
    return IMPORT_TESTDATA "/tei-p4-betacode.xml";
}

std::string Xdxf(const TTempFolder& folder) {
    return folder.Write("greek.xdxf",
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<xdxf lang_from=\"GRC\" lang_to=\"RUS\" format=\"visual\">\n"
                        "<full_name>Малый словарь</full_name>\n"
                        "<description>Для проверки</description>\n"
                        "<ar><k>θάλασσα</k>\n<b>θάλασσα</b> <abr>ж.</abr> море</ar>\n"
                        "</xdxf>\n");
}

// vorda-build FILE -o OUT.
TCliResult Build(const std::string& file, const std::string& out) {
    return RunCapturing([&](std::ostream& stdOut, std::ostream& err) {
        std::istringstream none;
        return RunVordaBuild({file, "-o", out}, none, stdOut, err);
    });
}

// The text the window shows for the article of the Greek `word`, or "".
std::string ArticleOf(TMainDictionary& dictionary, const std::string& word) {
    // Goes the way of a lookup: Unicode to internal Greek, to a headword key, to the article, to
    // RTF and back to Unicode.
    std::string internal;
    std::size_t bad = 0;
    if (!UnicodeToGreek(word, internal, bad)) return "not Greek";
    const TNearest nearest = dictionary.FindNearest(KeyOf(internal, TKeyRule::Headword));
    // A lookup can end at a neighbour of an absent word, whose text would mislead the test.
    if (!nearest.Exact) return "";
    std::string rtf;
    TRenderOptions options;
    options.Words = &dictionary.Words();
    RenderArticle(dictionary.ArticleView(nearest.Article), rtf, options);
    return RichTextToUnicode(ReadRtf(rtf));
}

// Texts are looked for as parts of the article. The DSL case pins the layout too: "1." comes out
// as "1)", meanings part with a semicolon, and ~ is the headword again.
TEST(ForeignFormats, EachFormatIsReadIntoADictionaryWhoseWordsAreFound) {
    const struct {
        const char* format;
        TFixture fixture;
        std::string title;
        std::vector<std::pair<std::string, std::string>> words;  // word, text in its article
    } cases[] = {
        {"dsl",
         Dsl,
         "Малый греческо-русский",
         {{"λόγος", "м.\n 1) слово;\n 2) речь, λόγος καὶ ἔργον"}, {"ἀρχή", "начало"}}},
        {"stardict",
         StarDict,
         "Малый словарь",
         {{"οἶκος", "дом"}, {"οἰκία", "жилище"}, {"θεός", "бог"}}},
        {"tei", Tei, "A Small Greek Lexicon", {{"ἀνήρ", "man"}, {"λόγος", "word"}}},
        {"xdxf", Xdxf, "Малый словарь", {{"θάλασσα", "море"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        TTempFolder folder;
        const std::string file = c.fixture(folder);
        const TCliResult r = Build(file, folder.File("out"));
        ASSERT_EQ(r.Status, 0) << r.Err;
        const auto about = ReadDictionaryAbout(folder.File("out"));
        ASSERT_TRUE(about.has_value());
        EXPECT_EQ(about->Title, c.title);
        TMainDictionary dictionary;
        dictionary.Open(folder.File("out/vorda.dic"));
        dictionary.LoadIndex();
        for (const auto& [word, text] : c.words) {
            const std::string article = ArticleOf(dictionary, word);
            EXPECT_NE(article.find(text), std::string::npos) << word << ": " << article;
        }
    }
}

TEST(ForeignFormats, TheAbbreviationsOfADslDictionaryAreKept) {
    TTempFolder folder;
    // Only greek.dsl is passed to the build, so the abbreviation can come from nowhere but its
    // companion file.
    const std::string file = Dsl(folder);
    const TCliResult r = Build(file, folder.File("out"));
    ASSERT_EQ(r.Status, 0) << r.Err;
    const auto about = ReadDictionaryAbout(folder.File("out"));
    ASSERT_TRUE(about.has_value());
    ASSERT_NE(about->Explain("м."), nullptr);
    EXPECT_EQ(*about->Explain("м."), "мужской род");
}

TEST(ForeignFormats, DamagedInputIsRefusedNamingTheFileAndTheOutputStays) {
    const struct {
        const char* what;
        TFixture fixture;
        std::string message;  // a part of the message after the file name
    } cases[] = {
        {"DSL in invalid UTF-16",
         [](const TTempFolder& folder) {
             // The length 4 is given because the bytes hold zeros. They are the unit D800, a high
             // surrogate, followed by a line feed where its low half must stand.
             return folder.Write("bad.dsl",
                                 Utf16Le("λόγος\n\tслово\n") + std::string("\x00\xD8\x0A\x00", 4));
         },
         "bad.dsl:"},
        {"a StarDict entry past its data",
         [](const TTempFolder& folder) {
             // A good dictionary first, then its data cut to 5 bytes, so that the ranges in the
             // index, up to byte 35, point past the end. The message names the index, where the
             // ranges stand.
             const std::string file = StarDict(folder);
             folder.Write("greek.dict", "short");
             return file;
         },
         "greek.idx"},
        {"TEI that does not parse",
         [](const TTempFolder& folder) {
             return folder.Write("bad.xml",
                                 "<TEI.2><text><body><entryFree key=\"a\">"
                                 "<orth>a</orth></body></text></TEI.2>\n");
         },
         "bad.xml:1:"},
        {"XDXF cut short",
         [](const TTempFolder& folder) {
             return folder.Write("bad.xdxf",
                                 "<?xml version=\"1.0\"?>\n<xdxf format=\"visual\">\n<ar><k>α");
         },
         "bad.xdxf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TTempFolder folder;
        std::filesystem::create_directories(folder.File("out"));
        // The word is a marker, not a dictionary: finding it unchanged afterwards shows that the
        // failed build wrote nothing over it.
        folder.Write("out/vorda.dic", "old");
        const std::string file = c.fixture(folder);
        const TCliResult r = Build(file, folder.File("out"));
        EXPECT_EQ(r.Status, 1);
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << r.Err;
        EXPECT_EQ(folder.Read("out/vorda.dic"), "old");
    }
}

}  // namespace
