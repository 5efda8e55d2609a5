/*
 * Runs ReadDictd and LooksLikeDictdIndex against dictd databases and compares what they answer
 * with literal expectations. Small databases are written into a temporary folder, read back
 * through a sink that gathers the entries into a vector, and checked by title, headwords, body and
 * source line. Damaged ones must end in a TImportError whose whole text matches. The last test
 * reads a dictionary installed on the system, so it depends on that package being present and on
 * its contents.
 */
#include "dictionary/import/DictdReader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/import/GzipTestData.h"
#include "testsupport/TestSupport.h"

namespace {

// A dictd database of two entries and its description, the entry "λόγος"
// also under a second headword, laid out as dictfmt writes it (the data
// file in its own order, the index sorted by headword).
struct TSmallDatabase {
    // Index holds byte offsets into this text, so changing a letter here means recomputing them.
    // Lengths are in UTF-8 bytes: "λόγος" takes 10, "слово" 10 and the two line ends 2, which
    // gives 22.
    const std::string Data =
        "00-database-short\n    Тестовый словарь\n"  // at 0, 54 bytes
        "00-database-info\nО словаре.\n"             // at 54, 36 bytes
        "ἀρχή\nначало\n"                             // at 90, 23 bytes
        "λόγος\nслово\n";                            // at 113, 22 bytes
    // The numbers are base-64 digits with A as 0, a as 26 and 0 as 52. "Bx" is 1 * 64 + 49 = 113
    // and "W" is 22, so that entry ends at 135, the size of Data. Two lines with the same pair
    // make a synonym.
    const std::string Index =
        "00databaseinfo\t2\tk\n"
        "00databaseshort\tA\t2\n"
        "logos\tBx\tW\n"
        "ἀρχή\tBa\tX\n"
        "λόγος\tBx\tW\n";
};

TEST(Dictd, EntriesComeInTheDataFilesOrderWithTheirHeadwordsAndDescription) {
    const TSmallDatabase database;
    for (const bool zipped : {false, true}) {
        SCOPED_TRACE(zipped ? "dict.dz" : "dict");
        // A new folder for each pass keeps the plain data file of the first pass from lying beside
        // the zipped one of the second.
        TTempFolder folder;
        const std::string index = folder.Write("small.index", database.Index);
        folder.Write(zipped ? "small.dict.dz" : "small.dict",
                     zipped ? Gzipped(database.Data) : database.Data);
        std::vector<TForeignEntry> entries;
        const TForeignDictionary read = ReadDictd(index, CollectInto(entries));
        EXPECT_EQ(read.Title, "Тестовый словарь");
        EXPECT_EQ(read.Info, "О словаре.");
        // Stops the test here on a wrong count, since the lines below index into the vector.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].Headwords, std::vector<std::string>{"ἀρχή"});
        // The headword that dictfmt repeats on the first line is dropped.
        EXPECT_EQ(BodyPlainText(entries[0].Body), "начало");
        EXPECT_EQ(entries[0].Where, index + ":4");
        EXPECT_EQ(entries[1].Headwords, (std::vector<std::string>{"logos", "λόγος"}));
        EXPECT_EQ(BodyPlainText(entries[1].Body), "слово");
    }
}

TEST(Dictd, DamagedDatabasesAreRefusedWithFileLineAndReason) {
    const TSmallDatabase database;
    TTempFolder folder;
    const std::string index = folder.File("bad.index");
    // The first case asks for bytes 113 to 136 of a file of 135, one byte too many; its good first
    // line shows that the message counts lines from 1.
    const struct {
        const char* what;
        std::string index;
        std::string data;  // "" for no data file
        bool zipped;
        std::string message;
    } cases[] = {
        {"an entry past the data", "ok\tA\tB\nlong\tBx\tX\n", database.Data, false,
         index + ":2: статья «long» выходит за конец файла " + folder.File("bad.dict") +
             " (смещение 113, длина 23, в файле 135 байт)"},
        {"a line of two fields", "ok\tA\tB\nbroken\tA\n", database.Data, false,
         index + ":2: строка указателя dictd должна быть «слово, смещение, длина» через "
                 "табуляцию"},
        {"a number outside base-64", "bad\tA-\tB\n", database.Data, false,
         index + ":1: строка указателя dictd должна быть «слово, смещение, длина» через "
                 "табуляцию"},
        {"no data file", "ok\tA\tB\n", "", false,
         "Нет файла статей dictd рядом с указателем " + index + ": " + folder.File("bad") +
             ".dict или " + folder.File("bad") + ".dict.dz"},
        {"truncated dictzip", "ok\tA\tB\n", Gzipped(database.Data).substr(0, 30), true,
         folder.File("bad.dict.dz") + ": сжатые данные повреждены или обрезаны"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A data file left by the previous case would be found by the next one, and "no data file"
        // would then not fail as expected. Removing a file that does not exist is no error.
        std::filesystem::remove(folder.File("bad.dict"));
        std::filesystem::remove(folder.File("bad.dict.dz"));
        folder.Write("bad.index", c.index);
        if (!c.data.empty()) folder.Write(c.zipped ? "bad.dict.dz" : "bad.dict", c.data);
        try {
            std::vector<TForeignEntry> entries;
            ReadDictd(index, CollectInto(entries));
            // Without this a read that throws nothing would pass unnoticed.
            ADD_FAILURE() << "read a damaged database";
        } catch (const TImportError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(Dictd, AnIndexIsKnownByItsNameAndFirstLine) {
    // The second case has a full path and no line end after its fields; the third has a good line
    // under the wrong extension.
    const struct {
        std::string name;
        std::string content;
        bool index;
    } cases[] = {
        {"a.index", "00databaseinfo\tc\tRS\n", true},
        {"/usr/share/dictd/x.index", "word\tA\tB", true},
        {"a.idx", "word\tA\tB\n", false},
        {"a.index", "word A B\n", false},
        {"a.index", "#NAME \"x\"\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LooksLikeDictdIndex(c.name, c.content), c.index) << c.name << " " << c.content;
}

// The Modern Greek–Russian dictionary Debian packages (scripts/bootstrap
// installs it): every entry is read, with its description.
TEST(Dictd, TheFreeDictGreekRussianDatabaseIsReadWhole) {
    std::vector<TForeignEntry> entries;
    const TForeignDictionary read =
        ReadDictd("/usr/share/dictd/freedict-ell-rus.index", CollectInto(entries));
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the rest of the title free.
    EXPECT_EQ(read.Title.rfind("ελληνικά-Русский FreeDict+WikDict dictionary", 0), 0u)
        << read.Title;
    EXPECT_NE(read.Info.find("Size: 12853 headwords"), std::string::npos);
    std::size_t headwords = 0;
    const TForeignEntry* human = nullptr;
    for (const TForeignEntry& entry : entries) {
        // Headwords are summed because synonyms share one entry, so the number of entries may be
        // smaller.
        headwords += entry.Headwords.size();
        if (entry.Headwords[0] == "άνθρωπος") human = &entry;
    }
    EXPECT_EQ(headwords, 12853u);
    // Must stop the test on null, as the next line dereferences the pointer. It points into the
    // vector, which must not grow after the loop.
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(BodyPlainText(human->Body), "/ˈan.θɾo.pos/ <n>\nчеловек, мужчина");
}

}  // namespace
