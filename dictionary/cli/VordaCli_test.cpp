#include "dictionary/cli/VordaCli.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "dictionary/engine/BookmarksFile.h"
#include "dictionary/engine/TestDictionary.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/text/UnitConst.h"
#include "platform/SettingsStore.h"
#include "platform/WholeFile.h"

namespace {

using TResult = TCliResult;

// Runs vorda-cli with `args`, as the terminal would.
TResult RunCli(const std::vector<std::string>& args) {
    return RunCapturing(
        [&](std::ostream& out, std::ostream& err) { return RunVordaCli(args, out, err); });
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        dic = WriteTestDictionary(folder, {"kocor \x07\xF1\xEB\xEE\xE2\xEE",
                                           "\x80\x41"
                                           "a\xC0gr x",
                                           "\x80\x42"
                                           "a\xC0gr y",
                                           "bior z"});
    }
    TTempFolder folder;
    std::string dic;
};

TEST_F(CliTest, Commands) {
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
        {{"--dict", dic, "find", "--raw", "logo~"}, 0, "3\t1\n"},
        {{"--dict", dic, "find", "logo~"}, 0, "3\t1\tλογος\n"},  // for people: the headword
        {{"--dict", dic, "find", "x"}, 1, "-1\t0\t\n"},
        {{"--dict", dic, "find", "--raw", "a/"}, 0, "0\t0\n"},   // prefix of the homonyms
        {{"--dict", dic, "find", "--raw", "a/~"}, 0, "0\t1\n"},  // first of the homonyms, exact
        {{"--dict", dic, "find", "--raw", "x"}, 1, "-1\t0\n"},  // no article begins with xi: exit 1
        {{"--dict", dic, "find", "--raw", "bjo~"}, 0, "2\t1\n"},           // accents do not count
        {{"--dict", dic, "find", "--raw", "λόγος"}, 0, "3\t1\n"},          // Unicode Greek
        {{"--dict", dic, "find", "--raw", "λο\xCC\x81γος"}, 0, "3\t1\n"},  // decomposed
        {{"--dict", dic, "find", "--raw", "Λόγος"}, 0, "3\t1\n"},          // capitals do not count
        // Beta Code: asked for, beyond doubt (a breathing, a capital), or
        // the only reading that is a headword.
        {{"--dict", dic, "find", "--raw", "--beta", "lo/gos"}, 0, "3\t1\n"},
        {{"--dict", dic, "find", "--raw", "a)h/s"}, 0, "0\t1\n"},
        {{"--dict", dic, "find", "--raw", "*LO/GOS"}, 0, "3\t1\n"},
        {{"--dict", dic, "find", "--raw", "bi/os"}, 0, "2\t1\n"},
        {{"--dict", dic, "find", "--raw", "bjo~"}, 0, "2\t1\n"},  // the transcription stays
        {{"--dict", dic, "search", "--raw", "--beta", "lo/g*"}, 0, "3\tλογος\t0\t5\t\n"},
    };
    for (const auto& c : cases) {
        const TResult r = RunCli(c.args);
        EXPECT_EQ(r.Status, c.status) << c.args.back() << r.Err;
        EXPECT_EQ(r.Out, c.out) << c.args.back();
    }
}

