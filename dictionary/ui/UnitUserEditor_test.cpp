// The note editor through the real windows: opening a note, typing, saving,
// closing with its question, deleting the only note, adding a note, Greek
// pasted as Unicode, and the notes file on disk afterwards.

#include "dictionary/ui/UnitUserEditor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTextEdit>

#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/text/TypedText.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/TvkStatusBar.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaTestSupport.h"
#include "platform/CodePage.h"
#include "testsupport/qt/QtTry.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

class NoteEditorTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture.BuildDictionary(); }
    // The stored text of the note on `greek` in the notes file `name`, read
    // from disk; nullopt when the file holds no such note.
    std::optional<std::string> StoredNote(const std::string& name, const std::string& greek) {
        TMainDictionary dictionary;
        dictionary.Open(Fixture.DictionaryFolder + "/vorda.dic");
        dictionary.LoadIndex();
        TUserDictionary file(&dictionary, Utf8ToWindows1251(name), true,
                             Fixture.Paths.UserFolder.toStdString());
        file.Load();
        const int article =
            dictionary.FindNearest(TMainDictionary::NormalizeKey(TypedGreek(greek))).Article;
        const TUserArticle* note = file.FindNote(article);
        if (!note) return std::nullopt;
        return note->Text();
    }
    // Runs `edit` on the editor the command `command` opens.
    void InEditor(TFormVorda& window, const QString& command,
                  const std::function<void(TFormUserEditor&)>& edit) {
        bool ran = false;
        AnswerNextModal([&](QWidget* dialog) {
            auto* editor = qobject_cast<TFormUserEditor*>(dialog);
            ASSERT_NE(editor, nullptr);
            ran = true;
            edit(*editor);
            if (editor->isVisible()) {
                editor->RichEdit().document()->setModified(false);
                editor->reject();
            }
        });
        ASSERT_TRUE(TriggerAction(window, command));
        QTRY_VERIFY(ran && QApplication::activeModalWidget() == nullptr);
    }
    static void TypeAtEnd(TFormUserEditor& editor, const QString& text) {
        QTextCursor end = editor.RichEdit().textCursor();
        end.movePosition(QTextCursor::End);
        editor.RichEdit().setTextCursor(end);
        editor.RichEdit().setFocus();
        QTest::keyClicks(&editor.RichEdit(), text);
    }
    TVordaFixture Fixture;
};

TEST_F(NoteEditorTest, EditingSavingAndClosingStoresTheNote) {
    WriteNotesFile(Fixture, "Мои", true, {{"λόγος", "заметка"}});
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    InEditor(*window, "actNoteEdit", [&](TFormUserEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), "Vorda Editor - Мои");
        // shown as the dictionary shows it: with a final full stop
        EXPECT_EQ(editor.RichEdit().toPlainText().trimmed(), "заметка.");
        EXPECT_FALSE(editor.Modified());
        // Russian at the end: the keys of "и слово" on a Russian keyboard.
        TypeAtEnd(editor, " b ckjdj");
        EXPECT_TRUE(editor.RichEdit().toPlainText().contains("заметка. и слово"))
            << editor.RichEdit().toPlainText().toStdString();
        EXPECT_TRUE(editor.Modified());
        // Save (Ctrl+S) saves and shows the note as the dictionary will; Exit leaves.
        QAction* save = FindAction(editor, "actArticleSave");
        ASSERT_TRUE(save->isEnabled());
        EXPECT_EQ(save->shortcut(), QKeySequence("Ctrl+S"));
        save->trigger();
        QTRY_COMPARE(editor.StatusLine().Text(), QString(" Текст сохранен"));
        EXPECT_FALSE(editor.Modified());
        ASSERT_TRUE(FindAction(editor, "actArticleExit")->isEnabled());
        FindAction(editor, "actArticleExit")->trigger();
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_EQ(StoredNote("Мои", "λόγος"), "\x07" + Cp("заметка. и слово"));
    QTRY_VERIFY(window->findChild<QTextEdit*>("RichEditNote")->toPlainText().contains("и слово"));
}

