// The bookmark list of the dictionary window: adding, re-adding, removing,
// the file at start and close, another file loaded or saved, and a bookmark
// inside a note.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <filesystem>

#include "dictionary/engine/BookmarksFile.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/TvkStatusBar.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaTestSupport.h"
#include "platform/SettingsStore.h"
#include "platform/WholeFile.h"
#include "testsupport/qt/QtTry.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

// Drives the dictionary window through named actions, key presses and dialogs, then reads back the
// bookmark list, the status text and the files in the user folder. The fixture builds a dictionary
// before each test, and the test opens its own window on it. The usual path is to open an article
// by its typed keys, set a selection if one matters, trigger an action and compare the list's
// descriptors. Results that arrive through the event loop are polled with the QTRY macros instead
// of being read at once.
class VordaBookmarksTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture.BuildDictionary(); }
    // Opens the article of `keys` (typed in Greek mode) from the search line.
    static void SelectInArticle(TFormVorda& window, int start, int length) {
        auto* article = window.findChild<QTextEdit*>("RichEditArticle");
        QTextCursor cursor(article->document());
        cursor.setPosition(start);
        // The first call puts the anchor at the start, and KeepAnchor then moves just the caret.
        // Start 2 with length 3 gives an anchor at 2 and a caret at 5; length 0 leaves a bare
        // caret.
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        article->setTextCursor(cursor);
        // The focused view decides whether a new bookmark belongs to the article or to its note,
        // so the article must hold the focus before the add.
        article->setFocus();
    }
    // Takes an index into the names: 0 is Yes, 1 is No, 2 is Cancel, and another value would read
    // past the array. Call it before the action that asks, because a modal box holds up the
    // trigger until it is answered.
    static void Answer(int button) {
        const char* names[] = {"btnYes", "btnNo", "btnCancel"};
        // The pointer is captured by value, since the array is gone by the time the box appears
        // while the literal it points to lives on.
        AnswerNextModal(
            [name = names[button]](QWidget* box) { box->findChild<QPushButton*>(name)->click(); });
    }
    std::string UserFile(const std::string& name) const {
        return Fixture.Paths.UserFolder.toStdString() + "/" + name;
    }
    TVordaFixture Fixture;
};

// A second add for the same article keeps the count at one and overwrites the stored selection,
// here 2 and 3 with 7 and 0.
TEST_F(VordaBookmarksTest, AddingTheSameArticleAgainMovesItsSelection) {
    auto window = Fixture.Open();
    TDescriptorListBox& bookmarks = List(*window, "ListBoxBookmarks");
    OpenArticle(*window, "logos");
    SelectInArticle(*window, 2, 3);
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkAdd"));
    ASSERT_EQ(bookmarks.count(), 1);
    EXPECT_EQ(StatusText(*window), "Текущая статья добавлена в список закладок");
    EXPECT_EQ(window->StatusLine().HelpContext(), 1200);
    EXPECT_EQ(bookmarks.Descriptor(0)->SelStart, 2);
    EXPECT_EQ(bookmarks.Descriptor(0)->SelLength, 3);

    // Length 0 is a valid bookmark: it stores the caret alone.
    SelectInArticle(*window, 7, 0);
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkAdd"));
    ASSERT_EQ(bookmarks.count(), 1);
    EXPECT_EQ(StatusText(*window), "Эта статья уже внесена в список закладок");
    EXPECT_EQ(bookmarks.Descriptor(0)->SelStart, 7);
    EXPECT_EQ(bookmarks.Descriptor(0)->SelLength, 0);

    // Kept in the order of their keys: λέγω before λόγος.
    OpenArticle(*window, "legw");
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkAdd"));
    ASSERT_EQ(bookmarks.count(), 2);
    EXPECT_EQ(bookmarks.Descriptor(0)->Index, ArticleOf(*window, "λέγω"));

    // Opening a bookmark restores its selection.
    OpenArticle(*window, "zaa");
    // Index 2 is the bookmarks tab, the third that CreateLeftPanel adds. The list has to be on the
    // visible page before it can take the focus.
    window->findChild<QTabWidget*>("PageControl")->setCurrentIndex(2);
    bookmarks.setFocus();
    // Row 1 is now λόγος, because λέγω was sorted in ahead of it.
    bookmarks.setCurrentRow(1);
    QTest::keyClick(&bookmarks, Qt::Key_Return);
    // Return goes through OpenRequested and PostDictMessage, so the article is waited for while
    // events run.
    QTRY_COMPARE(window->CurrentArticle(), ArticleOf(*window, "λόγος"));
    // Position 7 comes from the second add; the first selection would have left the caret at 5.
    EXPECT_EQ(window->findChild<QTextEdit*>("RichEditArticle")->textCursor().position(), 7);
}

