/*
 * Keeps a sorted list of word descriptors in step with a bookmarks file in the user data folder.
 * Load() and Save() both go through Path(), which follows the name in the preferences, so
 * OpenFile() sets that name before Load() and SaveAs() before Save(). Adding or removing an entry
 * sets FModified, which SaveIfAutomatic() and OpenFile() consult. Single removals are also copied
 * to FRemoved, the stack UndoRemove() takes from.
 */
#include "dictionary/ui/BookmarksPanel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

#include "dictionary/engine/BookmarksFile.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/UnitDlgBox.h"
#include "dictionary/ui/VordaStatusLine.h"
#include "dictionary/ui/rules/FileNames.h"
#include "platform/ProgramFolder.h"

namespace {

// A file dialog of bookmarks files in `folder`, proposing `name`.
void PrepareBookmarksDialog(QFileDialog& dialog, const QString& folder, const QString& name) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QCoreApplication::translate("TBookmarksPanel", "Bookmarks (*.bmr)"));
    dialog.setDefaultSuffix("bmr");
    dialog.setDirectory(folder);
    dialog.selectFile(name);
}

}  // namespace

// The list belongs to `parent` as its Qt child; FList is a plain pointer, valid only as long as
// that widget keeps the list.
TBookmarksPanel::TBookmarksPanel(TVordaContext& context, QWidget& parent)
    : FContext(context),
      FParent(parent),
      FList(new TDescriptorListBox(kListBookmarks, "ListBoxBookmarks", &parent)) {
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
}

QString TBookmarksPanel::Path() const {
    const std::string& name = FContext.Preference.CommonBookmarksFileName;
    if (name.empty()) return {};
    return FContext.Paths.UserFolder + "/" + QString::fromStdString(ChangeFileExt(name, ".bmr"));
}

int TBookmarksPanel::RowFor(const std::string& key) const {
    // Relies on the list being sorted. With keys a, b, b, d the key "b" passes rows 0 to 2 and
    // gets row 3; a key above all the others gets count().
    int row = 0;
    while (row < FList->count() && FList->Descriptor(row)->ListKey() <= key) ++row;
    return row;
}

void TBookmarksPanel::Load() {
    FList->ClearDescriptors();
    // These removals belong to the list just emptied and must not be put back into another one.
    FRemoved.clear();
    const QString path = Path();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    try {
        FContext.Status.ShowProgress("Выполняется загрузка закладок");
        TBookmarks bookmarks = ReadBookmarksFile(path.toStdString());
        for (auto& item : bookmarks.Items) {
            // The row is found in a statement of its own, because within one call std::move(item)
            // could empty the pointer before ListKey() is read. Placing each entry by its key
            // sorts the list whatever the order of the file.
            const int row = RowFor(item->ListKey());
            FList->InsertDescriptor(std::move(item), row);
        }
        FContext.Status.ShowInfo("Закладки загружены");
        // A file of the old version is written anew in the current one.
        FModified = bookmarks.Version == 0;
    } catch (const std::exception& e) {
        ::ErrorBox(&FParent,
                   "Не могу прочитать файл закладок.\r\n" + QString::fromStdString(e.what()));
        // Drops any rows inserted before the error. With FModified false, SaveIfAutomatic() does
        // not write this empty list over the file that could not be read.
        FList->ClearDescriptors();
        FContext.Status.ClearStatus();
        FModified = false;
    }
}

void TBookmarksPanel::Save() {
    const QString path = Path();
    // Without a name nothing is written, and FModified stays as it was.
    if (path.isEmpty()) return;
    try {
        FContext.Status.ShowProgress("Выполняется сохранение закладок");
        std::vector<const TWordDescriptor*> items;
        for (int row = 0; row < FList->count(); ++row) items.push_back(FList->Descriptor(row));
        WriteBookmarksFile(path.toStdString(), items);
        FContext.Status.ShowInfo("Закладки сохранены");
    } catch (const std::exception& e) {
        ::ErrorBox(&FParent,
                   "Не могу сохранить файл закладок.\r\n" + QString::fromStdString(e.what()));
        FContext.Status.ClearStatus();
    }
    FModified = false;
}

void TBookmarksPanel::SaveIfAutomatic() {
    if (FModified && FContext.Preference.CommonAutoLoadSave) Save();
}

void TBookmarksPanel::Add(std::unique_ptr<TWordDescriptor> bookmark) {
    if (!FContext.Ready() || !bookmark) return;
    for (int row = 0; row < FList->count(); ++row) {
        TWordDescriptor* held = FList->Descriptor(row);
        if (held->Equals(*bookmark)) {
            held->SetSelection(bookmark->SelStart, bookmark->SelLength);
            FContext.Status.ShowNotice("Эта статья уже внесена в список закладок");
            return;
        }
    }
    const int row = RowFor(bookmark->ListKey());
    FList->InsertDescriptor(std::move(bookmark), row);
    FModified = true;
    FContext.Status.ShowInfo("Текущая статья добавлена в список закладок", kHelpBookmarkAdded);
}

