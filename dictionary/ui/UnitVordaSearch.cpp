// The dictionary window's searches: the full text with its continuation,
// and the extended search through the outside morphological driver. Both
// run inside the modal progress dialog and fill the search results list.

#include <QTabWidget>

#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/UnitDlgTextSearch.h"
#include "dictionary/ui/UnitVorda.h"

namespace {

// Moves the results into the list.
void FillResults(TDescriptorListBox& list, const TWordList& results) {
    list.setUpdatesEnabled(false);
    for (int i = 0; i < results.Count(); ++i)
        list.InsertDescriptor(std::make_unique<TWordDescriptor>(*results[i].Descriptor));
    list.setUpdatesEnabled(true);
}

}  // namespace

void TFormVorda::OnTextSearch(int flags) {
    if (FBusy || !FLoaded) return;
    const ArticleText key = ReadSearchLine(flags, true);
    if (key.empty()) return;
    TDescriptorListBox& list = *FLists[3];
    QString failure;
    try {
        FPages->setCurrentIndex(3);
        ShowProgress("Полнотекстовый поиск");
        list.ClearDescriptors();
        TWordList results;
        const int continueAfter = (flags & LF_CONTINUE) ? FTextSearchContinueAfter : -1;
        TDlgTextSearch dialog(this, FDictionary, key, results, true, continueAfter);
        dialog.exec();
        failure = dialog.ErrorText();
        FTextSearchContinueAfter = failure.isEmpty() ? dialog.Outcome().LastFound : -1;
        FillResults(list, results);
        if (list.count() > 0) {
            list.setCurrentRow(0);
            OpenListItem(list);
            ShowInfo(QString("Найдено слов: %1").arg(list.count()));
        } else {
            ShowNotice("Указанное слово не найдено");
        }
    } catch (const std::exception& e) {
        ShowInternalError(QString::fromStdString(e.what()));
        return;
    }
    if (!failure.isEmpty()) ShowError(failure, kHelpSearchFailed);
}

void TFormVorda::OnExtSearch() {
    if (FBusy || !FLoaded) return;
    const ArticleText key = ReadSearchLine(0, true);
    if (key.empty() || static_cast<unsigned char>(key[0]) != mkGreek) return;
    TDescriptorListBox& list = *FLists[3];
    QString failure;
    FBusy = true;
    try {
        ShowStatus(TStatusKind::Progress, QString());
        FPages->setCurrentIndex(3);
        ShowProgress("Расширенный поиск");
        list.ClearDescriptors();
        TWordList results;
        TDlgTextSearch dialog(this, FDictionary, key, results, false, -1);
        dialog.exec();
        failure = dialog.ErrorText();
        FillResults(list, results);
        FBusy = false;
        if (list.count() > 0) {
            list.setCurrentRow(0);
            OpenListItem(list);
            ShowInfo(QString("Найдено предположительных форм: %1").arg(list.count()));
        } else {
            ShowNotice("Для этого слова не удалось сформировать основную форму");
        }
    } catch (const std::exception& e) {
        FBusy = false;
        ShowInternalError(QString::fromStdString(e.what()));
        return;
    }
    if (!failure.isEmpty()) ShowError(failure, kHelpSearchFailed);
}