// Starts with three rows and removes row 1. The former row 2 moves up and is selected, the next
// removal takes it and falls back to row 0, and the last one leaves no current row.
TEST_F(VordaBookmarksTest, RemovingSelectsTheEntryThatTookItsPlace) {
    auto window = Fixture.Open();
    TDescriptorListBox& bookmarks = List(*window, "ListBoxBookmarks");
    for (const char* word : {"zaa", "zab", "zag"}) {
        OpenArticle(*window, word);
        ASSERT_TRUE(TriggerAction(*window, "actBookmarkAdd"));
    }
    ASSERT_EQ(bookmarks.count(), 3);
    QAction* remove = FindAction(*window, "actBookmarkRemove");
    window->findChild<QTabWidget*>("PageControl")->setCurrentIndex(2);
    bookmarks.setCurrentRow(1);
    // UpdateActions enables the action once the list has a bookmark to remove, and a disabled
    // action could not be triggered.
    QTRY_VERIFY(remove->isEnabled());
    // Read before the removal, because the rows shift afterwards and the article index is what
    // still identifies the entry.
    const int third = bookmarks.Descriptor(2)->Index;
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkRemove"));
    EXPECT_EQ(StatusText(*window), "Выбранная статья удалена из списка закладок");
    ASSERT_EQ(bookmarks.count(), 2);
    EXPECT_EQ(bookmarks.SelectedDescriptor()->Index, third);
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkRemove"));
    EXPECT_EQ(bookmarks.currentRow(), 0);  // the last one went: the new last
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkRemove"));
    EXPECT_EQ(bookmarks.count(), 0);
    EXPECT_EQ(bookmarks.currentRow(), -1);
    QTRY_VERIFY(!remove->isEnabled());
}

