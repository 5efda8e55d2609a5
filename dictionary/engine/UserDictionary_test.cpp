/*
 * Tests notes files from their bytes on disk up to their chains in a dictionary and their use by
 * several programs at once. The fixture builds a small dictionary in a temporary folder with a
 * User folder beside it. Files made with a null dictionary stand for another program or a plain
 * reader and touch no chain, while those put in the dictionary's NoteFiles link their notes there.
 * Most tests write through one object and read the result through a fresh one, so that what is
 * compared really comes from disk.
 */
#include "dictionary/engine/UserDictionary.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "dictionary/engine/ErrorBox.h"
#include "dictionary/engine/TestDictionary.h"
#include "dictionary/engine/TvkStream.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UnitPreference.h"
#include "platform/Exception.h"

namespace {

// The start of each well-formed file: a string mark, the length 0x13 (19) and the signature, then
// the version as a small integer, 1. Files with another signature or version are spelled out in
// their tests.
const std::string kFrame = std::string(
    "\x06\x13"
    "VordaUserDictionary\x02\x01");

// A string as the stream stores it, with its length in a single byte; this helper therefore serves
// only texts of up to 255 bytes.
std::string Text(const std::string& text) {
    return "\x06" + std::string(1, static_cast<char>(text.size())) + text;
}

class NotesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<ArticleText> articles;
        // Ten articles, numbered 0 to 9, with the texts aaa to jjj. Article 3 is thus ddd, and any
        // number from 10 on is missing from the dictionary.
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

    // Members are destroyed in reverse order, so the dictionary goes first, while the preferences,
    // the error box and the folder it was given still exist.
    TTempFolder folder;
    std::string notes;
    TRecordingErrorBox box;
    TPreference preference;
    TMainDictionary dictionary;
};

TEST_F(NotesTest, FileBytes) {
    TUserDictionary file(nullptr, "n", true, notes);
    // Created out of order and with one negative number, to show that the file comes out sorted
    // and without the -1 note. 5 fits the one-byte form, 70000 (0x11170) needs four bytes, lowest
    // first.
    file.CreateNote(70000)->SetText("two");
    file.CreateNote(5)->SetText("one");
    file.CreateNote(-1)->SetText("never written");
    file.Save();
    EXPECT_FALSE(file.Modified);
    // The pieces with zero bytes are given an explicit length or count, since a plain literal
    // would end at the first zero.
    EXPECT_EQ(folder.Read("User/n.not"), kFrame + "\x09\x01\x02\x05" + Text("one") +
                                             std::string("\x04\x70\x11\x01\x00", 5) + Text("two") +
                                             std::string(1, '\0'));
    // Read back and saved again, the file is the same byte for byte.
    const std::string saved = folder.Read("User/n.not");
    TUserDictionary again(nullptr, "n", true, notes);
    again.Load();
    EXPECT_EQ(again.Count(), 2);
    // A load of the current version leaves Modified false, and Save would return without writing.
    again.Modified = true;
    again.Save();
    EXPECT_EQ(folder.Read("User/n.not"), saved);
}

TEST_F(NotesTest, VersionZeroIsRenumberedAndMarkedModified) {
    // The same frame with version 0. The article number is stored in two bytes, 0x5E6D, which is
    // 24173.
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

// A notes file is named in Windows-1251: a current name it cannot hold is
// refused, never stored as question marks (two such names would share one).
TEST_F(NotesTest, ACurrentNotesFileNameWindows1251CannotHoldIsRefused) {
    for (const char* name : {"λόγος", "日本"}) {
        preference.CurrentNoteFile = name;
        try {
            dictionary.GetOrCreateNote(3);
            ADD_FAILURE() << "a note was made in " << name;
        } catch (const TException& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Имя файла заметок должно быть русскими или латинскими "
                                  "буквами: ") +
                          name);
        }
    }
    // A refused name must not leave an empty notes file in the list either.
    EXPECT_EQ(dictionary.NoteFiles.Count(), 0);
}