TEST_F(CliTest, Failures) {
    // The terminal names the file the user gave, and why it cannot be read.
    TResult r = RunCli({"--dict", folder.File("none.dic"), "count"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "Не могу открыть файл " + folder.File("none.dic") + ": нет такого файла\n");
    // A folder is taken for the dictionary's folder: its vorda.dic is named.
    std::filesystem::create_directories(folder.File("sub"));
    r = RunCli({"--dict", folder.File("sub"), "count"});
    EXPECT_EQ(r.Err,
              "Не могу открыть файл " + folder.File("sub/vorda.dic") + ": нет такого файла\n");
    std::filesystem::rename(folder.File("vorda.idx"), folder.File("kept.idx"));
    r = RunCli({"--dict", dic, "count"});
    EXPECT_EQ(r.Err, "Не могу открыть файл " + folder.File("vorda.idx") + ": нет такого файла\n");
    std::filesystem::rename(folder.File("kept.idx"), folder.File("vorda.idx"));

    folder.Write("vorda.idx", "\x01\x02\x03");
    r = RunCli({"--dict", dic, "count"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "Нарушена структура данных\n");

    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--dict"},
                                               {"--dict", dic, "frobnicate"},
                                               {"--dict", dic, "headword"},
                                               {"--dict", dic, "headword", "x"},
                                               {"--dict", dic, "find"},
                                               {"--dict", dic, "count", "5"},
                                               {"--dict", dic, "find", "λόγοςж"},
                                               {"--dict", dic, "find", "--beta", "lo#gos"},
                                               {"--dict", dic, "extended", "--beta", "/a"}}) {
        r = RunCli(args);
        EXPECT_EQ(r.Status, 2) << args.back();
        EXPECT_FALSE(r.Err.empty());
    }
}

TEST_F(CliTest, ArticleAsRtfAndAsText) {
    TResult r = RunCli({"--dict", dic, "article", "3", "--rtf"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out.rfind("{\\rtf1\\ansi\\ansicpg1251", 0), 0u);
    EXPECT_NE(
        r.Out.find(
            " logo~ \\lang1049\\f1\\'f1\\'eb\\'ee\\'e2\\'ee.\\lang1033\\f0\\b0\\par\r\n}\r\n"),
        std::string::npos)
        << r.Out;
    r = RunCli({"--dict", dic, "article", "3"});
    EXPECT_EQ(r.Out, "λογος слово.\n");
    EXPECT_EQ(RunCli({"--dict", dic, "article", "9"}).Status, 1);
}

TEST_F(CliTest, ArticleNumberOutsideTheDictionary) {
    const TResult r = RunCli({"--dict", dic, "headword", "4"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "Нет статьи с номером 4 (статьи: 0–3)\n");
}

TEST_F(CliTest, HelpWithoutACommand) {
    EXPECT_EQ(RunCli({"--help"}).Status, 0);
    EXPECT_NE(RunCli({"--help"}).Out.find("headword"), std::string::npos);
    EXPECT_EQ(RunCli({}).Status, 2);
}

}  // namespace

namespace {

// The commands of the search and notes files, on a dictionary with notes.
class CliSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dic = WriteTestDictionary(
            folder, {"kocor \x07\xF0\xE5\xF7\xFC", "mai \x07\xF0\xE5\xF7\xFC \xF0\xE5\xF7\xFC",
                     "tir \x08kocor"});
        std::filesystem::create_directories(folder.File("User"));
        TUserDictionary notes(nullptr, "\xEC\xEE\xE8", true, folder.File("User"));  // "мои"
        notes.CreateNote(2)->SetText("\x07\xF0\xE5\xF7\xFC");
        notes.Save();
    }
    TTempFolder folder;
    std::string dic;
};

