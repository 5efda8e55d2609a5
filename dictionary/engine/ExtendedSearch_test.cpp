/*
 * Runs the extended search of a small dictionary against a test driver, then loads the bare
 * binding from folders with unusable drivers. The fixture writes and opens a new dictionary for
 * each test, so what one test leaves behind after a driver failure cannot affect another.
 */
#include "dictionary/engine/ExtendedSearch.h"

#include <gtest/gtest.h>

#include "dictionary/engine/TestDictionary.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/WordDescriptor.h"
#include "platform/Exception.h"

namespace {

class ExtendedTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteTestDictionary(folder, {"kocor", "mai", "tir"});
        dictionary.Open(folder.File("vorda.dic"));
        dictionary.LoadIndex();
        dictionary.DriverFolder = TEST_DRIVER_FOLDER;
    }
    // Gives the results as article numbers, in list order: kocor is 0, mai is 1 and tir is 2.
    std::vector<int> Run(const std::string& s) {
        TWordList list;
        dictionary.ExtendedSearchRun(s, list, nullptr);
        std::vector<int> found;
        for (int i = 0; i < list.Count(); ++i) found.push_back(list[i].Descriptor->Index);
        return found;
    }
    // An empty result means that no TException was thrown.
    std::string Failure(const std::string& s) {
        try {
            Run(s);
        } catch (const TException& e) {
            return e.what();
        }
        return "";
    }
    TTempFolder folder;
    TMainDictionary dictionary;
};

TEST_F(ExtendedTest, ProposalsThatAreHeadwordsBecomeResults) {
    // The escape \x08 ends here only because 'k' is no hex digit; a word starting with a to f
    // would be read into the escape and needs a split literal.
    EXPECT_EQ(Run("\x08kocou"), (std::vector<int>{0, 0, 1}));  // proposed twice, listed twice
    EXPECT_EQ(Run("\x08tir"), std::vector<int>{2});  // a headword itself: no proposals asked
    EXPECT_EQ(Run("\x08silent"), std::vector<int>{});
    EXPECT_EQ(Run("\x08ko*"), std::vector<int>{});  // not one literal
}

TEST_F(ExtendedTest, DriverFailuresAreReportedOnce) {
    dictionary.DriverFolder = folder.Path();
    EXPECT_EQ(Failure("\x08kocou"),
              "Не найден драйвер расширенного поиска: " + folder.Path() + "/extend.so");
    EXPECT_EQ(Failure("\x08kocou"), "");             // not again
    EXPECT_EQ(Run("\x08tir"), std::vector<int>{2});  // exact headwords still answer
}

TEST(ExtendedDriver, LoadFailures) {
    TTempFolder folder;
    TDllExtendedSearch binding;
    try {
        binding.Load(BROKEN_DRIVER_FOLDER);
        FAIL();
    } catch (const TException& e) {
        EXPECT_STREQ(e.what(), "Внутренняя ошибка драйвера расширенного поиска");
    }
    // After the failed load the binding must answer just as one that never had a driver.
    EXPECT_EQ(binding.GetPercent(), 100);
    EXPECT_EQ(binding.GetFirstWord("kocor"), "");
    // This time the file exists but cannot be opened as a library, which is reported differently
    // from a missing one.
    folder.Write("extend.so", "not a library");
    try {
        binding.Load(folder.Path());
        FAIL();
    } catch (const TException& e) {
        // Searching backwards from position 0 tests for a prefix; the loader's own reason follows
        // it and is not compared.
        EXPECT_EQ(std::string(e.what()).rfind("Ошибка загрузки драйвера расширенного поиска. ", 0),
                  0u);
    }
}

}  // namespace