TEST_F(NotesTest, ChainsAndTheCurrentNotesFile) {
    EXPECT_EQ(dictionary.GetOrCreateNote(3), nullptr);  // no current notes file
    EXPECT_EQ(dictionary.NoteFiles.Count(), 0);
    preference.CurrentNoteFile = "мои";
    TUserArticle* note = dictionary.GetOrCreateNote(3);
    ASSERT_NE(note, nullptr);
    // A second request for the same article returns the note already there and does not add
    // another.
    EXPECT_EQ(dictionary.GetOrCreateNote(3), note);
    TUserArticle* earlier = dictionary.GetOrCreateNote(1);
    TUserDictionary* file = note->Owner();
    // The name is held in Windows-1251, one byte a letter, while the path checked below is UTF-8;
    // Path() converts between them.
    EXPECT_EQ(file->Name(), "\xEC\xEE\xE8");  // Windows-1251
    EXPECT_TRUE(file->Modified);
    // Article 1 comes before article 3 although its note was made later.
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
    file->DeleteNote(note);  // leaves its file and its chain
    EXPECT_EQ(dictionary.FirstNoteOf(3), nullptr);
    // The save above had cleared Modified; the deletion sets it again, and the file on disk keeps
    // the note until the next save.
    EXPECT_TRUE(file->Modified);
    EXPECT_EQ(file->Count(), 1);
}

TEST_F(NotesTest, DamagedAndStrangeFilesAreReportedAndLoadingGoesOn) {
    {
        TUserDictionary good(nullptr, "b-good", true, notes);
        good.CreateNote(2)->SetText("ok");
        // Possible because this file has no dictionary to compare with; the number is found
        // missing only when LoadNoteFiles links it.
        good.CreateNote(500)->SetText("an article the dictionary lacks");
        good.Save();
    }
    // The letters in front of the names fix the order of the expected messages and the positions
    // in NoteFiles. This file carries another signature and so fails before any note is read.
    folder.Write("User/a-bad.not",
                 "\x06\x05"
                 "Other\x02\x01");
    folder.Write("User/c-loose.not", kFrame + "\x08\x01" + std::string(1, '\0'));  // Attached false
    // One whole note on article 4, then the mark of a further integer without its value, so
    // reading breaks off inside the list.
    folder.Write("User/d-cut.not", kFrame + "\x09\x01\x02\x04" + Text("kept") + "\x02");
    // The one-byte integer 0xFF reads as -1, which the loader refuses before it makes a note.
    folder.Write("User/e-negative.not",
                 kFrame + "\x09\x01\x02\xFF" + Text("x") + std::string(1, '\0'));
    folder.Write("User/ignored.txt", "not a notes file");
    dictionary.LoadNoteFiles();
    // A file that failed to load stays in the list; only the one with another extension is left
    // out.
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
    // Set by hand, because a note on a missing article does not by itself mark the file modified.
    good->Modified = true;
    good->Save();
    TUserDictionary reread(nullptr, "b-good", true, notes);
    reread.Load();
    ASSERT_EQ(reread.Count(), 2);
    EXPECT_EQ(reread.Note(1)->Index(), 500);
}

}  // namespace