// F8 asks nothing, so Ctrl+Z in the list takes each removal back.
TEST_F(VordaBookmarksTest, CtrlZInTheListBringsRemovedBookmarksBack) {
    auto window = Fixture.Open();
    TDescriptorListBox& bookmarks = List(*window, "ListBoxBookmarks");
    for (const char* word : {"zaa", "zab"}) {
        OpenArticle(*window, word);
        ASSERT_TRUE(TriggerAction(*window, "actBookmarkAdd"));
    }
    // Both indexes are noted while the entries are still in the list; they are compared after the
    // undo.
    const int first = bookmarks.Descriptor(0)->Index;
    const int second = bookmarks.Descriptor(1)->Index;
    window->findChild<QTabWidget*>("PageControl")->setCurrentIndex(2);
    // The undo shortcut has widget context, so Ctrl+Z reaches it just while the list itself has
    // the focus.
    bookmarks.setFocus();
    // Row 0 twice takes both entries: after the first removal the second bookmark has moved up to
    // row 0.
    for (int row : {0, 0}) {
        bookmarks.setCurrentRow(row);
        QTRY_VERIFY(FindAction(*window, "actBookmarkRemove")->isEnabled());
        QTest::keyClick(&bookmarks, Qt::Key_F8);
    }
    ASSERT_EQ(bookmarks.count(), 0);
    QTest::keyClick(&bookmarks, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(bookmarks.count(), 1);
    // Removals come back in reverse order, so the bookmark removed last returns first and is
    // selected.
    EXPECT_EQ(bookmarks.SelectedDescriptor()->Index, second);
    EXPECT_EQ(StatusText(*window), "Закладка возвращена в список");
    QTest::keyClick(&bookmarks, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(bookmarks.count(), 2);
    EXPECT_EQ(bookmarks.Descriptor(0)->Index, first);  // in its place again
    // Two removals have been taken back, so nothing is left to undo.
    QTRY_VERIFY(!FindAction(*window, "actBookmarkUndo")->isEnabled());
}

// The same action runs twice to cover both answers: No keeps the single bookmark, Yes empties the
// list.
TEST_F(VordaBookmarksTest, RemovingAllAsksFirst) {
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkAdd"));
    Answer(1);  // No
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkRemoveAll"));
    EXPECT_EQ(List(*window, "ListBoxBookmarks").count(), 1);
    Answer(0);  // Yes
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkRemoveAll"));
    EXPECT_EQ(List(*window, "ListBoxBookmarks").count(), 0);
    EXPECT_EQ(StatusText(*window), "Список закладок очищен");
}

TEST_F(VordaBookmarksTest, TheListIsSavedAtCloseAndLoadedAtTheNextStart) {
    {
        // The inner block destroys this window before the next one opens, so the second list can
        // come from nothing but the file.
        auto window = Fixture.Open();
        OpenArticle(*window, "logos");
        ASSERT_TRUE(TriggerAction(*window, "actBookmarkAdd"));
        window->close();
    }
    // Checked before the second start, which tells a failed write from a failed load.
    ASSERT_TRUE(ReadWholeFile(UserFile("Default.bmr")));
    auto window = Fixture.Open();
    ASSERT_EQ(List(*window, "ListBoxBookmarks").count(), 1);
    EXPECT_EQ(List(*window, "ListBoxBookmarks").Descriptor(0)->Index, ArticleOf(*window, "λόγος"));
}

TEST_F(VordaBookmarksTest, AVersionZeroFileIsMarkedModifiedAndWrittenAsVersionOne) {
    // No window has run yet, and it is the window's constructor that would otherwise create the
    // user folder.
    std::filesystem::create_directories(Fixture.Paths.UserFolder.toStdString());
    TWordDescriptor old(3, "zad");
    WriteBookmarksFile(UserFile("Default.bmr"), {&old});
    std::string bytes = *ReadWholeFile(UserFile("Default.bmr"));
    ASSERT_EQ(bytes.substr(16, 2), "\x02\x01");
    // The file is written in the current form and one byte is patched: of the pair at offset 16,
    // the second byte is the version.
    bytes[17] = '\x00';  // version 0
    Fixture.Folder.Write("User/Default.bmr", bytes);
    {
        auto window = Fixture.Open();
        ASSERT_EQ(List(*window, "ListBoxBookmarks").count(), 1);
        EXPECT_EQ(List(*window, "ListBoxBookmarks").Descriptor(0)->Index, 3);  // below 23761
        // No bookmark is touched before the close. Finding version 1 in the file afterwards
        // therefore shows that loading alone marked the list as modified.
        window->close();
    }
    EXPECT_EQ(ReadWholeFile(UserFile("Default.bmr"))->substr(16, 2), "\x02\x01");
}

TEST_F(VordaBookmarksTest, AFileChosenElsewhereIsCopiedIntoTheUserFolderAndLoaded) {
    const std::string elsewhere = Fixture.Folder.Path() + "/elsewhere";
    std::filesystem::create_directories(elsewhere);
    TWordDescriptor mark(5, "zaz");
    WriteBookmarksFile(elsewhere + "/Мои.bmr", {&mark});
    auto window = Fixture.Open();
    AnswerNextFileDialog(QString::fromStdString(elsewhere + "/Мои.bmr"));
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkLoad"));
    QTRY_COMPARE(List(*window, "ListBoxBookmarks").count(), 1);
    EXPECT_EQ(List(*window, "ListBoxBookmarks").Descriptor(0)->Index, 5);
    // The preference keeps the bare name, without folder or extension.
    EXPECT_EQ(window->Preference().CommonBookmarksFileName, "Мои");
    EXPECT_TRUE(ReadWholeFile(UserFile("Мои.bmr")));

    // A file of that name already in the user folder is replaced only on Yes.
    TWordDescriptor other(9, "zah");
    // This file holds two bookmarks where the loaded one holds one, so a count of 2 would betray
    // that it was taken.
    WriteBookmarksFile(elsewhere + "/Мои.bmr", {&mark, &other});
    AnswerNextModal([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        files->selectFile(QString::fromStdString(elsewhere + "/Мои.bmr"));
        // Registered inside the callback, when the file dialog has already been caught, so the
        // answer goes to the box after it.
        Answer(1);  // the question that follows: No
        // Called by name because accept is protected in QFileDialog.
        QMetaObject::invokeMethod(files, "accept");
    });
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkLoad"));
    // Both dialogs must be gone before the count means anything.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    EXPECT_EQ(List(*window, "ListBoxBookmarks").count(), 1);
}

TEST_F(VordaBookmarksTest, SavingUnderANameMakesItTheCurrentFile) {
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkAdd"));
    std::filesystem::create_directories(Fixture.Paths.UserFolder.toStdString());
    AnswerNextFileDialog(QString::fromStdString(UserFile("Чтение.bmr")));
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkSave"));
    QTRY_COMPARE(StatusText(*window), QString("Закладки сохранены"));
    EXPECT_EQ(window->Preference().CommonBookmarksFileName, "Чтение");
    // Read back from disk, so the check covers the written content and not just the status text.
    const TBookmarks saved = ReadBookmarksFile(UserFile("Чтение.bmr"));
    ASSERT_EQ(saved.Items.size(), 1u);
    EXPECT_EQ(saved.Items[0]->Index, ArticleOf(*window, "λόγος"));
}

TEST_F(VordaBookmarksTest, ABookmarkInANoteOpensThatNoteWithItsSelection) {
    WriteNotesFile(Fixture, "Мои", true, {{"λόγος", "заметка о слове"}});
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    auto* note = window->findChild<QTextEdit*>("RichEditNote");
    ASSERT_NE(window->CurrentNote(), nullptr);
    QTextCursor cursor(note->document());
    // Positions 8 to 11 of the note text cover "о с", the string compared at the end.
    cursor.setPosition(8);
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    note->setTextCursor(cursor);
    note->setFocus();
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkAdd"));
    OpenArticle(*window, "logos");  // focus back in the article: a second bookmark
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkAdd"));
    TDescriptorListBox& bookmarks = List(*window, "ListBoxBookmarks");
    ASSERT_EQ(bookmarks.count(), 2);
    // Both bookmarks belong to the same article, so the test looks up which row is the note's
    // instead of assuming an order.
    int inNote = bookmarks.Descriptor(0)->InNote ? 0 : 1;
    EXPECT_TRUE(bookmarks.Descriptor(inNote)->InNote);
    EXPECT_FALSE(bookmarks.Descriptor(1 - inNote)->InNote);

    // Leaves λόγος first, so opening the bookmark has to bring back the article, its note and the
    // selection.
    OpenArticle(*window, "zaa");
    window->findChild<QTabWidget*>("PageControl")->setCurrentIndex(2);
    bookmarks.setFocus();
    bookmarks.setCurrentRow(inNote);
    QTest::keyClick(&bookmarks, Qt::Key_Return);
    QTRY_COMPARE(window->CurrentArticle(), ArticleOf(*window, "λόγος"));
    EXPECT_EQ(note->textCursor().selectedText(), "о с");
}

TEST_F(VordaBookmarksTest, TypingInTheBookmarkListFindsByTheTranscription) {
    auto window = Fixture.Open();
    for (const char* word : {"zaa", "logos", "mai"}) {
        OpenArticle(*window, word);
        ASSERT_TRUE(TriggerAction(*window, "actBookmarkAdd"));
    }
    TDescriptorListBox& bookmarks = List(*window, "ListBoxBookmarks");
    window->findChild<QTabWidget*>("PageControl")->setCurrentIndex(2);
    bookmarks.setFocus();
    // A fixed starting row keeps the result independent of which bookmark the last add left
    // selected.
    bookmarks.setCurrentRow(0);
    QTest::keyClicks(&bookmarks, "m");  // μ: the key "m" stands for the letter l of the order
    EXPECT_EQ(bookmarks.SelectedDescriptor()->Index, ArticleOf(*window, "μαι"));
}

}  // namespace
