/*
 * Checks how a start switch is recognised and how the D-Bus activation file is placed, worded,
 * written and removed. The first three tests compare results alone, while the last two work on
 * real files, with a temporary folder passed as the data home. What RegisterActivation writes is
 * compared with ActivationFileText, whose exact wording has a test of its own.
 */
#include "dictionary/ui/rules/AutomationStart.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Exception.h"
#include "testsupport/TestSupport.h"

namespace {

// The whole argument has to match after exactly one dash or slash, so a second dash, a missing
// prefix or a trailing character gives nullopt. An absolute path also begins with a slash and must
// not pass for a switch.
TEST(AutomationStart, SwitchesInAnyCaseAfterDashOrSlash) {
    const std::pair<const char*, std::optional<TStartMode>> cases[] = {
        {"-regserver", TStartMode::RegServer},
        {"/RegServer", TStartMode::RegServer},
        {"-UNREGSERVER", TStartMode::UnregServer},
        {"/unregserver", TStartMode::UnregServer},
        {"-Automation", TStartMode::Automation},
        {"/EMBEDDING", TStartMode::Automation},
        {"-embedding", TStartMode::Automation},
        {"--regserver", std::nullopt},
        {"regserver", std::nullopt},
        {"-regserver2", std::nullopt},
        {"-", std::nullopt},
        {"/home/reader/vorda.dic", std::nullopt},
        {"--dict", std::nullopt},
    };
    for (const auto& [argument, mode] : cases)
        EXPECT_EQ(StartModeSwitch(argument), mode) << argument;
}

TEST(AutomationStart, TheFileLiesInTheUsersServicesFolder) {
    EXPECT_EQ(ActivationFilePath("/data", "/home/r"),
              "/data/dbus-1/services/org.quell.Vorda.service");
    // An unset, empty or relative data home falls back to the standard one.
    for (const char* dataHome : {static_cast<const char*>(nullptr), "", "relative"})
        EXPECT_EQ(ActivationFilePath(dataHome, "/home/r"),
                  "/home/r/.local/share/dbus-1/services/org.quell.Vorda.service");
}

TEST(AutomationStart, TheCommandIsQuotedForTheBusOnlyWhenItMustBe) {
    // An apostrophe cannot stand inside single quotes, so it closes them, adds an escaped one and
    // opens them again: it's becomes it'\''s. A dollar sign and a double quote stay literal inside
    // single quotes.
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/vorda", "/usr/bin/vorda"},
        {"/opt/Vorda-1.2/bin/vorda", "/opt/Vorda-1.2/bin/vorda"},
        {"/home/r/Мои программы/vorda", "'/home/r/Мои программы/vorda'"},
        {"/home/r/it's/vorda", "'/home/r/it'\\''s/vorda'"},
        {"/home/r/$HOME\"x/vorda", "'/home/r/$HOME\"x/vorda'"},
    };
    for (const auto& [path, command] : cases)
        EXPECT_EQ(ActivationFileText(path),
                  std::string("[D-BUS Service]\nName=org.quell.Vorda\nExec=") + command +
                      " -automation\n")
            << path;
    // A line break would end the Exec line of the file early, so such a path is refused.
    EXPECT_THROW(ActivationFileText("/home/r/two\nlines/vorda"), TException);
}

TEST(AutomationStart, RegisterWritesAndUnregisterRemovesTheFile) {
    TTempFolder folder;
    const std::string file = ActivationFilePath(folder.Path().c_str(), "/nowhere");
    RegisterActivation(file, "/usr/bin/vorda");  // the folders are made
    EXPECT_EQ(folder.Read("dbus-1/services/org.quell.Vorda.service"),
              ActivationFileText("/usr/bin/vorda"));
    RegisterActivation(file, "/opt/vorda");  // another program replaces it
    EXPECT_EQ(folder.Read("dbus-1/services/org.quell.Vorda.service"),
              ActivationFileText("/opt/vorda"));
    UnregisterActivation(file);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_NO_THROW(UnregisterActivation(file));  // already gone
}

TEST(AutomationStart, FailuresNameTheFile) {
    TTempFolder folder;
    // A plain file in the folder's place makes the creation fail whatever rights the test runs
    // with.
    folder.Write("dbus-1", "a file where the folder should be");
    const std::string file = ActivationFilePath(folder.Path().c_str(), "/nowhere");
    try {
        RegisterActivation(file, "/usr/bin/vorda");
        ADD_FAILURE() << "no failure";
    } catch (const TException& e) {
        EXPECT_EQ(std::string(e.what()), "Не удалось записать файл регистрации: " + file);
    }
}

}  // namespace