namespace {

TEST_F(NotesTest, AFileTakesItsNotesOffTheChainsWhenItGoes) {
    auto* older = new TUserDictionary(&dictionary, "a", true, notes);
    dictionary.NoteFiles.Add(older);
    auto* newer = new TUserDictionary(&dictionary, "b", true, notes);
    dictionary.NoteFiles.Add(newer);
    // Both files get a note on article 4, so that one chain holds notes of two owners.
    TUserArticle* first = older->CreateNote(4);
    TUserArticle* second = newer->CreateNote(4);
    older->CreateNote(2);
    older->CreateNote(9);
    EXPECT_EQ(older->Note(0)->Index(), 2);  // created in any order, kept in article order
    EXPECT_EQ(older->Note(2)->Index(), 9);
    EXPECT_EQ(dictionary.FirstNoteOf(4), second);  // the newest first
    EXPECT_EQ(second->Next(), first);

    // DeleteNote looks the pointer up in its own list only, so it must neither free the note nor
    // disturb the chain they share.
    newer->DeleteNote(first);  // not its note: nothing happens
    EXPECT_EQ(older->Count(), 3);
    EXPECT_EQ(second->Next(), first);

    // Removing the file from the list destroys it, and its destructor takes the second note off
    // the chain; the first becomes the head again.
    dictionary.NoteFiles.DeleteItem(dictionary.NoteFiles.IndexOf(newer));
    EXPECT_EQ(dictionary.FirstNoteOf(4), first);
    EXPECT_EQ(first->Next(), nullptr);
    older->Clear();
    EXPECT_EQ(dictionary.FirstNoteOf(4), nullptr);
    EXPECT_EQ(dictionary.FirstNoteOf(2), nullptr);
}

// The window holds a notes file while vorda-cli writes the same file: each
// save keeps what the other wrote, its own changes on top.
TEST_F(NotesTest, ASaveKeepsWhatAnotherWriterSavedMeanwhile) {
    {
        TUserDictionary seed(nullptr, "par", true, notes);
        for (const std::int32_t n : {1, 2, 3})
            seed.CreateNote(n)->SetText("seed " + std::to_string(n));
        seed.Save();
    }
    auto* window = new TUserDictionary(&dictionary, "par", true, notes);
    dictionary.NoteFiles.Add(window);
    window->Load();
    // Kept to show that the pointer stays valid after another program's deletion is merged.
    TUserArticle* removedByOther = window->FindNote(3);
    ASSERT_NE(removedByOther, nullptr);

    TUserDictionary other(nullptr, "par", true, notes);
    other.Load();
    other.CreateNote(7)->SetText("other's new");
    other.FindNote(1)->SetText("other's change");
    // Both sides change note 2, so the merge has to choose; the window's text wins because the
    // window has touched that article.
    other.FindNote(2)->SetText("other's change lost to the window's");
    other.DeleteNote(other.FindNote(3));
    other.Save();

    window->FindNote(2)->SetText("window's change");
    window->CreateNote(5)->SetText("window's new");
    // The window has touched 2 and 5, and the disk holds 1, 2 and 7. The merge takes the text of
    // 1, skips 2, adds 7, keeps 5 as its own new note and drops 3, which is neither on disk nor
    // touched.
    window->Save();

    TUserDictionary reread(nullptr, "par", true, notes);
    reread.Load();
    std::vector<std::pair<std::int32_t, std::string>> found;
    for (int i = 0; i < reread.Count(); ++i)
        found.emplace_back(reread.Note(i)->Index(), reread.Note(i)->Text());
    const std::vector<std::pair<std::int32_t, std::string>> expected = {
        {1, "other's change"}, {2, "window's change"}, {5, "window's new"}, {7, "other's new"}};
    EXPECT_EQ(found, expected);
    // The window sees the other's notes too; the removed one hangs nowhere.
    ASSERT_NE(dictionary.FirstNoteOf(7), nullptr);
    EXPECT_EQ(dictionary.FirstNoteOf(7)->Text(), "other's new");
    EXPECT_EQ(dictionary.FirstNoteOf(3), nullptr);
    EXPECT_EQ(removedByOther->Index(), -1);
    // With the number -1 it belongs at the front, which keeps the list sorted for FindNote.
    EXPECT_EQ(window->IndexOf(removedByOther), 0);
    // And a save with nothing new from others writes just its own.
    window->FindNote(1)->SetText("window again");
    window->Save();
    // Load adds to the notes in memory, so without Clear the old four would be counted as well.
    reread.Clear();
    reread.Load();
    // Four and not five: the removed note is still in the window's list but is not written.
    EXPECT_EQ(reread.Count(), 4);
    EXPECT_EQ(reread.FindNote(1)->Text(), "window again");
}

// Twenty programs each adding a note to the same file at once: every note
// is there afterwards.
TEST_F(NotesTest, ParallelWritersLoseNoNote) {
    std::vector<pid_t> children;
    for (int n = 10; n < 30; ++n) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int status = 0;
            try {
                TUserDictionary file(nullptr, "par", true, notes);
                // The file may appear or change right after this check. Save copes with both, as
                // it compares stamps under the lock and merges whatever differs.
                if (std::filesystem::exists(file.Path())) file.Load();
                file.CreateNote(n)->SetText("note " + std::to_string(n));
                file.Save();
            } catch (...) {
                status = 1;
            }
            // _exit runs no destructors of the enclosing scopes and no exit handlers, so a child
            // does not clean up the fixture it shares with the parent.
            _exit(status);
        }
        children.push_back(child);
    }
    // All children are started before the first is awaited, so that their saves can overlap.
    for (const pid_t child : children) {
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TUserDictionary file(nullptr, "par", true, notes);
    file.Load();
    // The numbers 10 to 29, each exactly once; a lost or doubled note changes the count.
    ASSERT_EQ(file.Count(), 20);
    for (int n = 10; n < 30; ++n) {
        ASSERT_NE(file.FindNote(n), nullptr) << n;
        EXPECT_EQ(file.FindNote(n)->Text(), "note " + std::to_string(n));
    }
}

// A file others changed that no longer reads is not written over.
TEST_F(NotesTest, ASaveLeavesAFileOthersDamagedAlone) {
    TUserDictionary file(nullptr, "par", true, notes);
    file.CreateNote(1)->SetText("mine");
    file.Save();
    folder.Write("User/par.not", "damaged by someone");
    // Without a change of its own the file would not be modified, and Save would return before
    // looking at the disk.
    file.CreateNote(2)->SetText("more");
    // The stamp differs, so Save tries to merge; reading the damaged file throws before anything
    // is written.
    EXPECT_THROW(file.Save(), TException);
    EXPECT_EQ(folder.Read("User/par.not"), "damaged by someone");
}

}  // namespace