bool TBookmarksPanel::CanRemove() const {
    // The list is shown while its page is the current one.
    return FList->isVisibleTo(FList->window()) && FList->currentRow() >= 0;
}

void TBookmarksPanel::RemoveSelected() {
    if (!FContext.Ready() || !CanRemove()) return;
    const int row = FList->currentRow();
    // Copied first, because RemoveDescriptor() frees the original.
    FRemoved.push_back(std::make_unique<TWordDescriptor>(*FList->Descriptor(row)));
    FList->RemoveDescriptor(row);
    // The next entry moves up into the freed row and is selected. Removing row 4, the last of
    // five, leaves four rows, and min(4, 3) selects the new last one.
    FList->setCurrentRow(FList->count() == 0 ? -1 : std::min(row, FList->count() - 1));
    FModified = true;
    FContext.Status.ShowInfo("Выбранная статья удалена из списка закладок");
}

void TBookmarksPanel::UndoRemove() {
    if (!FContext.Ready() || FRemoved.empty()) return;
    std::unique_ptr<TWordDescriptor> bookmark = std::move(FRemoved.back());
    FRemoved.pop_back();
    // The place is looked up anew, since other entries may have come or gone after the removal.
    const int row = RowFor(bookmark->ListKey());
    FList->InsertDescriptor(std::move(bookmark), row);
    FList->setCurrentRow(row);
    FModified = true;
    FContext.Status.ShowInfo("Закладка возвращена в список");
}

void TBookmarksPanel::RemoveAll() {
    if (!FContext.Ready()) return;
    if (QuestionBox(&FParent, "Вы действительно хотите удалить все имеющиеся закладки?") !=
        kAnswerYes)
        return;
    // These entries are not copied to FRemoved, so UndoRemove() cannot bring them back.
    FList->ClearDescriptors();
    FModified = true;
    FContext.Status.ShowInfo("Список закладок очищен");
}

void TBookmarksPanel::OpenFile() {
    if (!FContext.Ready()) return;
    if (FModified && !Path().isEmpty()) {
        const int answer = QuestionBox(&FParent, "Текущий набор закладок был изменен. Сохранить?");
        if (answer == kAnswerCancel) return;
        // Must run before the preference changes below, since Save() writes to the file it names.
        // After a "no" the changes are gone once Load() empties the list.
        if (answer == kAnswerYes) Save();
    }
    const QString folder = FContext.Paths.UserFolder;
    QFileDialog dialog(&FParent);
    dialog.setObjectName("dlgBookmarkLoad");
    PrepareBookmarksDialog(dialog, folder,
                           QString::fromStdString(FContext.Preference.CommonBookmarksFileName));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString chosen = dialog.selectedFiles().first();
    const std::string name = BareFileName(chosen.toStdString());
    // The file is read from the user data folder: one chosen elsewhere is
    // copied there first, so that its bookmarks are what the list shows.
    const QString target = folder + "/" + QString::fromStdString(ChangeFileExt(name, ".bmr"));
    // Without this test a file chosen in the folder itself would be its own target, and would be
    // removed below before it could be copied.
    if (QFileInfo(chosen).absoluteFilePath() != QFileInfo(target).absoluteFilePath()) {
        if (QFileInfo(target).exists()) {
            const int answer = QuestionBox(&FParent, "В папке закладок уже есть файл " +
                                                         QFileInfo(target).fileName() +
                                                         ".\r\nЗаменить его выбранным файлом?");
            if (answer != kAnswerYes) return;
            // QFile::copy() does not overwrite an existing file, so the old one has to go first.
            QFile::remove(target);
        }
        if (!QFile::copy(chosen, target)) {
            FContext.Status.ShowError("Не могу скопировать файл закладок в папку " + folder);
            return;
        }
    }
    // Set only now, so that a cancelled dialog or a failed copy leaves the name and the list shown
    // unchanged. From here Path() gives the same file as `target`.
    FContext.Preference.CommonBookmarksFileName = name;
    Load();
}

void TBookmarksPanel::SaveAs() {
    if (!FContext.Ready()) return;
    QFileDialog dialog(&FParent);
    dialog.setObjectName("dlgBookmarkSave");
    PrepareBookmarksDialog(dialog, FContext.Paths.UserFolder,
                           QString::fromStdString(FContext.Preference.CommonBookmarksFileName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // Only the bare name is kept and Save() writes to Path(), so the file goes to the user data
    // folder whichever folder the dialog showed.
    FContext.Preference.CommonBookmarksFileName =
        BareFileName(dialog.selectedFiles().first().toStdString());
    Save();
}
