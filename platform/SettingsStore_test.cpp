#include "platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/WholeFile.h"
#include "testsupport/TestSupport.h"

namespace {

const std::string kKey = "Software\\Quell\\Vorda\\Preference";

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = temp.Path();
        file = folder + "/registry.reg";
    }
    std::string Read() const { return ReadWholeFile(file).value_or(""); }
    void Write(const std::string& text) const { std::ofstream(file) << text; }

    TTempFolder temp;
    std::string folder, file;
};

TEST_F(SettingsStoreTest, WritesTheRegeditFormat) {
    TSettingsStore store(file);
    EXPECT_FALSE(store.KeyExists(kKey));
    store.WriteNumber(kKey, "TextFontSize", 20);
    store.WriteString(kKey, "CurrentNoteFile", "мои \"заметки\" C:\\x");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Read(),
              "REGEDIT4\n\n"
              "[HKEY_CURRENT_USER\\Software\\Quell\\Vorda\\Preference]\n"
              "\"TextFontSize\"=dword:00000014\n"
              "\"CurrentNoteFile\"=\"мои \\\"заметки\\\" C:\\\\x\"\n\n");
    TSettingsStore again(file);
    EXPECT_TRUE(again.KeyExists(kKey));
    EXPECT_EQ(again.ReadNumber(kKey, "textfontsize"), 20u);  // names ignore case
    EXPECT_EQ(again.ReadString(kKey, "CurrentNoteFile"), "мои \"заметки\" C:\\x");
}

TEST_F(SettingsStoreTest, ReadsWhatOtherProgramsWriteAndKeepsIt) {
    Write(
        "REGEDIT4\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n\"X\"=\"y\"\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\Quell\\Vorda\\Preference]\r\n"
        "\"ListFontSize\"=dword:0000000A\r\n"
        "\"Binary\"=hex:01,02\r\n"
        "\"NotANumber\"=\"20\"\r\n"
        "\"BadNumber\"=dword:12\r\n");
    TSettingsStore store(file);
    EXPECT_EQ(store.ReadNumber(kKey, "ListFontSize"), 10u);
    EXPECT_EQ(store.ReadNumber(kKey, "NotANumber"), std::nullopt);  // a string is no number
    EXPECT_EQ(store.ReadString(kKey, "ListFontSize"), std::nullopt);
    EXPECT_EQ(store.ReadNumber(kKey, "BadNumber"), std::nullopt);
    EXPECT_EQ(store.ReadNumber(kKey, "Missing"), std::nullopt);
    EXPECT_FALSE(store.KeyExists("Software\\Other"));
    store.WriteNumber(kKey, "ListFontSize", 12);
    ASSERT_TRUE(store.Save());
    EXPECT_NE(Read().find("\"Binary\"=hex:01,02\n"), std::string::npos);
    EXPECT_NE(Read().find("\"ListFontSize\"=dword:0000000c\n"), std::string::npos);
}

TEST_F(SettingsStoreTest, ASaveKeepsWhatAnotherStoreSavedMeanwhile) {
    TSettingsStore first(file);
    TSettingsStore second(file);
    first.WriteNumber(kKey, "A", 1);
    second.WriteNumber(kKey, "B", 2);
    second.DeleteValue(kKey, "C");
    ASSERT_TRUE(first.Save());
    ASSERT_TRUE(second.Save());
    TSettingsStore check(file);
    EXPECT_EQ(check.ReadNumber(kKey, "A"), 1u);
    EXPECT_EQ(check.ReadNumber(kKey, "B"), 2u);
}

// Two processes saving many times at once lose none of each other's values.
TEST_F(SettingsStoreTest, TwoProcessesSavingAtOnce) {
    constexpr int kValues = 40;
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            TSettingsStore store(file);
            bool ok = true;
            for (int i = 0; i < kValues; ++i) {
                store.WriteNumber(kKey, "P" + std::to_string(child) + "_" + std::to_string(i),
                                  static_cast<std::uint32_t>(i));
                ok = store.Save() && ok;
            }
            _exit(ok ? 0 : 1);
        }
    }
    for (const pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TSettingsStore store(file);
    for (int child = 0; child < 2; ++child) {
        for (int i = 0; i < kValues; ++i) {
            EXPECT_EQ(store.ReadNumber(kKey, "P" + std::to_string(child) + "_" + std::to_string(i)),
                      static_cast<std::uint32_t>(i));
        }
    }
}

TEST_F(SettingsStoreTest, TheUsersFileFollowsTheEnvironment) {
    {
        const TScopedEnv registry("QUELL_REGISTRY", file);
        EXPECT_EQ(TSettingsStore::DefaultFileName(), file);
    }
    const TScopedEnv registry("QUELL_REGISTRY", std::nullopt);
    const TScopedEnv config("XDG_CONFIG_HOME", folder);
    EXPECT_EQ(TSettingsStore::DefaultFileName(), folder + "/Quell/registry.reg");
}

}  // namespace
