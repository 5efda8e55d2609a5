// Damaged and missing dictionary files: every one is refused with the exact
// message, and none makes the engine read outside its mappings (the
// sanitizer build checks the latter).

#include <gtest/gtest.h>

#include <cstdio>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/engine/ErrorBox.h"
#include "dictionary/engine/TestDictionary.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/text/UnitConst.h"
#include "platform/Exception.h"

namespace {

// The message of the failure of `load` on a fresh dictionary, "" for none.
template <typename Load>
std::string FailureOf(Load load) {
    TMainDictionary dictionary;
    try {
        load(dictionary);
    } catch (const TException& e) {
        return e.what();
    }
    return "";
}

const std::vector<ArticleText> kArticles = {"a x",    "ab y",          "abc z",        "b",
                                            "loipor", "\x80\x41logor", "\x80\x42logor"};

class DamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dic = WriteTestDictionary(folder, kArticles);
        goodDic = folder.Read("vorda.dic");
        goodIdx = folder.Read("vorda.idx");
        goodIdz = folder.Read("vorda.idz");
    }
    std::string Load() {
        return FailureOf([this](TMainDictionary& d) {
            d.Open(dic);
            d.LoadIndex();
        });
    }

    TTempFolder folder;
    std::string dic, goodDic, goodIdx, goodIdz;
};

TEST_F(DamageTest, MissingDictionaryIsShownAndThrownWithTheFixedText) {
    TMainDictionary dictionary;
    TRecordingErrorBox box;
    dictionary.SetErrorBox(&box);
    try {
        dictionary.Open(folder.File("other.dic"));
        FAIL() << "opened a missing file";
    } catch (const TException& e) {
        EXPECT_STREQ(e.what(), "Отсутствует основной файл словаря: vorda.dic");
    }
    EXPECT_EQ(box.Shown, std::vector<std::string>{"Отсутствует основной файл словаря: vorda.dic"});
}

TEST_F(DamageTest, LoadIndexWithoutAMappedDictionary) {
    TRecordingErrorBox box;
    TMainDictionary dictionary;
    dictionary.SetErrorBox(&box);
    folder.Write("vorda.dic", "");  // empty: nothing to map
    dictionary.Open(dic);
    EXPECT_EQ(dictionary.Memory(), nullptr);
    EXPECT_THROW(dictionary.LoadIndex(), TException);
    EXPECT_EQ(box.Shown, std::vector<std::string>{"Нарушена структура данных"});
}

TEST_F(DamageTest, DamagedIndexes) {
    const std::string damaged = "Нарушена структура данных";
    // Each case: what the index holds instead of the good one.
    const struct {
        const char* what;
        std::string idx;
        bool present;
    } cases[] = {
        {"missing", "", false},
        {"empty", "", true},
        {"one entry, no article", Uint32Bytes({0}), true},
        {"not whole entries", goodIdx.substr(0, goodIdx.size() - 2), true},
        {"end past the file", Uint32Bytes({0, static_cast<std::uint32_t>(goodDic.size() + 1)}),
         true},
        {"offset past the file", Uint32Bytes({0xFFFFFFF0u, 0xFFFFFFF8u}), true},
        {"going backwards", Uint32Bytes({4, 0}), true},
        {"article shorter than its frame", Uint32Bytes({0, 1}), true},
        {"no 0x01 at the start", Uint32Bytes({1, 5}), true},
        {"no 0x02 at the end", Uint32Bytes({0, 3}), true},
    };
    for (const auto& c : cases) {
        std::remove(folder.File("vorda.idx").c_str());
        if (c.present) folder.Write("vorda.idx", c.idx);
        EXPECT_EQ(Load(), damaged) << c.what;
    }
}

TEST_F(DamageTest, LetterTable) {
    folder.Write("vorda.idz", goodIdz.substr(0, 2596));
    EXPECT_EQ(Load(), "Нарушена структура данных");
    folder.Write("vorda.idz", "");
    EXPECT_EQ(Load(), "Нарушена структура данных");
    // Missing: every hint unknown, lookups still right.
    std::remove(folder.File("vorda.idz").c_str());
    TMainDictionary dictionary;
    dictionary.Open(dic);
    dictionary.LoadIndex();
    EXPECT_EQ(dictionary.LetterHint('a', 0), -1);
    EXPECT_EQ(dictionary.FindNearest("loipor").Article, 6);
    // Hints outside the article numbers count as unknown.
    std::string wild = goodIdz;
    for (std::size_t i = 0; i < wild.size(); i += 4)
        wild.replace(i, 4, Uint32Bytes({i % 8 ? 7u : 0x7FFFFFFFu}));
    folder.Write("vorda.idz", wild);
    TMainDictionary hinted;
    hinted.Open(dic);
    hinted.LoadIndex();
    EXPECT_EQ(hinted.LetterHint('a', 0), -1);
    EXPECT_EQ(hinted.FindNearest("loipor").Article, 6);
}

