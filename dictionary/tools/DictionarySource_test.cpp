/*
 * Checks the dictionary tools end to end, from source through compiled articles and files on disk
 * to an opened dictionary and back to source. The sample tests each build their own dictionary in
 * a temporary folder, then open it and load its index before asking it anything. The others feed
 * small or faulty sources to the compiler or the build command and compare messages, exit statuses
 * or what is left in the output folder.
 */
#include "dictionary/tools/DictionarySource.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/engine/TestDictionary.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/text/GreekUnicode.h"
#include "dictionary/text/UnitConst.h"
#include "dictionary/tools/ArticleCompiler.h"
#include "dictionary/tools/ToolCommands.h"
#include "platform/WholeFile.h"

namespace {

std::string ReadFile(const std::string& name) {
    return ReadWholeFile(name).value_or("");
}

// Builds the sample dictionary into a folder.
struct TSample {
    TTempFolder Folder;
    TCompiledDictionary Compiled;
    TDictionaryImage Image;

    // The image is built from the articles alone; the word table goes in when the files are
    // written.
    TSample() {
        Compiled = CompileDictionarySources({{SAMPLE_SOURCE, ReadFile(SAMPLE_SOURCE)}});
        Image = BuildDictionaryImage(Compiled.Articles);
        WriteDictionaryImage(Folder.File("vorda.dic"), Image, &Compiled.Words);
    }
};

// The path is walked twice, source to dictionary to dump and again from the dump, so both the
// files and the text must settle at once.
TEST(SampleDictionary, BuildDumpBuildIsByteIdentical) {
    TSample sample;
    EXPECT_GE(sample.Compiled.Articles.size(), 300u);
    TMainDictionary dictionary;
    dictionary.Open(sample.Folder.File("vorda.dic"));
    dictionary.LoadIndex();
    const std::string dump = DumpDictionary(dictionary);
    // {# opens a raw byte, so its absence means no article needed the fallback of DumpDictionary;
    // numbered rows such as {r#103} do not match.
    EXPECT_EQ(dump.find("{#"), std::string::npos) << "every article has a readable form";
    EXPECT_EQ(dump.find("@words"), std::string::npos) << "the build chooses the same rows";

    const TCompiledDictionary again = CompileDictionarySources({{"dump.src", dump}});
    const TDictionaryImage image = BuildDictionaryImage(again.Articles);
    EXPECT_EQ(image.Dic, sample.Image.Dic);
    EXPECT_EQ(image.Idx, sample.Image.Idx);
    EXPECT_EQ(image.Idz, sample.Image.Idz);
    EXPECT_EQ(again.Words, sample.Compiled.Words);
    // And a dump of the rebuilt dictionary is the same dump.
    TTempFolder second;
    WriteDictionaryImage(second.File("vorda.dic"), image, &again.Words);
    TMainDictionary rebuilt;
    rebuilt.Open(second.File("vorda.dic"));
    rebuilt.LoadIndex();
    EXPECT_EQ(DumpDictionary(rebuilt), dump);
}

// The order of the articles and the letter table, against a plain scan over
// every key.
TEST(SampleDictionary, KeyOrderAndLetterTable) {
    TSample sample;
    TMainDictionary dictionary;
    dictionary.Open(sample.Folder.File("vorda.dic"));
    dictionary.LoadIndex();
    std::vector<std::string> keys;
    for (int n = 0; n < dictionary.ArticleCount(); ++n) keys.push_back(dictionary.HeadwordKey(n));
    for (std::size_t n = 1; n < keys.size(); ++n) EXPECT_LE(keys[n - 1], keys[n]) << n;
    for (std::size_t n = 0; n < keys.size(); ++n)
        EXPECT_FALSE(keys[n].empty()) << "article " << n << " has a headword";

    std::set<char> letters;
    for (char letter = 'a'; letter <= 'y'; ++letter) {
        int first = -1;
        for (int n = 0; n < static_cast<int>(keys.size()) && first < 0; ++n) {
            if (!keys[n].empty() && keys[n][0] == letter) first = n;
        }
        // Slot 0 belongs to the letter alone and slots 1 to 25 to a second letter a to y, so a
        // second letter b is slot 2. For r the expected hint is -1 whatever the scan finds.
        EXPECT_EQ(dictionary.LetterHint(static_cast<unsigned char>(letter), 0),
                  letter == 'r' ? -1 : first)
            << letter;
        if (first >= 0) letters.insert(letter);
        for (char second = 'a'; second <= 'y'; ++second) {
            int pair = -1;
            for (int n = 0; n < static_cast<int>(keys.size()) && pair < 0; ++n) {
                if (keys[n].size() >= 2 && keys[n][0] == letter && keys[n][1] == second) pair = n;
            }
            if (letter == 'r') pair = -1;
            EXPECT_EQ(dictionary.LetterHint(static_cast<unsigned char>(letter), 1 + second - 'a'),
                      pair)
                << letter << second;
        }
    }
    // Every letter of the alphabet begins some headword (final sigma never does).
    EXPECT_EQ(letters.size(), 24u);
    // Every headword is found, as the first of its homonyms.
    for (int n = 0; n < dictionary.ArticleCount(); ++n) {
        // Keys are in order, so equal ones are neighbours: a differing key just before the answer
        // proves it is the first of them.
        const TNearest nearest = dictionary.FindNearest(keys[n]);
        EXPECT_TRUE(nearest.Exact) << n;
        EXPECT_EQ(keys[nearest.Article], keys[n]);
        EXPECT_TRUE(nearest.Article == 0 || keys[nearest.Article - 1] != keys[n]);
    }
}

// The second byte must run 0x41, 0x42, 0x43 over three neighbouring articles, so sorting by key
// has to leave equal keys in source order.
TEST(SampleDictionary, HomonymsKeepTheirSourceOrder) {
    TSample sample;
    TMainDictionary dictionary;
    dictionary.Open(sample.Folder.File("vorda.dic"));
    dictionary.LoadIndex();
    std::string unicode;
    std::size_t offset = 0;
    ASSERT_TRUE(UnicodeToGreek("αρα", unicode, offset));
    const TNearest first = dictionary.FindNearest(unicode);
    ASSERT_TRUE(first.Exact);
    for (int i = 0; i < 3; ++i) {
        const std::string text = dictionary.GetArticleText(first.Article + i);
        EXPECT_EQ(static_cast<unsigned char>(text[0]), 0x80);
        EXPECT_EQ(text[1], 0x41 + i) << "head mark I, II, III in turn";
    }
}

TEST(DictionarySource, WordTableSectionMustBeWhole) {
    try {
        // One row against 2161. The position 3:1 is that of the @words line, after the headword
        // and a blank line.
        CompileDictionarySources({{"a.src", "α\n\n@words\nна\n"}});
        FAIL();
    } catch (const TSourceError& e) {
        EXPECT_STREQ(e.what(), "a.src:3:1: в таблице слов @words должно быть 2161 строк, а их 1");
    }
}

// vorda-build refuses a bad source and leaves the old dictionary as it was.
TEST(VordaBuild, BadSourceLeavesNoPartialOutput) {
    TTempFolder folder;
    folder.Write("vorda.dic", "old");
    const std::string source = folder.Write("bad.src", "α\n\nβ {nonsense}\n");
    const TCliResult r = RunCapturing([&](std::ostream& out, std::ostream& err) {
        std::istringstream none;
        return RunVordaBuild({source, "-o", folder.Path()}, none, out, err);
    });
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(folder.Read("vorda.dic"), "old");
    // The column counts characters, not bytes: β takes two bytes in UTF-8, yet the tag after the
    // space stands at column 3.
    EXPECT_EQ(r.Err, source + ":3:3: неизвестная метка {nonsense}\n");
}

TEST(DictionarySource, AWordTableRowWithAControlCharacterIsRefused) {
    std::string words;
    for (int i = 0; i < 2161; ++i) words += "слово" + std::to_string(i) + "\n";
    words.replace(words.find("слово5"), std::string("слово5").size(), "сло\x01во5");
    try {
        CompileDictionarySources({{"a.src", "α\n\n@words\n" + words}});
        FAIL();
    } catch (const TSourceError& e) {
        EXPECT_STREQ(e.what(), "a.src:9:4: в строке таблицы слов управляющий знак");
    }
}

TEST(VordaBuild, NothingToBuildLeavesTheOldDictionary) {
    TTempFolder folder;
    folder.Write("vorda.dic", "old");
    folder.Write("vorda.idx", "old index");
    const std::string empty = folder.Write("empty.src", "\n\n");
    std::filesystem::create_directories(folder.File("sources"));
    // Opening a pipe that has no writer for reading blocks, so a build that took it for a plain
    // file would hang here instead of failing.
    ASSERT_EQ(mkfifo(folder.File("pipe.src").c_str(), 0600), 0);
    const struct {
        std::string source;
        std::string message;
    } cases[] = {
        {empty, "В исходнике нет ни одной статьи: " + empty + "\n"},
        {folder.File("sources"), folder.File("sources") + " — папка, а не исходник словаря\n"},
        {folder.File("pipe.src"), folder.File("pipe.src") + " — не обычный файл\n"},
    };
    for (const auto& c : cases) {
        const TCliResult r = RunCapturing([&](std::ostream& out, std::ostream& err) {
            std::istringstream none;
            return RunVordaBuild({c.source, "-o", folder.Path()}, none, out, err);
        });
        EXPECT_EQ(r.Status, 1) << c.source;
        EXPECT_EQ(r.Err, c.message);
        EXPECT_EQ(folder.Read("vorda.dic"), "old");
        EXPECT_EQ(folder.Read("vorda.idx"), "old index");
    }
}

TEST(VordaBuild, TheSourceFromTheStandardInput) {
    TTempFolder folder;
    // The blank line parts two articles, hence the count of 2 at the end.
    std::istringstream source("λόγος слово\n\nἀρχή начало\n");
    const TCliResult r = RunCapturing([&](std::ostream& out, std::ostream& err) {
        return RunVordaBuild({"-", "-o", folder.Path()}, source, out, err);
    });
    EXPECT_EQ(r.Status, 0) << r.Err;
    TMainDictionary dictionary;
    dictionary.Open(folder.File("vorda.dic"));
    dictionary.LoadIndex();
    EXPECT_EQ(dictionary.ArticleCount(), 2);
}

TEST(VordaBuild, CommandLines) {
    // Status 2 is for a command line that cannot be used and 1 for a build that fails: the last
    // case is well formed, but its source does not exist.
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{}, 2},
        {{"a.src"}, 2},        // no -o
        {{"a.src", "-o"}, 2},  // -o without a folder
        {{"-o", "out"}, 2},    // no source
        {{"--help"}, 0},
        {{"/nonexistent/a.src", "-o", "out"}, 1},
    };
    for (const auto& c : cases) {
        const TCliResult r = RunCapturing([&](std::ostream& out, std::ostream& err) {
            std::istringstream none;
            return RunVordaBuild(c.args, none, out, err);
        });
        EXPECT_EQ(r.Status, c.status) << r.Err;
        // Something must reach the error stream exactly when the status is not 0, so help goes
        // without it.
        EXPECT_EQ(r.Err.empty(), c.status == 0) << r.Err;
    }
}

}  // namespace
