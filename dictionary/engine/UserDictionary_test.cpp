#include "dictionary/engine/UserDictionary.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/engine/ErrorBox.h"
#include "dictionary/engine/TestDictionary.h"
#include "dictionary/engine/TvkStream.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UnitPreference.h"
#include "platform/Exception.h"

namespace {

const std::string kFrame = std::string(
    "\x06\x13"
    "VordaUserDictionary\x02\x01");

std::string Text(const std::string& text) {
    return "\x06" + std::string(1, static_cast<char>(text.size())) + text;
}

class NotesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<ArticleText> articles;
        for (char c = 'a'; c <= 'j'; ++c) articles.push_back(std::string(3, c));
        WriteTestDictionary(folder, articles);
        notes = folder.File("User");
        std::filesystem::create_directories(notes);
        dictionary.NotesFolder = notes;
        dictionary.SetErrorBox(&box);
        dictionary.SetPreference(&preference);
        dictionary.Open(folder.File("vorda.dic"));
        dictionary.LoadIndex();
    }

    TTempFolder folder;
    std::string notes;
    TRecordingErrorBox box;
    TPreference preference;
    TMainDictionary dictionary;
};

TEST_F(NotesTest, FileBytes) {
    TUserDictionary file(nullptr, "n", true, notes);
    (new TUserArticle(&file, 70000))->SetText("two");
    (new TUserArticle(&file, 5))->SetText("one");
    (new TUserArticle(&file, -1))->SetText("never written");
    file.Sort();
    file.Save();
    EXPECT_FALSE(file.Modified);
    EXPECT_EQ(folder.Read("User/n.not"), kFrame + "\x09\x01\x02\x05" + Text("one") +
                                             std::string("\x04\x70\x11\x01\x00", 5) + Text("two") +
                                             std::string(1, '\0'));
    // Read back and saved again, the file is the same byte for byte.
    const std::string saved = folder.Read("User/n.not");
    TUserDictionary again(nullptr, "n", true, notes);
    again.Load();
    EXPECT_EQ(again.Count(), 2);
    again.Modified = true;
    again.Save();
    EXPECT_EQ(folder.Read("User/n.not"), saved);
}

TEST_F(NotesTest, VersionZeroIsRenumberedAndMarkedModified) {
    folder.Write("User/old.not",
                 "\x06\x13"
                 "VordaUserDictionary" +
                     std::string("\x02\x00", 2) + "\x09\x01" + "\x03\x6D\x5E" + Text("x") +
                     std::string(1, '\0'));
    TUserDictionary file(nullptr, "old", true, notes);
    file.Load();
    ASSERT_EQ(file.Count(), 1);
    EXPECT_EQ(file.Note(0)->Index(), 24178);  // 24173 in the old numbering
    EXPECT_TRUE(file.Modified);
    EXPECT_EQ(file.LoadedVersion(), 0);
}

TEST_F(NotesTest, ChainsAndTheCurrentNotesFile) {
    EXPECT_EQ(dictionary.GetOrCreateNote(3), nullptr);  // no current notes file
    EXPECT_EQ(dictionary.NoteFiles.Count(), 0);
    preference.CurrentNoteFile = "мои";
    TUserArticle* note = dictionary.GetOrCreateNote(3);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(dictionary.GetOrCreateNote(3), note);
    TUserArticle* earlier = dictionary.GetOrCreateNote(1);
    TUserDictionary* file = note->Owner();
    EXPECT_EQ(file->Name(), "\xEC\xEE\xE8");  // Windows-1251
    EXPECT_TRUE(file->Modified);
    EXPECT_EQ(file->Note(0), earlier);  // kept sorted
    EXPECT_EQ(file->FindNote(3), note);
    EXPECT_EQ(file->FindNote(2), nullptr);
    EXPECT_EQ(dictionary.FirstNoteOf(3), note);
    EXPECT_EQ(note->HeadwordText(), "ddd");
    EXPECT_EQ(note->DisplayHeadword(), "ddd");
    note->SetText(
        "\x07"
        "x");
    file->Save();
    EXPECT_FALSE(file->Modified);
    EXPECT_TRUE(std::filesystem::exists(notes + "/мои.not"));
    delete note;  // leaves its file and its chain
    EXPECT_EQ(dictionary.FirstNoteOf(3), nullptr);
    EXPECT_TRUE(file->Modified);
    EXPECT_EQ(file->Count(), 1);
}

TEST_F(NotesTest, DamagedAndStrangeFilesAreReportedAndLoadingGoesOn) {
    {
        TUserDictionary good(nullptr, "b-good", true, notes);
        (new TUserArticle(&good, 2))->SetText("ok");
        (new TUserArticle(&good, 500))->SetText("an article the dictionary lacks");
        good.Sort();
        good.Save();
    }
    folder.Write("User/a-bad.not",
                 "\x06\x05"
                 "Other\x02\x01");
    folder.Write("User/c-loose.not", kFrame + "\x08\x01" + std::string(1, '\0'));  // Attached false
    folder.Write("User/d-cut.not", kFrame + "\x09\x01\x02\x04" + Text("kept") + "\x02");
    folder.Write("User/e-negative.not",
                 kFrame + "\x09\x01\x02\xFF" + Text("x") + std::string(1, '\0'));
    folder.Write("User/ignored.txt", "not a notes file");
    dictionary.LoadNoteFiles();
    EXPECT_EQ(dictionary.NoteFiles.Count(), 5);
    const std::vector<std::string> expected = {
        "Ошибка чтения файла заметок: a-bad\r\n\r\nНарушена структура файла",
        "Ошибка чтения файла заметок: b-good\r\n\r\nВ словаре нет статьи 500. Заметки к статьям, "
        "которых нет в "
        "словаре, сохранены в файле, но не показываются.",
        "Ошибка чтения файла заметок. Нарушена структура данных: c-loose",
        "Ошибка чтения файла заметок: d-cut\r\n\r\nStream read error",
        "Ошибка чтения файла заметок: e-negative\r\n\r\nНарушена структура файла (Index < 0)",
    };
    EXPECT_EQ(box.Shown, expected);
    EXPECT_NE(dictionary.FirstNoteOf(2), nullptr);
    EXPECT_NE(dictionary.FirstNoteOf(4), nullptr);  // read before the file broke off
    EXPECT_FALSE(dictionary.NoteFiles[3]->Modified)
        << "a partly read file is not written back by itself";
    // The note on the missing article survives a save.
    TUserDictionary* good = dictionary.NoteFiles[1];
    good->Modified = true;
    good->Save();
    TUserDictionary reread(nullptr, "b-good", true, notes);
    reread.Load();
    ASSERT_EQ(reread.Count(), 2);
    EXPECT_EQ(reread.Note(1)->Index(), 500);
}

}  // namespace