TEST_F(CliSearchTest, SearchFindsArticlesAndNotesAndContinues) {
    TResult r = RunCli({"--dict", dic, "search", "--raw", "речь"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "0\tλογος\t7\t4\t\n1\tναι\t5\t4\t\n1\tναι\t10\t4\t\n2\tτις\t1\t4\tмои\n");
    r = RunCli({"--dict", dic, "search", "--raw", "--max", "1", "речь"});
    EXPECT_EQ(r.Out, "0\tλογος\t7\t4\t\n");
    r = RunCli({"--dict", dic, "search", "--raw", "--max", "1", "--continue", "речь"});
    EXPECT_EQ(r.Out, "1\tναι\t5\t4\t\n1\tναι\t10\t4\t\n");
    r = RunCli({"--dict", dic, "search", "--raw", "--max", "1", "--continue",
                "РЕЧЬ"});  // other words: from the start
    EXPECT_EQ(r.Out, "0\tλογος\t7\t4\t\n");
    const std::string greek =
        "0\tλογος\t0\t5\t\n2\tτις\t5\t5\t\n";  // the headword is Greek text too
    EXPECT_EQ(RunCli({"--dict", dic, "search", "--raw", "logo~"}).Out, greek);
    EXPECT_EQ(RunCli({"--dict", dic, "search", "--raw", "λόγος"}).Out, greek);
    EXPECT_EQ(RunCli({"--dict", dic, "search", "--raw", "lo*"}).Out, greek);
    EXPECT_EQ(RunCli({"--dict", dic, "search", "--raw", "--max", "0", "x"}).Status, 2);
}

TEST_F(CliSearchTest, HitsInContextForPeople) {
    TResult r = RunCli({"--dict", dic, "search", "--max", "1", "речь"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "0\tλογος\t7\t4\t\tλογος речь.\n");  // the fields, then the context
    EXPECT_EQ(r.Err, "Есть еще находки: vorda-cli search --continue покажет следующие.\n");
    r = RunCli({"--dict", dic, "search", "--continue", "речь"});
    EXPECT_EQ(r.Out,
              "1\tναι\t5\t4\t\tναι речь речь.\n1\tναι\t10\t4\t\tναι речь речь.\n"
              "2\tτις\t1\t4\tмои\tречь.\n");  // a note's hit in the note
    EXPECT_EQ(r.Err, "Поиск дошел до конца словаря.\n");
    // A list that fills with the dictionary's last hit says it is the end.
    r = RunCli({"--dict", dic, "search", "--max", "3", "речь"});
    EXPECT_EQ(std::count(r.Out.begin(), r.Out.end(), '\n'), 3);
    EXPECT_EQ(r.Err, "Есть еще находки: vorda-cli search --continue покажет следующие.\n");
    r = RunCli({"--dict", dic, "search", "--max", "4", "речь"});
    EXPECT_EQ(std::count(r.Out.begin(), r.Out.end(), '\n'), 4);
    EXPECT_EQ(r.Err, "Поиск дошел до конца словаря.\n");
    r = RunCli({"--dict", dic, "search", "облако"});
    EXPECT_EQ(r.Status, 1);  // nothing found, like grep
    EXPECT_EQ(r.Out, "");
}

// A word the dictionary stores as a code of its word table reads as the
// word in a hit's context.
TEST(CliSearch, CodedWordsReadAsWordsInAHitsContext) {
    TTempFolder folder;
    // λογος, then row 1 of the word table in italics, then "речь"; the
    // dictionary's own table has "абвгд" in that row.
    const std::string dic =
        WriteTestDictionary(folder, {"kocor \x05\x85\x41\x03 \x07\xF0\xE5\xF7\xFC"});
    std::vector<std::string> rows;
    for (int i = 0; i < TRussianWordTable::kRows; ++i) rows.push_back(Cp("№") + std::to_string(i));
    rows[1] = Cp("абвгд");
    folder.Write("vorda.wrd", TRussianWordTable::Format(rows));
    const TResult r = RunCli({"--dict", dic, "search", "речь"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Out.find("λογος абвгд речь"), std::string::npos) << r.Out;
}

TEST_F(CliSearchTest, AStoredPlaceOutsideTheDictionaryStartsFromTheTop) {
    const std::string first = "0\tλογος\t7\t4\t\n";
    ASSERT_EQ(RunCli({"--dict", dic, "search", "--raw", "--raw", "--max", "1", "речь"}).Out, first);
    for (const std::uint32_t stored : {0x7FFFFFFFu, 0x80000000u, 3u, 1000u}) {
        TSettingsStore store;
        store.WriteNumber("Software\\Quell\\Vorda\\Cli", "LastFound", stored);
        ASSERT_TRUE(store.Save());
        const TResult r =
            RunCli({"--dict", dic, "search", "--raw", "--raw", "--max", "1", "--continue", "речь"});
        EXPECT_EQ(r.Status, 0) << stored << r.Err;
        EXPECT_EQ(r.Out, first) << stored;
    }
}

// The place to go on from could not be kept: the hits are shown, the reason
// is said, and the exit status is a failure.
TEST_F(CliSearchTest, ASettingsSaveThatFailedIsAFailure) {
    const std::string settings = folder.File("read-only.reg");
    TScopedEnv store("QUELL_REGISTRY", settings);
    ASSERT_EQ(RunCli({"--dict", dic, "search", "--raw", "речь"}).Status, 0);
    std::filesystem::permissions(settings, std::filesystem::perms::owner_read);
    const TResult r = RunCli({"--dict", dic, "search", "--raw", "--max", "1", "речь"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "0\tλογος\t7\t4\t\n");
    EXPECT_NE(r.Err.find("Файл настроек только для чтения, настройки не сохранены: " + settings),
              std::string::npos)
        << r.Err;
}

TEST_F(CliSearchTest, NamedPipesAreRefusedNotWaitedOn) {
    ASSERT_EQ(mkfifo(folder.File("pipe.not").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(folder.File("pipe.bmr").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(folder.File("pipe.dic").c_str(), 0600), 0);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"notes", folder.File("pipe.not")},
                                               {"bookmarks", folder.File("pipe.bmr")},
                                               {"--dict", folder.File("pipe.dic"), "count"}}) {
        const TResult r = RunCli(args);
        EXPECT_EQ(r.Status, 1) << args.back();
        EXPECT_FALSE(r.Err.empty()) << args.back();
    }
}

TEST_F(CliSearchTest, NotesAndBookmarksFiles) {
    // For people: the headword from the dictionary and the note as text.
    TResult r = RunCli({"--dict", dic, "notes", folder.File("User/мои.not")});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "version: 1\nattached: 1\n2\tτις\tречь.\n");
    // --raw: the bytes, as before.
    r = RunCli({"notes", folder.File("User/мои.not"), "--raw"});
    EXPECT_EQ(r.Out, "version: 1\nattached: 1\n2\t07 F0 E5 F7 FC\n");

    TWordDescriptor bookmark(1, "mai");
    bookmark.SetSelection(4, 2);
    bookmark.SetNote("\xEC\xEE\xE8", true);
    WriteBookmarksFile(folder.File("User/b.bmr"), {&bookmark});
    r = RunCli({"bookmarks", folder.File("User/b.bmr")});
    EXPECT_EQ(r.Out, "version: 1\n1\tναι\t1\tмои\t4\t2\n");
    r = RunCli({"bookmarks", "--raw", folder.File("User/b.bmr")});
    EXPECT_EQ(r.Out, "version: 1\n1\t6D 61 69\t1\tмои\t4\t2\n");

    folder.Write("User/bad.not",
                 "\x06\x05"
                 "Other\x02\x01");
    r = RunCli({"notes", folder.File("User/bad.not")});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, folder.File("User/bad.not") + ": Нарушена структура файла\n");
    r = RunCli({"bookmarks", folder.File("User/missing.bmr")});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "Cannot open file " + folder.File("User/missing.bmr") + "\n");
    // A notes file named outside Windows-1251 opens as it is named.
    std::filesystem::copy_file(folder.File("User/мои.not"), folder.File("User/λόγος.not"));
    r = RunCli({"notes", folder.File("User/λόγος.not"), "--raw"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "version: 1\nattached: 1\n2\t07 F0 E5 F7 FC\n");
    EXPECT_EQ(RunCli({"notes", folder.File("User/мои.not"), "extra"}).Err,
              "Лишний аргумент: extra\nСправка: vorda-cli --help\n");
    // The dictionary's folder names its vorda.dic.
    EXPECT_EQ(RunCli({"--dict", folder.Path(), "count"}).Out, "3\n");
    // In User/ such a file is named to the user, once.
    r = RunCli({"--dict", dic, "search", "речь"});
    EXPECT_NE(r.Err.find("файл не загружен: λόγος.not"), std::string::npos) << r.Err;
}

TEST_F(CliSearchTest, ExtendedSearchWithoutADriver) {
    // The test program's folder holds no extend.so.
    const TResult r = RunCli({"--dict", dic, "extended", "kocoi"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err.rfind("Не найден драйвер расширенного поиска: ", 0), 0u);
    EXPECT_EQ(RunCli({"--dict", dic, "extended", "tir"}).Status,
              1);  // the binding is loaded before the lookup
}

}  // namespace

namespace {

// A note drafted in a word processor: Russian in Times New Roman Cyr, an
// author in navy, a separator in blue, as such a program saves them.
const char* const kDraftedNote =
    "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\froman\\fcharset204 Times New Roman;}"
    "{\\f1\\froman\\fcharset0 Times New Roman;}}"
    "{\\colortbl;\\red0\\green0\\blue128;\\red0\\green0\\blue255;}"
    "\\f0 \\'f1\\'eb\\'ee\\'e2\\'ee \\f1\\cf1 Hom.\\cf0  \\f1\\cf2 1) \\cf0\\f0 "
    "\\'f0\\'e5\\'f7\\'fc\\par}";

TEST_F(CliTest, ANoteDraftedInAWordProcessorIsCheckedShownAndStored) {
    const std::string rtf = folder.Write("draft.rtf", kDraftedNote);
    const TResult shown = RunCli({"--dict", dic, "note", rtf});
    EXPECT_EQ(shown.Status, 0) << shown.Err;
    EXPECT_NE(shown.Out.find("слово"), std::string::npos) << shown.Out;
    EXPECT_NE(shown.Out.find("речь"), std::string::npos) << shown.Out;

    const TResult raw = RunCli({"--dict", dic, "note", rtf, "--raw"});
    EXPECT_EQ(raw.Status, 0);
    EXPECT_EQ(raw.Out.substr(0, 5), "07 03");  // Russian, plain: from the initial Greek bold
    EXPECT_NE(raw.Out.find("81 "), std::string::npos);  // the author's row
    EXPECT_NE(raw.Out.find("0A"), std::string::npos);   // the meaning

    const TResult stored = RunCli({"--dict", dic, "note", rtf, "--add", "1", "--to", "Черновики"});
    EXPECT_EQ(stored.Status, 0) << stored.Err;
    const TResult notes = RunCli({"--dict", dic, "notes", folder.File("User/Черновики.not")});
    EXPECT_EQ(notes.Status, 0) << notes.Err;
    EXPECT_NE(notes.Out.find("речь"), std::string::npos) << notes.Out;

    // A notes file its owner made read-only is refused, named, and kept.
    const std::string file = folder.File("User/Черновики.not");
    const std::string before = ReadWholeFile(file).value_or("");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    const TResult refused = RunCli({"--dict", dic, "note", rtf, "--add", "2", "--to", "Черновики"});
    EXPECT_EQ(refused.Status, 1);
    EXPECT_NE(refused.Err.find("Файл только для чтения, он не перезаписан: " + file),
              std::string::npos)
        << refused.Err;
    EXPECT_EQ(refused.Out.find("записана"), std::string::npos) << refused.Out;
    EXPECT_EQ(ReadWholeFile(file).value_or(""), before);

    // A name Windows-1251 cannot hold is refused before anything is written.
    for (const char* name : {"λόγος", "日本"}) {
        const TResult odd = RunCli({"--dict", dic, "note", rtf, "--add", "3", "--to", name});
        EXPECT_EQ(odd.Status, 2) << name;
        EXPECT_NE(odd.Err.find(std::string("русскими или латинскими буквами: ") + name),
                  std::string::npos)
            << odd.Err;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("User")), {}), 1);
}

TEST_F(CliTest, ANoteTheConventionsRefuseGivesTheEditorsMessage) {
    const std::string rtf = folder.Write(
        "bad.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0 text\\par}");
    const TResult result = RunCli({"--dict", dic, "note", rtf});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Err, "Недопустимый шрифт: Arial\nпозиция знака: 0\n");
    EXPECT_EQ(RunCli({"--dict", dic, "note", rtf, "--add", "1"}).Status, 2);
    EXPECT_EQ(RunCli({"--dict", dic, "note", folder.File("none.rtf")}).Status, 1);
}

}  // namespace
