#include "setup/core/SetupFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/Exception.h"
#include "setup/core/SetupFolders.h"
#include "setup/core/SetupTemplate.h"
#include "testsupport/TestSupport.h"

namespace {

// A program folder holding the five files.
void WriteSetupFiles(const TTempFolder& folder) {
    for (const char* name : kSetupFiles) folder.Write(name, name);
}

TEST(SetupFiles, TheFilesAreFoundOnlyUnderTheirExactNames) {
    TTempFolder complete;
    WriteSetupFiles(complete);
    EXPECT_EQ(MissingSetupFile(complete.Path()), std::nullopt);
    // Each one missing is named; the first missing in the order of checking.
    for (const char* name : kSetupFiles) {
        TTempFolder folder;
        WriteSetupFiles(folder);
        std::filesystem::remove(folder.File(name));
        EXPECT_EQ(MissingSetupFile(folder.Path()), std::string(name));
    }
    TTempFolder capitals;
    WriteSetupFiles(capitals);
    std::filesystem::rename(capitals.File("Tarvel.ttf"), capitals.File("TARVEL.TTF"));
    std::filesystem::remove(capitals.File("Tarvel.ott"));
    EXPECT_EQ(MissingSetupFile(capitals.Path()), "Tarvel.ttf");
    // The extension is looked for last, under its exact name too.
    TTempFolder extension;
    WriteSetupFiles(extension);
    std::filesystem::rename(extension.File("Tarvel.oxt"), extension.File("tarvel.OXT"));
    EXPECT_EQ(MissingSetupFile(extension.Path()), "Tarvel.oxt");
    std::filesystem::remove(extension.File("Tarvel.ott"));
    EXPECT_EQ(MissingSetupFile(extension.Path()), "Tarvel.ott");
    TTempFolder folderInstead;
    WriteSetupFiles(folderInstead);
    std::filesystem::remove(folderInstead.File("Fontinst"));
    std::filesystem::create_directory(folderInstead.File("Fontinst"));
    EXPECT_EQ(MissingSetupFile(folderInstead.Path()), "Fontinst");
}

TEST(SetupFiles, InstalledCopiesAreFoundWhateverTheirCase) {
    TTempFolder folder;
    folder.Write("TARVEL.OTT", "template");
    std::filesystem::create_directory(folder.File("tarvel.ttf"));  // a folder is no font
    EXPECT_EQ(FindFileIgnoringCase(folder.Path(), "Tarvel.ott"), folder.File("TARVEL.OTT"));
    EXPECT_EQ(FindFileIgnoringCase(folder.Path(), "Tarvel.ttf"), std::nullopt);
    EXPECT_EQ(FindFileIgnoringCase(folder.File("missing"), "Tarvel.ott"), std::nullopt);
}

TEST(SetupFolders, TheUsersTemplateAndFontFolders) {
    const TSetupFolders set = SetupFolders("/c", "/d", "/home/r");
    EXPECT_EQ(set.Templates, "/c/libreoffice/4/user/template");
    EXPECT_EQ(set.OfficeProfile, "/c/libreoffice/4");
    EXPECT_EQ(set.OfficeSettings, "/c/libreoffice/4/user/registrymodifications.xcu");
    EXPECT_EQ(set.Fonts, "/d/fonts");
    for (const char* unset : {static_cast<const char*>(nullptr), "", "relative"}) {
        const TSetupFolders defaults = SetupFolders(unset, unset, "/home/r");
        EXPECT_EQ(defaults.Templates, "/home/r/.config/libreoffice/4/user/template");
        EXPECT_EQ(defaults.OfficeProfile, "/home/r/.config/libreoffice/4");
        EXPECT_EQ(defaults.Fonts, "/home/r/.local/share/fonts");
    }
}

TEST(SetupTemplate, InstallReplacesTheInstalledCopyWhateverItsCase) {
    TTempFolder folder;
    const std::string source = folder.Write("Tarvel.ott", "new template");
    const std::string templates = folder.File("user/template");
    InstallTemplate(source, templates);  // the folder is made
    EXPECT_EQ(folder.Read("user/template/Tarvel.ott"), "new template");

    std::filesystem::rename(templates + "/Tarvel.ott", templates + "/TARVEL.OTT");
    chmod((templates + "/TARVEL.OTT").c_str(), 0444);
    MakeWritableForOwner(templates + "/TARVEL.OTT");
    struct stat st {};
    ASSERT_EQ(stat((templates + "/TARVEL.OTT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    folder.Write("Tarvel.ott", "newer template");
    InstallTemplate(source, templates);
    EXPECT_EQ(folder.Read("user/template/TARVEL.OTT"), "newer template");
    EXPECT_FALSE(std::filesystem::exists(templates + "/Tarvel.ott"));  // no second copy

    RemoveTemplate(templates + "/TARVEL.OTT");
    EXPECT_TRUE(std::filesystem::is_empty(templates));
}

TEST(SetupTemplate, FailuresNameTheFile) {
    TTempFolder folder;
    const std::string source = folder.Write("Tarvel.ott", "template");
    folder.Write("template", "a file where the folder should be");
    try {
        InstallTemplate(source, folder.File("template"));
        ADD_FAILURE() << "no failure";
    } catch (const TException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Не удалось записать файл: " + folder.File("template/Tarvel.ott"));
    }
    std::filesystem::create_directory(folder.File("busy.ott"));
    try {
        RemoveTemplate(folder.File("busy.ott"));
        ADD_FAILURE() << "no failure";
    } catch (const TException& e) {
        EXPECT_EQ(std::string(e.what()), "Не удалось удалить файл: " + folder.File("busy.ott"));
    }
}

}  // namespace
