// The dictionary window's bookmarks: the list kept in the order of its
// keys, its file in the user data folder, and the five bookmark commands.

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTabWidget>
#include <QTextEdit>

#include "dictionary/engine/BookmarksFile.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/UnitDlgBox.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/rules/FileNames.h"
#include "platform/ProgramFolder.h"

namespace {

// A file dialog of bookmarks files in `folder`, proposing `name`.
void PrepareBookmarksDialog(QFileDialog& dialog, const QString& folder, const QString& name) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter("Bookmarks (*.bmr)");
    // A name typed without an extension gets this one: "greek" becomes "greek.bmr".
    dialog.setDefaultSuffix("bmr");
    dialog.setDirectory(folder);
    dialog.selectFile(name);
}

}  // namespace

// Derived anew from the preference at each call, so changing CommonBookmarksFileName redirects
// both loading and saving. An empty result means no file is configured, and callers test for it.
QString TFormVorda::BookmarksPath() const {
    if (FPreference.CommonBookmarksFileName.empty()) return {};
    return FPaths.UserFolder + "/" +
           QString::fromStdString(ChangeFileExt(FPreference.CommonBookmarksFileName, ".bmr"));
}

// Gives the row before which a bookmark with this key belongs. Equal keys are passed over, so a
// newcomer goes after them: among keys a, c, c the key b gives 1 and c gives 3. An empty list
// gives 0. The answer is right only while the list is sorted, so insertions must go through here.
int TFormVorda::BookmarkRow(const std::string& key) const {
    int row = 0;
    while (row < FLists[2]->count() && FLists[2]->Descriptor(row)->ListKey() <= key) ++row;
    return row;
}

void TFormVorda::LoadBookmarks() {
    // The old list goes first, so a missing file or an unset name leaves it empty.
    FLists[2]->ClearDescriptors();
    const QString path = BookmarksPath();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    try {
        ShowProgress("Выполняется загрузка закладок");
        TBookmarks bookmarks = ReadBookmarksFile(path.toStdString());
        for (auto& item : bookmarks.Items) {
            // The place is found afresh for each item, so the list ends up sorted whatever the
            // order in the file. The key is read before the move below gives the item away.
            const int row = BookmarkRow(item->ListKey());
            FLists[2]->InsertDescriptor(std::move(item), row);
        }
        ShowInfo("Закладки загружены");
        // A file of version 0 counts as changed at once, so OpenBookmarksFile will offer to save
        // it before another is loaded.
        FBookmarksModified = bookmarks.Version == 0;
    } catch (const std::exception& e) {
        ::ErrorBox(this, "Не могу прочитать файл закладок.\r\n" + QString::fromStdString(e.what()));
        // A failure halfway through would leave some of the items in place; the list is emptied
        // instead.
        FLists[2]->ClearDescriptors();
        ClearStatus();
        FBookmarksModified = false;
    }
}

void TFormVorda::SaveBookmarks() {
    const QString path = BookmarksPath();
    if (path.isEmpty()) return;
    try {
        ShowProgress("Выполняется сохранение закладок");
        // Borrowed pointers: the list box goes on owning the descriptors, so it must not change
        // until the file is written. Rows are taken from the top, which keeps the sorted order in
        // the file.
        std::vector<const TWordDescriptor*> items;
        for (int row = 0; row < FLists[2]->count(); ++row)
            items.push_back(FLists[2]->Descriptor(row));
        WriteBookmarksFile(path.toStdString(), items);
        ShowInfo("Закладки сохранены");
    } catch (const std::exception& e) {
        ::ErrorBox(this, "Не могу сохранить файл закладок.\r\n" + QString::fromStdString(e.what()));
        ClearStatus();
    }
    FBookmarksModified = false;
}

// Does nothing while the window is busy, before the dictionary is loaded or without a current
// article. The selection is read from the note when that has the focus, and the note's file name
// is then recorded too.
void TFormVorda::AddBookmark() {
    if (FBusy || !FLoaded || FCurrentArticle < 0) return;
    auto bookmark = std::make_unique<TWordDescriptor>(FCurrentArticle,
                                                      FDictionary.HeadwordText(FCurrentArticle));
    const bool inNote = FNote->hasFocus() && FCurrentNote;
    const QTextCursor selection = (inNote ? FNote : FArticle)->textCursor();
    bookmark->SetSelection(selection.selectionStart(),
                           selection.selectionEnd() - selection.selectionStart());
    if (inNote) bookmark->SetNote(FCurrentNote->Owner()->Name(), true);
    for (int row = 0; row < FLists[2]->count(); ++row) {
        TWordDescriptor* held = FLists[2]->Descriptor(row);
        if (held->Equals(*bookmark)) {
            // An equal bookmark is not added twice. The one in the list takes over the new
            // selection, and the new object is dropped on return.
            held->SetSelection(bookmark->SelStart, bookmark->SelLength);
            ShowNotice("Эта статья уже внесена в список закладок");
            return;
        }
    }
    // A separate statement, because the order in which arguments are evaluated is not fixed:
    // within the call below, the bookmark could be moved away before its key was read.
    const int row = BookmarkRow(bookmark->ListKey());
    FLists[2]->InsertDescriptor(std::move(bookmark), row);
    FBookmarksModified = true;
    ShowInfo("Текущая статья добавлена в список закладок", kHelpBookmarkAdded);
}

