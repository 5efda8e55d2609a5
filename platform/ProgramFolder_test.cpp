#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "testsupport/TestSupport.h"

namespace {

TEST(ProgramFolder, NamesTheRunningExecutable) {
    // Whatever this test program is called and wherever it was built: an
    // absolute path to an executable file, inside the program folder.
    const std::string path = ProgramPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(access(path.c_str(), X_OK), 0);
    EXPECT_EQ(ProgramFolder() + "/" + ExtractFileName(path), path);
    EXPECT_TRUE(std::filesystem::is_directory(ProgramFolder()));
}

TEST(ProgramFolder, ChangeFileExt) {
    const struct {
        const char* path;
        const char* ext;
        const char* expected;
    } cases[] = {
        {"/opt/vorda/vorda.dic", ".idx", "/opt/vorda/vorda.idx"},
        {"/opt/vorda/vorda", ".dic", "/opt/vorda/vorda.dic"},
        {"/opt/v.1/vorda", ".dic", "/opt/v.1/vorda.dic"},  // a dot in a folder is no extension
        {"a.b.c", ".d", "a.b.d"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChangeFileExt(c.path, c.ext), c.expected) << c.path;
}

TEST(ProgramFolder, TheReadersFilesStayBesideAPortableWritableFolderOnly) {
    TTempFolder folder;
    {
        // A folder that does not say it is portable is an installed one,
        // even when this user (root, say) can write it.
        TScopedEnv data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(UserDataFolder(folder.Path()), "/data/Quell/Vorda/User");
    }
    folder.Write(kPortableMarkerName, "");
    EXPECT_EQ(UserDataFolder(folder.Path()), folder.Path() + "/User");
    // A folder this user cannot write (here: one that is not there at all)
    // sends them to the data folder.
    const std::string installed = folder.File("installed");
    {
        TScopedEnv data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(UserDataFolder(installed), "/data/Quell/Vorda/User");
    }
    for (const char* unset : {static_cast<const char*>(nullptr), "", "relative"}) {
        TScopedEnv data("XDG_DATA_HOME", unset ? std::optional<std::string>(unset) : std::nullopt);
        TScopedEnv home("HOME", "/home/r");
        EXPECT_EQ(UserDataFolder(installed), "/home/r/.local/share/Quell/Vorda/User");
    }
}

// Notes hold article numbers: each dictionary has a folder of its own.
TEST(ProgramFolder, EachDictionaryKeepsItsNotesInAFolderOfItsOwn) {
    TTempFolder program;
    program.Write(kPortableMarkerName, "");
    TTempFolder reader;
    std::filesystem::create_directories(reader.File("freedict"));
    TScopedEnv data("XDG_DATA_HOME", "/data");
    const struct {
        std::string dictionary;
        std::string notes;
    } cases[] = {
        {program.File("vorda.dic"), program.File("User")},  // the program's own, as always
        {reader.File("freedict/vorda.dic"), reader.File("freedict/User")},
        {reader.File("installed/vorda.dic"), "/data/Quell/Vorda/User-installed"},  // not writable
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserFolderOfDictionary(c.dictionary, program.Path()), c.notes) << c.dictionary;
    // A bare name is a file of the current folder.
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(UserFolderOfDictionary("vorda.dic", program.Path()), here + "/User");
}

}  // namespace
