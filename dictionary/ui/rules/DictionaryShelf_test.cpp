#include "dictionary/ui/rules/DictionaryShelf.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/engine/DictionaryAbout.h"
#include "testsupport/TestSupport.h"

namespace {

void PrintTo(const TShelfDictionary& d, std::ostream* out) {
    *out << d.Title << " " << d.DicPath << " " << static_cast<int>(d.Kind);
}

TEST(DictionaryShelf, TheSampleComesFirstThenInstalledAndReadersByTitle) {
    // Two separate roots, so that an installed dictionary and a reader's own are told apart by
    // where they lie.
    TTempFolder program;
    TTempFolder reader;
    program.Write("vorda.dic", "x");
    std::filesystem::create_directories(program.File("Dictionaries/lsj"));
    program.Write("Dictionaries/lsj/vorda.dic", "x");
    program.Write("Dictionaries/lsj/vorda.about",
                  FormatDictionaryAbout({"Большой словарь", "", {}}));
    std::filesystem::create_directories(reader.File("b"));
    reader.Write("b/vorda.dic", "x");
    reader.Write("b/vorda.about", FormatDictionaryAbout({"Альфа", "", {}}));
    std::filesystem::create_directories(reader.File("a-folder"));
    reader.Write("a-folder/vorda.dic", "x");  // no description: the folder's name
    // Without a vorda.dic the folder is no dictionary and must be missing from the list below.
    std::filesystem::create_directories(reader.File("empty"));

    // Titles are ordered within a group only: "a-folder" stands after "Большой словарь" because
    // the installed group precedes the reader's, and before "Альфа" because Latin letters have
    // lower codes than Cyrillic ones.
    EXPECT_EQ(
        ListDictionaries(program.Path(), reader.Path()),
        (std::vector<TShelfDictionary>{
            {"Древнегреческо-русский словарь (образец)", program.File("vorda.dic"),
             TShelfKind::Sample},
            {"Большой словарь", program.File("Dictionaries/lsj/vorda.dic"), TShelfKind::System},
            {"a-folder", reader.File("a-folder/vorda.dic"), TShelfKind::Reader},
            {"Альфа", reader.File("b/vorda.dic"), TShelfKind::Reader},
        }));
}

TEST(DictionaryShelf, ANewFolderIsNamedAfterTheFileAndNeverReusesOne) {
    TTempFolder reader;
    EXPECT_EQ(NewDictionaryFolder(reader.Path(), "/usr/share/dictd/freedict-ell-rus.index"),
              reader.File("freedict-ell-rus"));
    // Both endings come off a compressed file: "Greek.dsl.dz" gives "Greek", not "Greek.dsl".
    EXPECT_EQ(NewDictionaryFolder(reader.Path(), "/x/Greek.dsl.dz"), reader.File("Greek"));
    // A name that is nothing but an ending would leave no folder name, so "dictionary" is put
    // before it.
    EXPECT_EQ(NewDictionaryFolder(reader.Path(), "/x/.dsl"), reader.File("dictionary.dsl"));
    // With "Greek" and "Greek-2" both taken, the number goes on to the first free one, 3.
    std::filesystem::create_directories(reader.File("Greek"));
    std::filesystem::create_directories(reader.File("Greek-2"));
    EXPECT_EQ(NewDictionaryFolder(reader.Path(), "/x/Greek.dsl"), reader.File("Greek-3"));
}

TEST(DictionaryShelf, SystemDictionariesAreFoundInTheirFolders) {
    TTempFolder dictd;
    TTempFolder stardict;
    dictd.Write("freedict-ell-rus.index", "");
    // The data file beside the index must not count as a second dictionary.
    dictd.Write("freedict-ell-rus.dict.dz", "");
    std::filesystem::create_directories(stardict.File("greek"));
    stardict.Write("greek/greek.ifo", "");
    stardict.Write("top.ifo", "");
    // One .index and two .ifo files make three; the folder that does not exist adds nothing and
    // raises no error.
    EXPECT_EQ(FindSystemDictionaries(dictd.Path(), {stardict.Path(), "/nowhere"}).size(), 3u);
    // By title the order is freedict-ell-rus, greek, top, whichever folder each came from.
    const auto found = FindSystemDictionaries(dictd.Path(), {stardict.Path()});
    EXPECT_EQ(found[0].Title, "freedict-ell-rus");
    EXPECT_EQ(found[0].File, dictd.File("freedict-ell-rus.index"));
    EXPECT_EQ(found[1].File, stardict.File("greek/greek.ifo"));
}

TEST(DictionaryShelf, NotesOfAnotherDictionaryAreNotClaimed) {
    TTempFolder user;
    EXPECT_EQ(ClaimUserFolder(user.Path(), "FreeDict", 12853), std::nullopt);
    EXPECT_EQ(ClaimUserFolder(user.Path(), "FreeDict", 12853), std::nullopt);
    // The same title with 12000 articles instead of 12853 counts as another dictionary, so the
    // answer is the owner's title although it equals the one asked for.
    EXPECT_EQ(ClaimUserFolder(user.Path(), "FreeDict", 12000), "FreeDict");  // re-imported
    EXPECT_EQ(ClaimUserFolder(user.Path(), "LSJ", 12853), "FreeDict");
    // A negative count leaves the title alone to decide. That it still matches shows the two
    // refused claims did not replace the record.
    EXPECT_EQ(ClaimUserFolder(user.Path(), "FreeDict", -1), std::nullopt);
}

}  // namespace