// A note just opened has nothing to undo, however many runs it is shown
// in; a paste of Greek and Russian is undone at once.
TEST_F(NoteEditorTest, AnOpenedNoteHasNothingToUndoAndAPasteUndoesAtOnce) {
    WriteNotesFile(Fixture, "Мои", true, {{"λόγος", "заметка"}});
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    // An author, a Greek word, a meaning and a second paragraph.
    TUserArticle* note = const_cast<TUserArticle*>(window->CurrentNote());
    ASSERT_NE(note, nullptr);
    note->SetText("\x07\x03" + Cp("у ") + "\x81" + std::string(1, 64 + 25) + " " + "\x08" +
                  TypedGreek("λόγος") + "\x07" + Cp("слово") + "\x0A" + Cp("второе"));
    InEditor(*window, "actNoteEdit", [&](TFormUserEditor& editor) {
        QTextEdit& text = editor.RichEdit();
        const QString shown = text.toPlainText();
        ASSERT_TRUE(shown.contains("второе")) << shown.toStdString();
        EXPECT_FALSE(FindAction(editor, "actEditUndo")->isEnabled());
        text.setFocus();
        QTest::keyClick(&text, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text.toPlainText(), shown);
        EXPECT_FALSE(editor.Modified());

        TypeAtEnd(editor, "");
        auto* data = new QMimeData;
        data->setText(" λόγος и λέξις");
        QApplication::clipboard()->setMimeData(data);
        QTRY_VERIFY(FindAction(editor, "actEditPaste")->isEnabled());
        FindAction(editor, "actEditPaste")->trigger();
        ASSERT_EQ(text.toPlainText().size(), shown.size() + 14);
        QTRY_VERIFY(FindAction(editor, "actEditUndo")->isEnabled());
        FindAction(editor, "actEditUndo")->trigger();
        EXPECT_EQ(text.toPlainText(), shown);
    });
}

// vorda-cli stores a note into the same file while the editor is open: the
// editor's save keeps it.
TEST_F(NoteEditorTest, ANoteAnotherProgramStoredMeanwhileOutlivesTheEditorsSave) {
    WriteNotesFile(Fixture, "Мои", true, {{"λόγος", "заметка"}});
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    InEditor(*window, "actNoteEdit", [&](TFormUserEditor& editor) {
        {
            TMainDictionary dictionary;
            dictionary.Open(Fixture.DictionaryFolder + "/vorda.dic");
            dictionary.LoadIndex();
            TUserDictionary other(&dictionary, Utf8ToWindows1251("Мои"), true,
                                  Fixture.Paths.UserFolder.toStdString());
            other.Load();
            const int article =
                dictionary.FindNearest(TMainDictionary::NormalizeKey(TypedGreek("λέγω"))).Article;
            ASSERT_GE(article, 0);
            other.CreateNote(article)->SetText("\x07" + Cp("чужая"));
            other.Save();
        }
        TypeAtEnd(editor, " b ckjdj");
        FindAction(editor, "actArticleSave")->trigger();
        QTRY_COMPARE(editor.StatusLine().Text(), QString(" Текст сохранен"));
        FindAction(editor, "actArticleExit")->trigger();
    });
    EXPECT_EQ(StoredNote("Мои", "λόγος"), "\x07" + Cp("заметка. и слово"));
    EXPECT_EQ(StoredNote("Мои", "λέγω"), "\x07" + Cp("чужая"));
}

