/*
 * Runs the settings store against real files in a temporary folder and compares the bytes on disk
 * as well as the values read back. Most tests follow one path: write a file, open a store on it,
 * make changes, save, then open a second store to see what truly reached the disk. The cases cover
 * the text format, lines that must survive an edit, files that are damaged, linked or read-only,
 * and stores or processes that save over one another. Expected texts are exact, so a change in
 * spacing or blank lines in the writer shows up here.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "platform/WholeFile.h"
#include "testsupport/TestSupport.h"

namespace {

// Given without HKEY_CURRENT_USER, which the store adds when it writes the key line.
const std::string kKey = "Software\\Quell\\Vorda\\Preference";

// googletest builds a new fixture for each test, so no test sees the settings file of another. The
// file does not exist until a test writes it or a store saves.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = temp.Path();
        file = folder + "/registry.reg";
    }
    // A missing file reads as "", the same as an empty one.
    std::string Read() const { return ReadWholeFile(file).value_or(""); }
    // The stream is a temporary that closes at the end of the statement, so a store opened next
    // finds the whole text.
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
    // The header and the blank line come from the empty document a missing file starts with; the
    // closing blank line belongs to the new key, and both values go in before it. 20 is 14 in
    // hexadecimal, and the quotes and the backslash each gain a backslash.
    EXPECT_EQ(Read(),
              "REGEDIT4\n\n"
              "[HKEY_CURRENT_USER\\Software\\Quell\\Vorda\\Preference]\n"
              "\"TextFontSize\"=dword:00000014\n"
              "\"CurrentNoteFile\"=\"мои \\\"заметки\\\" C:\\\\x\"\n\n");
    // A second store has only the file to go by; the first would answer from memory even if the
    // file were wrong.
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
    // Upper-case digits are read, while the save below writes lower-case ones: 0000000A comes in
    // as 10 and 12 goes out as 0000000c.
    EXPECT_EQ(store.ReadNumber(kKey, "ListFontSize"), 10u);
    EXPECT_EQ(store.ReadNumber(kKey, "NotANumber"), std::nullopt);  // a string is no number
    EXPECT_EQ(store.ReadString(kKey, "ListFontSize"), std::nullopt);
    EXPECT_EQ(store.ReadNumber(kKey, "BadNumber"), std::nullopt);
    EXPECT_EQ(store.ReadNumber(kKey, "Missing"), std::nullopt);
    // The key is in the file, but under HKEY_LOCAL_MACHINE, which is not the user's.
    EXPECT_FALSE(store.KeyExists("Software\\Other"));
    store.WriteNumber(kKey, "ListFontSize", 12);
    ASSERT_TRUE(store.Save());
    // Only the changed line changed; the file keeps its CRLF line ends.
    EXPECT_EQ(Read(),
              "REGEDIT4\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n\"X\"=\"y\"\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Quell\\Vorda\\Preference]\r\n"
              "\"ListFontSize\"=dword:0000000c\r\n"
              "\"Binary\"=hex:01,02\r\n"
              "\"NotANumber\"=\"20\"\r\n"
              "\"BadNumber\"=dword:12\r\n");
}

// A file as people and regedit write them: comments, default values,
// deletion lines, hex values over several lines, a key line cut short.
const std::string kRichFile =
    "REGEDIT4\n"
    "\n"
    "; my settings, kept by hand\n"
    "[HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Nestrel Calendar\\Settings]\n"
    "@=\"default\"\n"
    "\"Calendar\"=\"3\"\n"
    "\"Blob\"=hex:01,02,03,\\\n"
    "  04,05\n"
    "\n"
    "[-HKEY_CURRENT_USER\\Software\\Old]\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Broken\n"
    "\"Stray\"=\"1\"\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Quell\\Vorda\\Preference]\n"
    "; a comment inside a key\n"
    "\"TextFontSize\"=dword:00000014\n"
    "\n";

// Each case names the piece of kRichFile its change should replace; the rest of the file must come
// back byte for byte. For an added value the old line stands in both texts, which pins down where
// the new line goes.
TEST_F(SettingsStoreTest, ASaveChangesOnlyTheLinesOfItsValues) {
    const struct {
        const char* name;
        std::function<void(TSettingsStore&)> change;
        std::string before, after;  // the lines replaced ("" before: added)
    } cases[] = {
        {"a value changed", [](TSettingsStore& s) { s.WriteNumber(kKey, "TextFontSize", 12); },
         "\"TextFontSize\"=dword:00000014\n", "\"TextFontSize\"=dword:0000000c\n"},
        {"a value added to its key, before the blank line",
         [](TSettingsStore& s) { s.WriteString(kKey, "CurrentNoteFile", "мои"); },
         "\"TextFontSize\"=dword:00000014\n",
         "\"TextFontSize\"=dword:00000014\n\"CurrentNoteFile\"=\"мои\"\n"},
        {"a value deleted", [](TSettingsStore& s) { s.DeleteValue(kKey, "TextFontSize"); },
         "\"TextFontSize\"=dword:00000014\n", ""},
        {"a new key at the end",
         [](TSettingsStore& s) { s.WriteNumber("Software\\Quell\\Vorda\\Cli", "LastFound", 1); },
         "\"TextFontSize\"=dword:00000014\n\n",
         "\"TextFontSize\"=dword:00000014\n\n[HKEY_CURRENT_USER\\Software\\Quell\\Vorda\\Cli]\n"
         "\"LastFound\"=dword:00000001\n\n"},
        {"not into the key cut short",
         [](TSettingsStore& s) { s.WriteString("Software\\Broken", "Stray", "2"); },
         "\"TextFontSize\"=dword:00000014\n\n",
         "\"TextFontSize\"=dword:00000014\n\n[HKEY_CURRENT_USER\\Software\\Broken]\n"
         "\"Stray\"=\"2\"\n\n"},
    };
    for (const auto& c : cases) {
        // Written anew for each case, so one case's change does not leak into the next.
        Write(kRichFile);
        TSettingsStore store(file);
        // Stray stands below a key line without its ']', so it belongs to no key, neither to
        // Broken nor to the one before it.
        EXPECT_EQ(store.ReadString("Software\\Broken", "Stray"), std::nullopt) << c.name;
        c.change(store);
        ASSERT_TRUE(store.Save()) << c.name;
        std::string expected = kRichFile;
        // Searched from the end, where the Preference key stands. The new-key cases include its
        // blank line in the piece, since the new key goes after that line.
        const std::size_t at = expected.rfind(c.before);
        ASSERT_NE(at, std::string::npos) << c.name;
        expected.replace(at, c.before.size(), c.after);
        EXPECT_EQ(Read(), expected) << c.name;
    }
}

TEST_F(SettingsStoreTest, RandomEditsOfAFileSurviveASave) {
    // A fixed seed gives the same 200 files on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    const std::vector<std::string> extras = {"; comment",
                                             "@=\"d\"",
                                             "[-HKEY_CURRENT_USER\\Software\\X]",
                                             "\"Hex\"=hex:00,\\",
                                             "  01",
                                             "garbage line",
                                             "[HKEY_CURRENT_USER\\Cut",
                                             "\"Q\"=dword:1",
                                             "",
                                             "\"S\"=\"a b\"",
                                             "[HKEY_LOCAL_MACHINE\\Software\\Other]"};
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> lines = {"REGEDIT4", ""};
        // From 3 to 22 lines, drawn with repeats. The hex line ending in '\' takes in whatever
        // line comes after it, even a key line, and may also be the last line of the file, just
        // before the place where the new key goes.
        const int count = 3 + static_cast<int>(random() % 20);
        for (int i = 0; i < count; ++i) lines.push_back(extras[random() % extras.size()]);
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        Write(text);
        TSettingsStore store(file);
        // None of the drawn lines names this key, so each round adds a whole new section at the
        // end.
        store.WriteNumber(kKey, "TextFontSize", static_cast<std::uint32_t>(round));
        ASSERT_TRUE(store.Save()) << text;
        // Every line is still there, in its order, and the value reads back.
        const std::string saved = Read();
        std::size_t from = 0;
        for (const std::string& line : lines) {
            const std::size_t at = saved.find(line + "\n", from);
            ASSERT_NE(at, std::string::npos) << "lost: " << line << "\n" << text << saved;
            // The next search starts after this line, so lines that are all present but in another
            // order would fail.
            from = at + line.size() + 1;
        }
        EXPECT_EQ(TSettingsStore(file).ReadNumber(kKey, "TextFontSize"),
                  static_cast<std::uint32_t>(round))
            << saved;
    }
}

TEST_F(SettingsStoreTest, AFileThatIsNoRegeditExportIsKeptAside) {
    // The UTF-16 bytes are given with their length, 2 for the mark and 6 for three letters,
    // because the zeros in them would end a plain C string at once.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", "\x01\x02 not settings at all\n"},
        {"a UTF-16 export", std::string("\xFF\xFEW\0i\0n\0", 8)},
    };
    for (const auto& c : cases) {
        // A copy left by the case before would send this one to .bad.1, and the checks on .bad
        // would look at the wrong file.
        std::filesystem::remove(file + ".bad");
        Write(c.bytes);
        TSettingsStore store(file);
        store.WriteNumber(kKey, "TextFontSize", 9);
        // The save still succeeds: the odd file is moved away and a new one begins from the empty
        // document.
        ASSERT_TRUE(store.Save()) << c.name;
        EXPECT_EQ(ReadWholeFile(file + ".bad").value_or(""), c.bytes) << c.name;
        EXPECT_EQ(store.Notice(), "Файл настроек " + file +
                                      " был не в формате REGEDIT4; он сохранен как " + file +
                                      ".bad")
            << c.name;
        // The value is in the new file, which a fresh store reads as an ordinary export.
        EXPECT_EQ(TSettingsStore(file).ReadNumber(kKey, "TextFontSize"), 9u) << c.name;
    }
}

TEST_F(SettingsStoreTest, LinksReadOnlyFilesAndFailuresAreHonoured) {
    // Through a symbolic link, into its target.
    std::filesystem::create_directories(folder + "/dotfiles");
    std::ofstream(folder + "/dotfiles/registry.reg") << "REGEDIT4\n\n";
    // The link's text is relative, so it must be resolved from the link's own folder and not from
    // the current one.
    std::filesystem::create_symlink("dotfiles/registry.reg", file);
    TSettingsStore linked(file);
    linked.WriteNumber(kKey, "A", 1);
    ASSERT_TRUE(linked.Save()) << linked.Notice();
    // Replacing the file at the link's own path would turn the link into a plain file and leave
    // the target without the value.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(TSettingsStore(folder + "/dotfiles/registry.reg").ReadNumber(kKey, "A"), 1u);

    // A file without write permission stays as it is, and the save says so.
    const std::string readOnly = folder + "/readonly.reg";
    std::ofstream(readOnly) << "REGEDIT4\n\n";
    // Takes away the owner's write bit, which is what Save looks at; the refusal therefore does
    // not depend on who runs the test.
    std::filesystem::permissions(
        readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    TSettingsStore locked(readOnly);
    locked.WriteNumber(kKey, "A", 1);
    EXPECT_FALSE(locked.Save());
    EXPECT_EQ(locked.Notice(),
              "Файл настроек только для чтения, настройки не сохранены: " + readOnly);
    EXPECT_EQ(ReadWholeFile(readOnly), "REGEDIT4\n\n");

    // A place that cannot hold a file: the save fails and says where.
    std::ofstream(folder + "/plain") << "x";
    // "plain" is a file, so no folder can be made under that name. Opening the store still works,
    // since an unreadable file counts as empty; the trouble comes out at Save.
    TSettingsStore nowhere(folder + "/plain/registry.reg");
    nowhere.WriteNumber(kKey, "A", 1);
    EXPECT_FALSE(nowhere.Save());
    // Only the path is looked for, because the rest of the message holds the system's own error
    // text.
    EXPECT_NE(nowhere.Notice().find(folder + "/plain/registry.reg"), std::string::npos)
        << nowhere.Notice();
}

TEST_F(SettingsStoreTest, StringsWithLineBreaksComeBackExactly) {
    // Has a lone line feed, a CR LF pair and a carriage return at the very end, where a reader
    // that strips '\r' from line ends would lose it.
    const std::string value = "первая\nвторая\r\nконец\r";
    TSettingsStore store(file);
    store.WriteString(kKey, "Note", value);
    // A second value after the first shows whether a line break has spilled into the lines that
    // follow.
    store.WriteString(kKey, "After", "x");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Read().find("\nвторая"), std::string::npos);  // no raw line break in a value
    TSettingsStore again(file);
    EXPECT_EQ(again.ReadString(kKey, "Note"), value);
    EXPECT_EQ(again.ReadString(kKey, "After"), "x");
    // Saving again with another value changed must leave Note's line as it is; escaping it a
    // second time would double its backslashes.
    again.WriteString(kKey, "After", "y");
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(TSettingsStore(file).ReadString(kKey, "Note"), value);
}

TEST_F(SettingsStoreTest, AValueAddedAfterALineEndingInABackslashIsNotTakenIntoIt) {
    // The file's last line ends in '\', which reads as "continued on the next
    // line"; a value added at the end of the key would become that line.
    for (const std::string ending : {"", "\n"}) {
        const std::string dangling = "\"Hex\"=hex:01,02,\\";
        // Both endings matter: without the final line feed the line is the last thing in the file,
        // and with it Parse must still not make up an empty line after it.
        Write("REGEDIT4\n\n[HKEY_CURRENT_USER\\" + kKey + "]\n\"Left\"=\"1\"\n" + dangling +
              ending);
        TSettingsStore store(file);
        store.WriteString(kKey, "Added", "2");
        ASSERT_TRUE(store.Save());
        const TSettingsStore again(file);
        EXPECT_EQ(again.ReadString(kKey, "Added"), "2") << Read();
        EXPECT_EQ(again.ReadString(kKey, "Left"), "1");
        // The new value stands before the unfinished line, and the file ends just as it did, with
        // or without a line feed.
        EXPECT_TRUE(Read().ends_with("\"Added\"=\"2\"\n" + dangling + ending)) << Read();
    }
}

TEST_F(SettingsStoreTest, ASaveKeepsWhatAnotherStoreSavedMeanwhile) {
    TSettingsStore first(file);
    // Both stores read the file before either saves, so the second knows nothing of A. It keeps A
    // only because Save reads the file again and puts its own changes on top.
    TSettingsStore second(file);
    first.WriteNumber(kKey, "A", 1);
    second.WriteNumber(kKey, "B", 2);
    // C does not exist anywhere; deleting it must do no harm to the other values.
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
        // The children share nothing but the file and its lock, as two separate programs would.
        children[child] = fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            // Opened after the fork, so each child has a store of its own.
            TSettingsStore store(file);
            bool ok = true;
            for (int i = 0; i < kValues; ++i) {
                // The child's number is in the name, P0_0 to P0_39 and P1_0 to P1_39, so the two
                // never write the same value and a lost one can be told by its name.
                store.WriteNumber(kKey, "P" + std::to_string(child) + "_" + std::to_string(i),
                                  static_cast<std::uint32_t>(i));
                // Save comes first in the condition, so it runs even after an earlier one has
                // failed.
                ok = store.Save() && ok;
            }
            // Leaves at once, without the destructors and exit handlers of the test program, which
            // belong to the parent; the exit code carries the result.
            _exit(ok ? 0 : 1);
        }
    }
    for (const pid_t pid : children) {
        int status = 0;
        // Both children must be done before the file is read, or values still to come would look
        // lost.
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // All 80 values must be there. Had a save worked from its own old copy of the file, it would
    // have dropped what the other child wrote since.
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
    // QUELL_REGISTRY is looked at first, so one set outside the test would hide XDG_CONFIG_HOME.
    const TScopedEnv registry("QUELL_REGISTRY", std::nullopt);
    const TScopedEnv config("XDG_CONFIG_HOME", folder);
    EXPECT_EQ(TSettingsStore::DefaultFileName(), folder + "/Quell/registry.reg");
}

}  // namespace
