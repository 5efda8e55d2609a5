// The dictionary window's searches: the lookup after each keystroke (which
// turns to the extended search for a word without a headword of its own),
// the full text with its continuation, and the extended search through the
// outside morphological driver. The last two run inside the modal progress
// dialog and fill the search results list.

#include <QApplication>
#include <QTabWidget>

#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/LookupPanel.h"
#include "dictionary/ui/UnitDlgTextSearch.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaStatusLine.h"

namespace {

// Moves the results into the list.
void FillResults(TDescriptorListBox& list, const TWordList& results) {
    list.setUpdatesEnabled(false);
    for (int i = 0; i < results.Count(); ++i)
        list.InsertDescriptor(std::make_unique<TWordDescriptor>(*results[i].Descriptor));
    list.setUpdatesEnabled(true);
}

}  // namespace

void TFormVorda::OnLookup(int flags) {
    if (!FContext.Ready()) return;
    const TVordaStatusLine::TPaintHold hold(*FStatus);
    if (flags & LF_WORDSPAGE) {
        FPages->setCurrentIndex(kListWords);
        ShowInfo("Ввод слова или фразы для поиска");
    }
    QWidget* focused = QApplication::focusWidget();
    const ArticleText key = FLookup->ReadSearchLine(flags, false);
    if (key.empty()) return;
    if (static_cast<unsigned char>(key[0]) == mkRussian) {
        // Russian words have no headwords to go to: Enter looks for them in
        // the text, as Ctrl+F does.
        if ((flags & LF_OPEN) && !(flags & LF_CLIPBOARD)) PostDictMessage(WM_DICT_TEXTSEARCH, 0);
        return;
    }
    if (static_cast<unsigned char>(key[0]) != mkGreek) return;
    TBusyGuard busy(FBusy);
    FStatus->ClearProgress();
    const TNearest found = FDictionary.FindHeadwordNearest(key);
    if (found.Article < 0) return;
    const bool open = (flags & LF_OPEN) != 0;
    // An inflected form has no headword of its own: the nearest one is some
    // other word, so the forms of words are asked first.
    const bool nearestOnly = open && !found.Exact;
    if (nearestOnly && FPreference.CommonAutoExtendedSearch && RunExtendedSearch(key, false))
        return;
    GotoArticle(found.Article, 0, 0, std::string(), false, open, false);
    if (open) FPages->setCurrentIndex(kListWords);
    if (focused) focused->setFocus();
    if (nearestOnly)
        ShowNotice(
            "Такого заголовка в словаре нет, открыта ближайшая статья. "
            "F5 — поиск по формам слова");
    else
        ClearStatus();
}

TSearchOutcome TFormVorda::RunSearch(const ArticleText& key, bool fullText, int continueAfter,
                                     const QString& progress, QString& failure) {
    TDescriptorListBox& list = *FSearchResults;
    FPages->setCurrentIndex(kListSearch);
    if (!progress.isEmpty()) FStatus->ShowProgress(progress);
    list.ClearDescriptors();
    TWordList results;
    TDlgTextSearch dialog(this, FDictionary, key, results, fullText, continueAfter);
    dialog.exec();
    failure = dialog.ErrorText();
    FillResults(list, results);
    if (list.count() > 0) {
        list.setCurrentRow(0);
        OpenListItem(list);
    }
    return dialog.Outcome();
}

void TFormVorda::ShowSearchCount(const QString& found, const QString& none) {
    const int count = FSearchResults->count();
    if (count > 0)
        ShowInfo(found + QString::number(count));
    else
        ShowNotice(none);
}

void TFormVorda::OnTextSearch(int flags) {
    if (!FContext.Ready()) return;
    const ArticleText key = FLookup->ReadSearchLine(flags, true);
    if (key.empty()) return;
    QString failure;
    {
        // Busy while the dialog searches: its progress lets other programs'
        // calls and messages in, and they must find the window at work, not
        // start a search inside this one (which would also forget its Cancel).
        TBusyGuard busy(FBusy);
        try {
            const int continueAfter = (flags & LF_CONTINUE) ? FTextSearchContinueAfter : -1;
            const TSearchOutcome outcome =
                RunSearch(key, true, continueAfter, "Полнотекстовый поиск", failure);
            ShowSearchCount("Найдено слов: ", "Указанное слово не найдено");
            FTextSearchContinueAfter = failure.isEmpty() ? outcome.LastFound : -1;
        } catch (const std::exception& e) {
            ShowInternalError(QString::fromStdString(e.what()));
            return;
        }
    }
    if (!failure.isEmpty()) ShowError(failure, kHelpSearchFailed);
}

void TFormVorda::OnExtSearch() {
    if (!FContext.Ready()) return;
    const ArticleText key = FLookup->ReadSearchLine(0, true);
    if (key.empty() || static_cast<unsigned char>(key[0]) != mkGreek) return;
    RunExtendedSearch(key, true);
}

bool TFormVorda::RunExtendedSearch(const ArticleText& key, bool reportEmpty) {
    QString failure;
    int found = 0;
    {
        TBusyGuard busy(FBusy);
        FStatus->ClearProgress();
        try {
            RunSearch(key, false, -1, "Расширенный поиск", failure);
            found = FSearchResults->count();
            if (found > 0 || reportEmpty)
                ShowSearchCount("Найдено предположительных форм: ",
                                "Для этого слова не удалось сформировать основную форму");
        } catch (const std::exception& e) {
            ShowInternalError(QString::fromStdString(e.what()));
            return true;
        }
    }
    if (!failure.isEmpty() && reportEmpty) ShowError(failure, kHelpSearchFailed);
    return found > 0;
}