TEST_F(NoteEditorTest, ClosingAChangedNoteAsksAndAWrongTextStaysOpen) {
    WriteNotesFile(Fixture, "Мои", true, {{"λόγος", "заметка"}});
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    InEditor(*window, "actNoteEdit", [&](TFormUserEditor& editor) {
        TypeAtEnd(editor, " b");
        // Cancel keeps the editor open.
        AnswerNextModal([](QWidget* box) { box->findChild<QPushButton*>("btnCancel")->click(); });
        editor.close();
        EXPECT_TRUE(editor.isVisible());
        // A text the check refuses: Yes shows the error and keeps it open.
        QTextCharFormat arial;
        arial.setFontFamilies({"Arial"});
        editor.RichEdit().textCursor().insertText("x", arial);
        AnswerNextModal([](QWidget* box) { box->findChild<QPushButton*>("btnYes")->click(); });
        editor.close();
        QTRY_COMPARE(editor.StatusLine().Icon(), 2);
        EXPECT_EQ(editor.StatusLine().Text(), " Недопустимый шрифт: Arial");
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.RichEdit().textCursor().selectedText(), "x");
        // No closes without storing anything.
        AnswerNextModal([](QWidget* box) { box->findChild<QPushButton*>("btnNo")->click(); });
        editor.close();
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_EQ(StoredNote("Мои", "λόγος"), "\x07" + Cp("заметка"));
}

// A save the check refuses leaves every command as its rule says: the insert
// and format commands work on, so that the reader can mend the text.
TEST_F(NoteEditorTest, ARefusedSaveLeavesTheInsertAndFormatCommandsOn) {
    WriteNotesFile(Fixture, "Мои", true, {{"λόγος", "заметка"}});
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    InEditor(*window, "actNoteEdit", [&](TFormUserEditor& editor) {
        const char* const kAlwaysOn[] = {
            "actInsertAuthor", "actInsertRussianSign", "actInsertLatinSign", "actInsertEnum",
            "actInsertGreek",  "actFormatRussian",     "actFormatGreek",     "actFormatBold",
            "actFormatItalic", "actHelpContents"};
        // "ещё": the ё has no place in the dictionary's Russian.
        TypeAtEnd(editor, " to`");
        ASSERT_TRUE(editor.RichEdit().toPlainText().contains("ещё"))
            << editor.RichEdit().toPlainText().toStdString();
        ASSERT_TRUE(TriggerAction(editor, "actArticleSave"));
        QTRY_COMPARE(editor.StatusLine().Icon(), 2);
        EXPECT_TRUE(editor.Modified());
        for (const char* name : kAlwaysOn)
            EXPECT_TRUE(FindAction(editor, name)->isEnabled()) << name;
        EXPECT_TRUE(FindAction(editor, "actArticleSave")->isEnabled());
        // Reload brings the stored note back, and the commands stay on.
        ASSERT_TRUE(TriggerAction(editor, "actArticleReload"));
        EXPECT_FALSE(editor.Modified());
        for (const char* name : kAlwaysOn)
            EXPECT_TRUE(FindAction(editor, name)->isEnabled()) << name;
    });
}

TEST_F(NoteEditorTest, DeletingTheOnlyNoteLeavesTheFileEmpty) {
    WriteNotesFile(Fixture, "Мои", true, {{"λόγος", "заметка"}});
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    InEditor(*window, "actNoteEdit", [&](TFormUserEditor& editor) {
        ASSERT_TRUE(FindAction(editor, "actArticleDelete")->isEnabled());
        FindAction(editor, "actArticleDelete")->trigger();
        // An empty note stands for the article while the editor is open.
        ASSERT_NE(editor.Note(), nullptr);
        EXPECT_TRUE(editor.Note()->Text().empty());
        EXPECT_EQ(editor.RichEdit().toPlainText(), "");
    });
    EXPECT_EQ(StoredNote("Мои", "λόγος"), std::nullopt);
    QTRY_VERIFY(window->CurrentNote() == nullptr);
}

TEST_F(NoteEditorTest, ANewNoteWithGreekPastedAsUnicode) {
    WriteNotesFile(Fixture, "Мои", true, {{"μαι", "другая"}});
    auto window = Fixture.Open();
    window->Preference().CurrentNoteFile = "Мои";
    OpenArticle(*window, "legw");
    QTRY_VERIFY(FindAction(*window, "actNoteAdd")->isEnabled());
    InEditor(*window, "actNoteAdd", [&](TFormUserEditor& editor) {
        EXPECT_EQ(editor.RichEdit().toPlainText(), "");
        TypeAtEnd(editor, "cv/ ");  // "см. " on a Russian keyboard
        auto* data = new QMimeData;
        data->setText("λόγος");
        QApplication::clipboard()->setMimeData(data);
        QTRY_VERIFY(FindAction(editor, "actEditPaste")->isEnabled());
        FindAction(editor, "actEditPaste")->trigger();
        ASSERT_TRUE(editor.Save(true)) << editor.StatusLine().Text().toStdString() << " in "
                                       << editor.RichEdit().toPlainText().toStdString();
    });
    EXPECT_EQ(StoredNote("Мои", "λέγω"),
              "\x07\x03" + Cp("см. ") + "\x08" + TypedGreek("λόγος"));  // plain goes on
    EXPECT_EQ(StoredNote("Мои", "μαι"), "\x07" + Cp("другая"));         // the other note kept
}

// The editor opens over the menu item that opened it: the button that
// comes under the unmoved pointer shows no hint until the pointer moves.
TEST_F(NoteEditorTest, TheStatusLineOpensWithoutAHintOfTheButtonUnderThePointer) {
    WriteNotesFile(Fixture, "Мои", true, {{"λόγος", "заметка"}});
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    QCursor::setPos(window->geometry().center());
    InEditor(*window, "actNoteEdit", [&](TFormUserEditor& editor) {
        const QString opened = editor.StatusLine().Text();
        QStatusTipEvent hovered("Удаление выделенного текста в буфер обмена");
        QCoreApplication::sendEvent(&editor, &hovered);
        EXPECT_EQ(editor.StatusLine().Text(), opened);
        QCursor::setPos(QCursor::pos() + QPoint(10, 0));
        QCoreApplication::sendEvent(&editor, &hovered);
        EXPECT_EQ(editor.StatusLine().Text(), " Удаление выделенного текста в буфер обмена");
    });
}

// A stored note and what the reader types into it in Russian show in one
// face: the text's fonts are named for their character set ("Times New
// Roman Cyr"), which no desktop has, and stand for the face itself.
TEST_F(NoteEditorTest, StoredAndTypedRussianShowInOneFace) {
    WriteNotesFile(Fixture, "Мои", true, {{"λόγος", "заметка"}});
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    InEditor(*window, "actNoteEdit", [&](TFormUserEditor& editor) {
        FindAction(editor, "actFormatRussian")->trigger();
        TypeAtEnd(editor, " ckjdj");
        QTextCursor stored(editor.RichEdit().document());
        stored.setPosition(2);
        QTextCursor typed(editor.RichEdit().document());
        typed.movePosition(QTextCursor::End);
        const QString storedFace = QFontInfo(stored.charFormat().font()).family();
        EXPECT_EQ(storedFace, QFontInfo(typed.charFormat().font()).family());
        EXPECT_EQ(storedFace, QFontInfo(QFont("Times New Roman")).family());
        // Saved untouched, the stored run keeps its name.
        ASSERT_TRUE(editor.Save(false)) << editor.StatusLine().Text().toStdString();
    });
    EXPECT_EQ(StoredNote("Мои", "λόγος"), "\x07" + Cp("заметка. слово"));
}

// Greek typed on a Greek desktop layout (ς sits at the w key, an accent
// comes composed from a dead key) is stored as the Greek it is.
TEST_F(NoteEditorTest, GreekFromAGreekDesktopLayoutIsStoredAsGreek) {
    auto window = Fixture.Open();
    window->Preference().CurrentNoteFile = "Мои";
    OpenArticle(*window, "legw");
    QTRY_VERIFY(FindAction(*window, "actNoteAdd")->isEnabled());
    InEditor(*window, "actNoteAdd", [&](TFormUserEditor& editor) {
        TypeAtEnd(editor, "cv/ ");  // "см. " on a Russian keyboard
        FindAction(editor, "actFormatGreek")->trigger();
        QTextEdit& edit = editor.RichEdit();
        const auto press = [&edit](int key, quint32 keycode, const QString& text) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, keycode, 0, 0, text);
            QCoreApplication::sendEvent(&edit, &event);
        };
        press(0x39B, 46, "λ");
        QInputMethodEvent accented;
        accented.setCommitString("ό");
        QCoreApplication::sendEvent(&edit, &accented);
        press(0x393, 42, "γ");
        press(0x39F, 32, "ο");
        press(0x3A3, 25, "ς");
        ASSERT_TRUE(editor.Save(true)) << editor.StatusLine().Text().toStdString() << " in "
                                       << edit.toPlainText().toStdString();
    });
    EXPECT_EQ(StoredNote("Мои", "λέγω"), "\x07\x03" + Cp("см. ") + "\x08" + TypedGreek("λόγος"));
}

