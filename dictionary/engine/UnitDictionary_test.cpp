#include "dictionary/engine/UnitDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/engine/TestDictionary.h"

namespace {

// An article: its headword, a space and a Russian gloss.
ArticleText Art(const std::string& headword,
                const std::string& gloss = "\x07\xF1\xEB\xEE\xE2\xEE") {
    return headword + " " + gloss;
}

class DictionaryTest : public ::testing::Test {
protected:
    void Open(const std::vector<ArticleText>& articles) {
        WriteTestDictionary(folder, articles);
        dictionary.Open(folder.File("vorda.dic"));
        dictionary.LoadIndex();
    }

    TTempFolder folder;
    TMainDictionary dictionary;
};

// A dictionary written byte by byte, not through our own writer.
TEST_F(DictionaryTest, ReadsFilesWrittenByAnotherProgram) {
    folder.Write("vorda.dic", std::string("\x01\x02\x01"
                                          "ab c\x02\x01\x80\x42"
                                          "Ab-[c] d\x02",
                                          20));
    folder.Write("vorda.idx", Uint32Bytes({0, 2, 8, 20}));
    dictionary.Open(folder.File("vorda.dic"));
    dictionary.LoadIndex();
    ASSERT_EQ(dictionary.ArticleCount(), 3);
    EXPECT_EQ(dictionary.LastArticle(), 2);
    EXPECT_EQ(dictionary.GetArticleText(0), "");  // 0x01 directly followed by 0x02
    EXPECT_EQ(dictionary.GetArticleText(1), "ab c");
    EXPECT_EQ(dictionary.GetArticleText(2),
              "\x80\x42"
              "Ab-[c] d");
    EXPECT_EQ(dictionary.HeadwordText(2), "Ab-[c]");  // after the head mark
    EXPECT_EQ(dictionary.HeadwordKey(2), "abc");
    EXPECT_EQ(dictionary.HeadwordKey(0), "");
    EXPECT_EQ(dictionary.GetArticleText(3), "");  // outside the table
    EXPECT_EQ(dictionary.GetArticleText(-1), "");
    // No letter table: lookups learn their hints.
    EXPECT_EQ(dictionary.LetterHint('a', 0), -1);
    EXPECT_EQ(dictionary.FindNearest("ab").Article, 1);
    EXPECT_EQ(dictionary.LetterHint('a', 0), 1);
    // The end entry points just past the last 0x02.
    EXPECT_EQ(dictionary.Articles()[3].EntryText, dictionary.Memory() + 20);
}

TEST_F(DictionaryTest, OneArticleIndexOfEightBytes) {
    folder.Write("vorda.dic", "\x01logor\x02");
    folder.Write("vorda.idx", Uint32Bytes({0, 7}));
    dictionary.Open(folder.File("vorda.dic"));
    dictionary.LoadIndex();
    EXPECT_EQ(dictionary.ArticleCount(), 1);
    EXPECT_EQ(dictionary.GetArticleText(0), "logor");
}

TEST(HeadwordKeys, KeyAndTextRules) {
    const struct {
        std::string text;
        std::string headwordText;
        std::string headwordKey;
        std::string typedKey;
    } cases[] = {
        {"Ab-[c] x", "Ab-[c]", "abc", "abc"},
        {"ab_c x", "ab_c", "abc", "ab"},  // '_' ends a typed key only
        {"ab\xA0"
         "c x",
         "ab", "abc", "ab"},  // 0xA0 ends the text, not the headword key
        {"\xC3"
         "a\xC0gr",
         "\xC3"
         "a\xC0gr",
         "agr", "agr"},
        {"abZc", "ab", "ab", "ab"},    // 'Z' is not a key letter
        {"ab\xE0", "ab", "ab", "ab"},  // a letter above 0xDC ends both
        {"ab,c", "ab", "ab", "ab"},
        {"abz", "abz", "abz", "abz"},  // the elision mark counts
        {"\x07\xE0", "", "", ""},
    };
    TTempFolder folder;
    for (const auto& c : cases) {
        folder.Write("vorda.dic", "\x01" + c.text + "\x02");
        folder.Write("vorda.idx", Uint32Bytes({0, static_cast<std::uint32_t>(c.text.size() + 2)}));
        TMainDictionary dictionary;
        dictionary.Open(folder.File("vorda.dic"));
        dictionary.LoadIndex();
        EXPECT_EQ(dictionary.HeadwordText(0), c.headwordText) << c.text;
        EXPECT_EQ(dictionary.HeadwordKey(0), c.headwordKey) << c.text;
        EXPECT_EQ(TMainDictionary::NormalizeKey(c.text), c.typedKey) << c.text;
    }
}

TEST_F(DictionaryTest, FindNearestCases) {
    Open({Art("ab"), Art("aba"), Art("abz"), Art("\x80\x41logor", "I"), Art("\x80\x42logor", "II"),
          Art("\x80\x43logor", "III"), Art("loipor"), Art("bior"), Art("yr")});
    // Sorted: ab aba abz bior logor logor logor loipor yr
    ASSERT_EQ(dictionary.ArticleCount(), 9);
    EXPECT_EQ(dictionary.HeadwordText(4), "logor");
    const struct {
        std::string key;
        int article;
        bool exact;
    } cases[] = {
        {"abx", 0, false},  // the first article with the longest common prefix
        {"ab", 0, true},     {"aba", 1, true}, {"abaa", 1, false},
        {"logor", 4, true},  // the first of three homonyms
        {"lo", 4, false},    // a prefix of a headword is not exact
        {"loipo", 7, false}, {"yr", 8, true},  {"b", 3, false},
        {"", -1, false},     {"r", -1, false},  // final sigma begins no key
        {"Z", -1, false},    {"c", -1, false},  // no articles begin with gamma
        {"ca", -1, false},
    };
    for (const auto& c : cases) {
        const TNearest nearest = dictionary.FindNearest(c.key);
        EXPECT_EQ(nearest.Article, c.article) << c.key;
        EXPECT_EQ(nearest.Exact, c.exact) << c.key;
    }
    // A letter without articles keeps its unknown hint.
    EXPECT_EQ(dictionary.LetterHint('c', 0), -1);
    EXPECT_EQ(dictionary.FirstOfLetter('c'), -1);
    EXPECT_EQ(dictionary.FirstOfLetter('r'), -1);
    EXPECT_EQ(dictionary.FirstOfLetter('l'), 4);
}

TEST_F(DictionaryTest, WriterKeepsHomonymsInSourceOrderAndFillsTheLetterTable) {
    Open({Art("\x80\x42"
              "ba"),
          Art("ab"),
          Art("\x80\x41"
              "ba"),
          Art("bc")});
    EXPECT_EQ(dictionary.GetArticleText(1), Art("\x80\x42"
                                                "ba"));
    EXPECT_EQ(dictionary.GetArticleText(2), Art("\x80\x41"
                                                "ba"));
    EXPECT_EQ(dictionary.LetterHint('a', 0), 0);
    EXPECT_EQ(dictionary.LetterHint('a', 1 + ('b' - 'a')), 0);
    EXPECT_EQ(dictionary.LetterHint('b', 0), 1);
    EXPECT_EQ(dictionary.LetterHint('b', 1 + ('c' - 'a')), 3);
    EXPECT_EQ(dictionary.LetterHint('b', 1 + ('b' - 'a')), -1);
}

// Compared with a plain scan over every key: the answer always shares the
// longest prefix there is with the key, an exact answer is the first of its
// homonyms, and hints (from the file, learned, or none) never change that.
TEST(FindNearestProperty, AgreesWithALinearScan) {
    std::mt19937 random(20261213);
    const std::string letters = "abcdeghiklmopqstuy";
    auto word = [&](int minLength) {
        std::string w;
        const int length = minLength + static_cast<int>(random() % 5);
        for (int i = 0; i < length; ++i) w.push_back(letters[random() % letters.size()]);
        return w;
    };
    std::vector<ArticleText> articles;
    for (int i = 0; i < 600; ++i) articles.push_back(Art(word(1)));
    for (int i = 0; i < 40; ++i)
        articles.push_back(articles[random() % articles.size()]);  // homonyms
    TTempFolder folder;
    const std::string dic = WriteTestDictionary(folder, articles);

    TMainDictionary withHints;
    withHints.Open(dic);
    withHints.LoadIndex();
    std::remove(folder.File("vorda.idz").c_str());
    TMainDictionary learning;
    learning.Open(dic);
    learning.LoadIndex();

    std::vector<std::string> keys;
    for (int n = 0; n < withHints.ArticleCount(); ++n) keys.push_back(withHints.HeadwordKey(n));
    std::vector<std::string> probes = keys;
    for (int i = 0; i < 600; ++i) probes.push_back(word(1));

    for (const std::string& probe : probes) {
        std::size_t best = 0;
        int firstExact = -1;
        for (int n = 0; n < static_cast<int>(keys.size()); ++n) {
            std::size_t d = 0;
            while (d < probe.size() && d < keys[n].size() && probe[d] == keys[n][d]) ++d;
            best = std::max(best, d);
            if (firstExact < 0 && keys[n] == probe) firstExact = n;
        }
        for (TMainDictionary* dictionary : {&withHints, &learning}) {
            const TNearest nearest = dictionary->FindNearest(probe);
            ASSERT_GE(nearest.Article, 0) << probe;
            const std::string& key = keys[nearest.Article];
            std::size_t d = 0;
            while (d < probe.size() && d < key.size() && probe[d] == key[d]) ++d;
            EXPECT_EQ(d, best) << probe;
            EXPECT_EQ(nearest.Exact, firstExact >= 0) << probe;
            if (firstExact >= 0) {
                EXPECT_EQ(nearest.Article, firstExact) << probe;
            }
        }
    }
}

TEST(RenumberOld, InsertedArticlesShiftLaterNumbers) {
    const struct {
        int old;
        int now;
    } cases[] = {{0, 0},         {23760, 23760}, {23761, 23762}, {23848, 23850}, {24172, 24175},
                 {24173, 24178}, {24176, 24182}, {25139, 25147}, {45515, 45525}, {45516, 45527}};
    for (const auto& c : cases) EXPECT_EQ(TMainDictionary::RenumberOld(c.old), c.now) << c.old;
    // Numbers near the top of the range name no article: kept, no overflow.
    for (const int top : {0x7FFFFFFF, 0x7FFFFFFF - 5, 0x7FFFFFFF - 11})
        EXPECT_GE(TMainDictionary::RenumberOld(top), top) << top;
}

}  // namespace