void TFormVorda::RemoveBookmark() {
    TDescriptorListBox& list = *FLists[2];
    // Read before the removal, which can change the current row by itself.
    const int row = list.currentRow();
    if (FBusy || !FLoaded || FPages->currentIndex() != 2 || row < 0) return;
    list.RemoveDescriptor(row);
    // The selection stays at the same row, or moves to the new last one: removing row 2 of three
    // leaves two and selects row 1. An emptied list gets -1, no selection.
    list.setCurrentRow(list.count() == 0 ? -1 : std::min(row, list.count() - 1));
    FBookmarksModified = true;
    ShowInfo("Выбранная статья удалена из списка закладок");
}

// Empties the list in memory; the file stays as it is until a save.
void TFormVorda::RemoveAllBookmarks() {
    if (FBusy || !FLoaded) return;
    if (QuestionBox(this, "Вы действительно хотите удалить все имеющиеся закладки?") != kAnswerYes)
        return;
    FLists[2]->ClearDescriptors();
    FBookmarksModified = true;
    ShowInfo("Список закладок очищен");
}

void TFormVorda::OpenBookmarksFile() {
    if (FBusy || !FLoaded) return;
    // Asked before another name is chosen, since SaveBookmarks writes to the current one. Cancel
    // abandons the command, No goes on without saving. With no file name configured there is
    // nowhere to save, and the question is skipped.
    if (FBookmarksModified && !BookmarksPath().isEmpty()) {
        const int answer = QuestionBox(this, "Текущий набор закладок был изменен. Сохранить?");
        if (answer == kAnswerCancel) return;
        if (answer == kAnswerYes) SaveBookmarks();
    }
    QFileDialog dialog(this);
    dialog.setObjectName("dlgBookmarkLoad");
    PrepareBookmarksDialog(dialog, FPaths.UserFolder,
                           QString::fromStdString(FPreference.CommonBookmarksFileName));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString chosen = dialog.selectedFiles().first();
    const std::string name = BareFileName(chosen.toStdString());
    // The file is read from the user data folder: one chosen elsewhere is
    // copied there first, so that its bookmarks are what the list shows.
    const QString target =
        FPaths.UserFolder + "/" + QString::fromStdString(ChangeFileExt(name, ".bmr"));
    // A file already in the user folder is its own target. Without this test it would be removed
    // below, before it could be copied.
    if (QFileInfo(chosen).absoluteFilePath() != QFileInfo(target).absoluteFilePath()) {
        if (QFileInfo(target).exists()) {
            const int answer =
                QuestionBox(this, "В папке закладок уже есть файл " + QFileInfo(target).fileName() +
                                      ".\r\nЗаменить его выбранным файлом?");
            if (answer != kAnswerYes) return;
            // QFile::copy does not overwrite an existing file, so the old one has to go first.
            QFile::remove(target);
        }
        if (!QFile::copy(chosen, target)) {
            ShowError("Не могу скопировать файл закладок в папку " + FPaths.UserFolder);
            return;
        }
    }
    // Set after the copy has succeeded, so refusing or failing above keeps the previous name. It
    // must precede LoadBookmarks, which builds its path from it.
    FPreference.CommonBookmarksFileName = name;
    try {
        LoadBookmarks();
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
    }
}

// Saves the list under a new name, which also becomes the one used by later loads and saves.
void TFormVorda::SaveBookmarksAs() {
    if (FBusy || !FLoaded) return;
    QFileDialog dialog(this);
    dialog.setObjectName("dlgBookmarkSave");
    PrepareBookmarksDialog(dialog, FPaths.UserFolder,
                           QString::fromStdString(FPreference.CommonBookmarksFileName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // Must come before SaveBookmarks, which finds its file through this name. The folder part is
    // dropped, as BookmarksPath supplies the user folder.
    FPreference.CommonBookmarksFileName =
        BareFileName(dialog.selectedFiles().first().toStdString());
    try {
        SaveBookmarks();
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
    }
}
