#include "dictionary/tools/ArticleDumper.h"

#include <gtest/gtest.h>

#include <random>

#include "dictionary/text/UnitConst.h"
#include "dictionary/tools/SourceFile.h"
#include "dictionary/tools/WordTableChooser.h"
#include "platform/CodePage.h"

namespace {

class DumperTest : public ::testing::Test {
protected:
    void SetUp() override { rows = ChooseWordRows({{Utf8ToWindows1251("слово"), 5}}); }

    ArticleText Compile(const std::string& source) {
        const TSourceFile file = ParseSourceFile("t", source);
        TWordCoder coder(rows);
        return CompileArticle(file.Articles.at(0), coder);
    }

    std::vector<std::string> rows;
};

// Sources in the normal form come back unchanged.
TEST_F(DumperTest, NormalFormComesBack) {
    const char* sources[] = {
        "{hm:II}λόγος, {end:ου} {ὁ} {m}слово, речь; {a:NT} {i}ἐν ἀρχῇ{p}",
        "α\n  {m}слово;\n  {m+}на 1-й {m-}речь {m0}ратио {l:pl.}",
        "α {i}слово {=слово} {w:слово}слово",  // a code glued to letters stays a tag
        "α {rus}, ratio β {sym} {lat} ratio",  // codes the letters would not put in
        "α ratio (ср. אלף) «β» γ… δ_ε [1] {[}ζ{]}",
        "α {r#103} {r:воен.} {ph#66} {qn#3} {w#500} {~} {~~} {и} {или} {к} {в} {¶}",
        "{}",
        "λόγος1-й",
        "α {i}{=на} на {p}на",
    };
    const TWordCoder coder(rows);
    for (const char* source : sources) {
        const ArticleText bytes = Compile(source);
        EXPECT_EQ(DumpArticle(bytes, coder), source);
    }
}

// Whatever the bytes, the dump with its byte-by-byte fallback compiles back
// to them.
TEST_F(DumperTest, AnyBytesCompileBack) {
    std::mt19937 random(5);
    const TWordCoder coder(rows);
    // Bytes that make up articles, weighted toward the meaningful ones.
    const std::string alphabet =
        std::string("abcdegikmoqrsuyzAGR\xC0\xC3\xCB\xCD\xDC\xDD\xE0\xF1 ,.-[]_\"'<>#019") +
        "\x03\x05\x06\x07\x08\x09\x0A\x0B\x0E\x12\x1F\x80\x81\x85\x90\x92\x40\x41\x60\xFF\x01\x7B"
        "\x7D";
    int exact = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string bytes;
        for (int n = static_cast<int>(random() % 12); n > 0; --n)
            bytes.push_back(alphabet[random() % alphabet.size()]);
        std::string source = DumpArticle(bytes, coder);
        TSourceFile file = ParseSourceFile("t", source);
        TWordCoder check(rows);
        bool same = false;
        try {
            same = file.Articles.size() == 1 && CompileArticle(file.Articles[0], check) == bytes;
        } catch (const TSourceError&) {
        }
        exact += same;
        if (!same) source = DumpArticleRaw(bytes);
        file = ParseSourceFile("t", source);
        ASSERT_EQ(file.Articles.size(), 1u);
        EXPECT_EQ(CompileArticle(file.Articles[0], check), bytes);
    }
    EXPECT_GT(exact, 2000);  // the readable form serves most texts
}

}  // namespace
