// The dictionary window's lists and articles: the sliding word list, the
// history, opening a list entry, showing an article with its hit markers,
// the note under it, and the lists' font.

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>

#include "dictionary/text/UnitVorda000Render.h"
#include "dictionary/ui/ArticleViewText.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/UnitVorda.h"
#include "platform/CodePage.h"
#include "richtext/RtfReader.h"
#include "richtext/qt/RichTextBridge.h"

void TFormVorda::FillWordList(int article) {
    if (!FLoaded) return;
    TDescriptorListBox& list = *FLists[0];
    FWordBlock =
        WordBlockAround(article, FPreference.ListWordsMaxCount, FDictionary.ArticleCount());
    FWordListCentre = -1;
    list.setUpdatesEnabled(false);
    list.ClearDescriptors();
    for (int a = FWordBlock.First; a <= FWordBlock.Last; ++a)
        list.InsertDescriptor(std::make_unique<TWordDescriptor>(a, FDictionary.HeadwordText(a)));
    list.setCurrentRow(FWordBlock.Selected);
    const int rowHeight = std::max(1, list.ItemHeight());
    const int top = WordBlockTopRow(FWordBlock.Selected, list.viewport()->height() / rowHeight);
    list.verticalScrollBar()->setValue(top);
    if (QListWidgetItem* item = list.item(top))
        list.scrollToItem(item, QAbstractItemView::PositionAtTop);
    list.setUpdatesEnabled(true);
    FWordListCentre = article;
}

void TFormVorda::WordListRowChanged(int row) {
    if (FWordListCentre < 0 || row < 0) return;  // being filled
    const int target = WordBlockSlideTarget(FWordBlock, row, FDictionary.ArticleCount());
    if (target >= 0) PostDictMessage(WM_DICT_FILLWORDS, target);
}

void TFormVorda::OnFillWords(int article) {
    if (FBusy || !FLoaded) return;
    FillWordList(article);
}

void TFormVorda::ShowArticle(int article, int markStart, int markLength) {
    if (!FLoaded) return;
    FCurrentArticle = article;
    FCurrentNote = nullptr;
    ShowRendered(*FArticle,
                 WithHitMarkers(FDictionary.GetArticleText(article), markStart, markLength),
                 RenderOptions());
    OnShowNote();
}

void TFormVorda::GotoArticle(int article, int start, int length, const std::string& noteFile,
                             bool inNote, bool open, bool marked) {
    if (!FLoaded || FDictionary.ArticleCount() == 0) return;
    article = std::clamp(article, 0, FDictionary.LastArticle());
    if (article != FWordListCentre) FillWordList(article);
    if (!open) return;
    FCurrentArticle = article;
    AddToHistory(article);
    setUpdatesEnabled(false);
    QTextEdit* target = FArticle;
    bool select = true;
    if (inNote) {
        ShowArticle(article, 0, 0);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (FindNoteByFile(noteFile, marked ? start : 0, marked ? length : 0))
            target = FNote;
        else
            select = false;
    } else {
        ShowArticle(article, marked ? start : 0, marked ? length : 0);
    }
    target->setFocus();
    if (select) {
        if (marked) {
            SelectBetweenMarkers(*target);
        } else {
            QTextCursor cursor(target->document());
            const int end = target->document()->characterCount() - 1;
            cursor.setPosition(std::clamp(start, 0, end));
            cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
            target->setTextCursor(cursor);
        }
    }
    setUpdatesEnabled(true);
}

void TFormVorda::AddToHistory(int article) {
    if (!FLoaded) return;
    FHistory.Add(article, FDictionary.HeadwordText(article), FPreference.ListGotoMaxCount);
    TDescriptorListBox& list = *FLists[1];
    list.ClearDescriptors();
    for (const auto& entry : FHistory.Entries())
        list.InsertDescriptor(std::make_unique<TWordDescriptor>(entry.Article, entry.Headword));
    list.setCurrentRow(0);
}

void TFormVorda::OpenListItem(TDescriptorListBox& list) {
    if (!FLoaded) return;
    const TWordDescriptor* d = list.SelectedDescriptor();
    if (!d) return;
    const TWordDescriptor item = *d;  // the lists may be refilled on the way
    GotoArticle(item.Index, item.SelStart, item.SelLength, item.NoteFile, item.InNote, true,
                item.HitSelection);
    list.setFocus();
}

void TFormVorda::OnOpenItem(int tag) {
    if (tag < 0 || tag > 3) return;
    OpenListItem(*FLists[tag]);
}

void TFormVorda::TabChanged(int index) {
    static const char* const kTexts[] = {"Список словарных статей",
                                         "История переходов по словарным статьям", "Закладки",
                                         "Результаты расширенного или полнотекстового поиска"};
    if (index >= 0 && index < 4) ShowInfo(kTexts[index]);
}

void TFormVorda::ApplyListFont() {
    for (TDescriptorListBox* list : FLists)
        list->ApplyFont(FPreference.ListFontSize, FPreference.ListFontBold);
    if (FCurrentArticle >= 0) ShowArticle(FCurrentArticle, 0, 0);
}
