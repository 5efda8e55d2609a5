/*
 * Runs the command line in-process against a small dictionary written to a temporary folder, and
 * checks the exit status and both output streams. The fixture writes the dictionary anew for each
 * test, so a test may damage its files. Expected article numbers follow the order of the index,
 * not the order in which SetUp lists the articles.
 */
#include "dictionary/app/VordaCli.h"

#include <gtest/gtest.h>

#include <sstream>

#include "dictionary/engine/TestDictionary.h"

namespace {

struct TResult {
    int Status;
    std::string Out;
    std::string Err;
};

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "kocor" is listed first but is article 3 in the tests below. The literals are split
        // after \x41 and \x42 because a hex escape would otherwise take the following "a" as one
        // more digit.
        dic = WriteTestDictionary(folder, {"kocor \x07\xF1\xEB\xEE\xE2\xEE", "\x80\x41" "a\xC0gr x",
                                           "\x80\x42" "a\xC0gr y", "bior z"});
    }
    TResult Run(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int status = RunVordaCli(args, out, err);
        return {status, out.str(), err.str()};
    }
    TTempFolder folder;
    std::string dic;
};

TEST_F(CliTest, Commands) {
    // The last argument of a case labels its failure message.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out;
    } cases[] = {
        {{"--dict", dic, "count"}, 0, "4\n"},
        {{"count", "--dict", dic}, 0, "4\n"},
        {{"--dict", dic, "headword", "0"}, 0, "αής\n"},
        {{"--dict", dic, "headword", "3"}, 0, "λογος\n"},
        {{"--dict", dic, "headword", "0", "--hex"}, 0, "61 C0 67 72\n"},
        {{"--dict", dic, "find", "logo~"}, 0, "3\t1\n"},
        {{"--dict", dic, "find", "a/"}, 0, "0\t0\n"},    // prefix of the homonyms
        {{"--dict", dic, "find", "a/~"}, 0, "0\t1\n"},   // first of the homonyms, exact
        {{"--dict", dic, "find", "x"}, 0, "-1\t0\n"},    // no article begins with xi
        {{"--dict", dic, "find", "bjo~"}, 0, "2\t1\n"},  // accents do not count
        {{"--dict", dic, "find", "λόγος"}, 0, "3\t1\n"},  // Unicode Greek
        {{"--dict", dic, "find", "λο\xCC\x81γος"}, 0, "3\t1\n"},  // decomposed
        {{"--dict", dic, "find", "Λόγος"}, 0, "3\t1\n"},   // capitals do not count
    };
    for (const auto& c : cases) {
        const TResult r = Run(c.args);
        EXPECT_EQ(r.Status, c.status) << c.args.back() << r.Err;
        EXPECT_EQ(r.Out, c.out) << c.args.back();
    }
}

TEST_F(CliTest, Failures) {
    TResult r = Run({"--dict", folder.File("none.dic"), "count"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "Отсутствует основной файл словаря: vorda.dic\n");

    // Overwrites the index that SetUp made with three bytes, so loading fails with status 1.
    folder.Write("vorda.idx", "\x01\x02\x03");
    r = Run({"--dict", dic, "count"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "Нарушена структура данных\n");

    // The index is still damaged here: status 2 instead of 1 shows that arguments are refused
    // before the dictionary is loaded.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--dict"}, {"--dict", dic, "frobnicate"}, {"--dict", dic, "headword"},
             {"--dict", dic, "headword", "x"}, {"--dict", dic, "find"}, {"--dict", dic, "count", "5"},
             {"--dict", dic, "find", "λόγοςж"}}) {
        r = Run(args);
        EXPECT_EQ(r.Status, 2) << args.back();
        EXPECT_FALSE(r.Err.empty());
    }
}

TEST_F(CliTest, ArticleNumberOutsideTheDictionary) {
    // Four articles are numbered 0 to 3, so 4 is the first number past the end, and the message
    // has to name it.
    const TResult r = Run({"--dict", dic, "headword", "4"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("4"), std::string::npos);
}

TEST_F(CliTest, HelpWithoutACommand) {
    EXPECT_EQ(Run({"--help"}).Status, 0);
    EXPECT_NE(Run({"--help"}).Out.find("headword"), std::string::npos);
    // Also prints the help, but counts as a usage error.
    EXPECT_EQ(Run({}).Status, 2);
}

}  // namespace