// Whatever one corrupted byte does, the load either fails with the message or
// gives a dictionary whose every article lies inside the mapping.
TEST_F(DamageTest, EveryCorruptedByteOfTheIndexAndTheDictionary) {
    for (const std::string name : {"vorda.idx", "vorda.dic", "vorda.idz"}) {
        const std::string good = folder.Read(name);
        const bool hints = name == std::string("vorda.idz");
        for (std::size_t i = 0; i < good.size(); ++i) {
            // The hints are 650 little-endian int32: one value per byte is
            // enough there (off by one in the low byte, far off in the middle
            // bytes, negative in the high byte); the other files get three.
            const std::vector<unsigned char> deltas =
                hints ? std::vector<unsigned char>{i % 4 == 0   ? std::uint8_t{0x01}
                                                   : i % 4 == 3 ? std::uint8_t{0x80}
                                                                : std::uint8_t{0xFF}}
                      : std::vector<unsigned char>{0x01, 0x80, 0xFF};
            for (const unsigned char delta : deltas) {
                std::string bad = good;
                bad[i] = static_cast<char>(static_cast<unsigned char>(bad[i]) ^ delta);
                folder.Write(name, bad);
                TMainDictionary dictionary;
                try {
                    dictionary.Open(dic);
                    dictionary.LoadIndex();
                } catch (const TException& e) {
                    EXPECT_STREQ(e.what(), "Нарушена структура данных") << name << " byte " << i;
                    continue;
                }
                const unsigned char* begin = dictionary.Memory();
                const unsigned char* end = begin + dictionary.Size();
                for (int n = 0; n < dictionary.ArticleCount(); ++n) {
                    const std::string_view text = dictionary.ArticleView(n);
                    ASSERT_GE(reinterpret_cast<const unsigned char*>(text.data()), begin);
                    ASSERT_LE(reinterpret_cast<const unsigned char*>(text.data() + text.size()),
                              end);
                    dictionary.FindNearest(dictionary.HeadwordKey(n));
                }
                dictionary.FindNearest("yyyy");
            }
        }
        folder.Write(name, good);
    }
}

TEST_F(DamageTest, AnIndexCutAtAnEntryIsRefused) {
    const std::string index = folder.Read("vorda.idx");
    for (const std::size_t cut : {index.size() - 4, index.size() - 8, std::size_t{8}}) {
        folder.Write("vorda.idx", index.substr(0, cut));
        EXPECT_EQ(Load(), "Нарушена структура данных") << cut;
    }
    // An index that skips the first article.
    folder.Write("vorda.idx", index.substr(4));
    EXPECT_EQ(Load(), "Нарушена структура данных");
    folder.Write("vorda.idx", index);
    EXPECT_EQ(Load(), "");
}

TEST_F(DamageTest, WordTableBesideTheDictionary) {
    std::vector<std::string> rows(TRussianWordTable::kRows);
    for (int i = 0; i < TRussianWordTable::kRows; ++i)
        rows[i] = "\xF1\xEB\xEE\xE2\xEE" + std::to_string(i);
    folder.Write("vorda.wrd", TRussianWordTable::Format(rows));
    {
        TMainDictionary dictionary;
        dictionary.Open(dic);
        EXPECT_EQ(dictionary.Words().Row(100), rows[100]);
        EXPECT_EQ(BuiltInRussianWords().Row(100), "");  // nobody else's table changed
    }

    rows.pop_back();
    folder.Write("vorda.wrd", TRussianWordTable::Format(rows));
    EXPECT_EQ(Load(), "Нарушена структура данных");

    std::remove(folder.File("vorda.wrd").c_str());
    TMainDictionary dictionary;
    dictionary.Open(dic);
    EXPECT_EQ(dictionary.Words().Row(1), "\xED\xE0");  // "на", carried by the program
    EXPECT_EQ(dictionary.Words().Row(100), "");
}

}  // namespace