// A current notes file whose name Windows-1251 cannot hold: Add Note says so
// in the status line and opens no editor.
TEST_F(NoteEditorTest, ANotesFileNameOutsideWindows1251IsRefusedInTheStatusLine) {
    auto window = Fixture.Open();
    window->Preference().CurrentNoteFile = "λόγος";
    OpenArticle(*window, "legw");
    QTRY_VERIFY(FindAction(*window, "actNoteAdd")->isEnabled());
    ASSERT_TRUE(TriggerAction(*window, "actNoteAdd"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(StatusText(*window),
              "Имя файла заметок должно быть русскими или латинскими буквами: λόγος");
    EXPECT_EQ(window->StatusLine().Icon(), 2);
    EXPECT_EQ(window->Dictionary().NoteFiles.Count(), 0);
}

TEST_F(NoteEditorTest, AnUntouchedNoteSavesTheSameBytesWhateverTheReadersColours) {
    WriteNotesFile(Fixture, "Мои", true, {{"λόγος", "заметка"}});
    auto window = Fixture.Open();
    window->Preference().TextAuthorColor = 0x0000FF;
    window->Preference().TextEnumColor = 0x00FF00;
    OpenArticle(*window, "logos");
    // A note with an author and a meaning, stored as the dictionary stores them.
    TUserArticle* note = const_cast<TUserArticle*>(window->CurrentNote());
    ASSERT_NE(note, nullptr);
    const std::string stored = "\x07\x03" + Cp("у ") + "\x81" + std::string(1, 64 + 25) + " " +
                               "\x07" + Cp("слово") + "\x0A" + Cp("второе");
    note->SetText(stored);
    InEditor(*window, "actNoteEdit", [&](TFormUserEditor& editor) {
        editor.RichEdit().document()->setModified(true);
        EXPECT_TRUE(editor.Save(false)) << editor.StatusLine().Text().toStdString();
        EXPECT_EQ(HexBytes(editor.Note()->Text()), HexBytes(stored));
    });
}

}  // namespace
