// The dictionary window's lists and articles: the sliding word list, the
// history, opening a list entry, showing an article with its hit markers,
// and the note under it.

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>

#include "dictionary/text/UnitVorda000Render.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/UnitVorda.h"
#include "platform/CodePage.h"
#include "richtext/RtfReader.h"
#include "richtext/qt/RichTextBridge.h"

namespace {

// Shows `text` rendered with `options` in `view`.
void ShowRendered(QTextEdit& view, std::string_view text, const TRenderOptions& options) {
    std::string rtf;
    RenderArticle(text, rtf, options);
    FillTextDocument(*view.document(), ReadRtf(rtf));
}

// `text` with a hit marker before the `length` bytes at `start` and one
// after them (at the end when they reach it); unchanged when `start` lies
// outside the text or nothing is marked.
ArticleText WithHitMarkers(ArticleText text, int start, int length) {
    if (length == 0 || start < 0 || static_cast<std::size_t>(start) >= text.size()) return text;
    const std::size_t end = static_cast<std::size_t>(start) + static_cast<std::size_t>(length);
    if (end >= text.size())
        text.push_back(static_cast<char>(mkMarker));
    else
        text.insert(end, 1, static_cast<char>(mkMarker));
    text.insert(static_cast<std::size_t>(start), 1, static_cast<char>(mkMarker));
    return text;
}

// Selects the text between the first two hit markers "¶" of `view`,
// removing both; with one marker the caret goes there.
void SelectBetweenMarkers(QTextEdit& view) {
    const QString marker(QChar(0xB6));
    QTextCursor first = view.document()->find(marker);
    if (first.isNull()) return;
    const int p = first.selectionStart();
    first.removeSelectedText();
    QTextCursor second = view.document()->find(marker, p);
    QTextCursor selection(view.document());
    selection.setPosition(p);
    if (!second.isNull()) {
        const int q = second.selectionStart();
        second.removeSelectedText();
        selection.setPosition(q, QTextCursor::KeepAnchor);
    }
    view.setTextCursor(selection);
    view.ensureCursorVisible();
}

}  // namespace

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

TRenderOptions TFormVorda::RenderOptions() const {
    TRenderOptions options = FPreference.RenderOptions();
    options.Words = &FDictionary.Words();
    return options;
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
        const TUserArticle* note =
            FDictionary.Articles()[static_cast<std::size_t>(article)].FirstNote;
        while (note && note->Owner()->Name() != noteFile) note = note->Next();
        if (note) {
            FCurrentNote = note;
            ArticleText text = note->Text();
            if (marked && length != 0 && start >= 0 &&
                static_cast<std::size_t>(start) < text.size()) {
                const std::size_t end = static_cast<std::size_t>(start) + length;
                if (end >= text.size())
                    text.push_back(static_cast<char>(mkMarker));
                else
                    text.insert(end, 1, static_cast<char>(mkMarker));
                text.insert(static_cast<std::size_t>(start), 1, static_cast<char>(mkMarker));
            }
            TRenderOptions options = FPreference.RenderOptions();
            options.Words = &FDictionary.Words();
            ShowRendered(*FNote, text, options);
            target = FNote;
        } else {
            select = false;
        }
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

void TFormVorda::OnShowNote() {
    const TUserArticle* note =
        FCurrentArticle >= 0 ? FDictionary.FirstNoteOf(FCurrentArticle) : nullptr;
    FCurrentNote = note;
    const QList<int> sizes = FSplitterNote->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (!note) {
        if (sizes.value(1) > 0) FNoteHeight = sizes.value(1);
        FNote->clear();
        FSplitterNote->setSizes({total, 0});
        return;
    }
    ShowRendered(*FNote, note->Text(), RenderOptions());
    FNoteHeader->setText("Notes: " + QString::fromStdString(CodePageToUtf8(TCodePage::Windows1251,
                                                                           note->Owner()->Name())));
    if (sizes.value(1) == 0)
        FSplitterNote->setSizes({std::max(0, total - FNoteHeight), FNoteHeight});
}

void TFormVorda::TabChanged(int index) {
    static const char* const kTexts[] = {"Список словарных статей",
                                         "История переходов по словарным статьям", "Закладки",
                                         "Результаты расширенного или полнотекстового поиска"};
    if (index >= 0 && index < 4) ShowInfo(kTexts[index]);
}
