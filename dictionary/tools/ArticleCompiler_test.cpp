#include "dictionary/tools/ArticleCompiler.h"

#include <gtest/gtest.h>

#include "dictionary/tools/SourceFile.h"
#include "dictionary/tools/WordTableChooser.h"
#include "platform/CodePage.h"
#include "testsupport/TestSupport.h"

namespace {

// A word table with "слово" at row 40 and "на" carried by the program (row 1).
std::vector<std::string> Rows() {
    std::map<std::string, int> counts{{Cp("слово"), 5}};
    return ChooseWordRows(counts);
}

TEST(ArticleCompiler, TextAndTags) {
    TWordCoder coder(Rows());
    ASSERT_EQ(coder.RowOf(Cp("слово")), 32);
    const struct {
        const char* source;
        std::string bytes;
    } cases[] = {
        {"λόγος", "k\xC0ocor"},
        {"λόγος слово", "k\xC0ocor \x07" + Cp("слово")},           // plain text keeps its words
        {"λόγος {i}слово", "k\xC0ocor \x05\x07\x85\x60"},          // italic Russian codes them
        {"α {r:воен.} слово", "a \x82\x4C \x85\x60"},              // a sign leaves Russian italics
        {"α{m}{a:NT} ангел", "a\x0A\x81\x65 \x07" + Cp("ангел")},  // an author leaves Latin
        {"λόγος {=слово}", "k\xC0ocor \x07" + Cp("слово")},        // kept as letters
        {"λόγος, {ὁ} {m}речь", "k\xC0ocor, \x12 \x0A" + Cp("речь")},  // meanings leave Russian on
        {"α {lat}ratio", "a \x06ratio"},
        {"α ratio", "a \x06ratio"},  // Latin letters switch by themselves
        {"α (ср. אלף)", "a (\x07" + Cp("ср") +
                            ". \x09"
                            "ela)"},  // Hebrew reversed
        {"{hm:II}λόγος", "\x80\x42k\xC0ocor"},
        {"α {a:Hom.} {r:воен.} {r#103} {l:acc.} {ph:кого-л.}",
         "a \x81\x59 \x82\x4C \x82\xA7 \x83\x40 \x84\x4E"},
        {"α {end:ου} {qn:ᾱ}", "a \x91\xDA \x92\xA7"},
        {"α {w:слово}", "a \x85\x60"},  // explicit code keeps Greek on
        {"α {~} {~~} {и} {или} {к} {в} {¶}", "a \x0E \x14 \x0F \x10 \x11 \x15 \x1F"},
        {"α[β] «γ» δ… _", "a\"b' <c> d# _"},
        {"α{[}β{]}", "a[b]"},
        {"{#C0}{#01}", "\xC0\x01"},
        {"{}", ""},
        {"{p}{b}{i}{grc}{rus}{sym}", "\x03\x04\x05\x08\x07\x09"},
        {"{i}{rus}на 1-й", "\x05\x07\x85\x41 \x90\x68"},  // rows the program carries
        // A digit glued to Greek goes into a Latin run: in a Greek run it
        // would be a Vorda000 glyph and vanish from the article.
        {"λόγος2",
         "k\xC0ocor\x06"
         "2"},
        {"λόγος1-й",
         "k\xC0ocor\x06"
         "1-\x07" +
             Cp("й")},
    };
    for (const auto& c : cases) EXPECT_EQ(CompileArticleText(c.source, coder), c.bytes) << c.source;
}

TEST(ArticleCompiler, CountsWhatItCouldCode) {
    TWordCoder counter;
    CompileArticleText("α {i}слово и слово, {=слово} {w:речь} 1-й 1905 {p}плоский", counter);
    const std::map<std::string, int> expected{
        {Cp("и"), 1}, {Cp("слово"), 2}, {Cp("речь"), 1}, {Cp("1-й"), 1}};
    EXPECT_EQ(counter.Counts(), expected);
}

// Bad sources: the message names the file, the line and the column.
TEST(ArticleCompiler, Mistakes) {
    TWordCoder coder(Rows());
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"α\nβ {x}", "f.src:2:3: неизвестная метка {x}"},
        {"α {a:Homer}", "f.src:1:3: в таблице «a» нет строки «Homer»"},
        {"α {r#192}", "f.src:1:3: в {r#192} ожидался номер строки от 0 до 191"},
        {"α {p", "f.src:1:3: метка не закрыта: ожидалась «}»"},
        {"α }", "f.src:1:3: лишняя «}»: метка не открыта"},
        {"α ёж", "f.src:1:3: буква «ё» в словаре пишется как «е»"},
        {"α ᾱ́",
         "f.src:1:3: у буквы «ᾱ́» нет внутренней формы: такого сочетания знаков в словаре нет"},
        {"α ϝ", "f.src:1:3: символ «ϝ» (U+03DD) не может стоять в тексте статьи"},
        {"α\t", "f.src:1:2: символ «\t» (U+0009) не может стоять в тексте статьи"},
        {"α {#G0}", "f.src:1:3: в {#…} ожидались две шестнадцатеричные цифры"},
        {"α {=word}", "f.src:1:3: в {=…} ожидалось русское слово"},
        {"\xCC\x81", "f.src:1:1: знак «\xCC\x81» (U+0301) не стоит при греческой букве"},
    };
    for (const auto& c : cases) {
        try {
            const TSourceFile file = ParseSourceFile("f.src", c.source);
            ASSERT_EQ(file.Articles.size(), 1u) << c.source;
            CompileArticle(file.Articles[0], coder);
            ADD_FAILURE() << "compiled: " << c.source;
        } catch (const TSourceError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(SourceFile, ArticlesLinesCommentsAndWords) {
    const std::string text =
        "# a comment\n"
        "α\n"
        "  {m}β\r\n"
        "# inside the article\n"
        "   γ  \n"
        "\n"
        " \t \n"
        "δ\n"
        "\n"
        "@words\n"
        "на\n"
        "\n"
        "в\n";
    const TSourceFile file = ParseSourceFile("f.src", text);
    ASSERT_EQ(file.Articles.size(), 2u);
    EXPECT_EQ(file.Articles[0].Text, "α{m}βγ  ");
    EXPECT_EQ(file.Articles[0].PositionOf(std::string("α{m}β").size()).Line, 5);
    EXPECT_EQ(file.Articles[0].PositionOf(std::string("α{m}β").size()).Column, 4);
    EXPECT_EQ(file.Articles[0].PositionOf(std::string("α{m}β").size() + 2).Column,
              5);  // a character further
    EXPECT_EQ(file.Articles[1].Text, "δ");
    EXPECT_TRUE(file.HasWords);
    EXPECT_EQ(file.Words, (std::vector<std::string>{Cp("на"), Cp("в")}));
    EXPECT_EQ(file.WordsPosition.Line, 10);
}

TEST(SourceFile, TextThatIsNotUtf8) {
    try {
        ParseSourceFile("f.src", "α\nβ\xFF");
        FAIL();
    } catch (const TSourceError& e) {
        EXPECT_STREQ(e.what(), "f.src:2:2: текст не в кодировке UTF-8");
    }
}

TEST(WordTableChooser, KeepsBuiltInRowsAndRanksBySaving) {
    const std::map<std::string, int> counts{
        {Cp("на"), 100},     // carried by the program already
        {Cp("рыба"), 3},     // saving 6
        {Cp("город"), 1},    // carried (row 6)
        {Cp("длинное"), 2},  // saving 10
        {Cp("ах"), 50},      // saving 0: never coded
        {Cp("рука"), 3},     // saving 6, before "рыба" in byte order
        {Cp("река"), 9},     // carried (row 18)
    };
    const std::vector<std::string> rows = ChooseWordRows(counts);
    ASSERT_EQ(rows.size(), 2161u);
    EXPECT_EQ(rows[1], Cp("на"));
    EXPECT_EQ(rows[32], Cp("длинное"));
    EXPECT_EQ(rows[33], Cp("рука"));
    EXPECT_EQ(rows[34], Cp("рыба"));
    EXPECT_EQ(rows[35],
              "\xB9"
              "35");
    EXPECT_EQ(rows[2160], Cp("4-й"));
}

}  // namespace
