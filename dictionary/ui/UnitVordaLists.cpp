// The dictionary window's lists: stepping through the history, opening a
// list entry, going to an article with its hit selected, the
// article view with the note area under it, and the lists' font.

#include <QApplication>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>

#include "dictionary/ui/ArticleViewText.h"
#include "dictionary/ui/BookmarksPanel.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/LookupPanel.h"
#include "dictionary/ui/NoteArea.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaStatusLine.h"

// Takes the dictionary window from one article to another and keeps its lists in step. A list
// entry goes from OpenListItem to GotoArticle, which refills the word list, records the visit and
// has ShowArticle draw the text and the note under it. History steps go straight to ShowArticle,
// so they leave the history as it is. The methods share FCurrentArticle, the article on show, and
// FHistoryStep, the place in the history. Showing an article needs a loaded dictionary, and
// without one the calls return quietly.
int TFormVorda::WordListCentre() const {
    return FLookup->WordListCentre();
}

const TUserArticle* TFormVorda::CurrentNote() const {
    return FNotes->Current();
}

int TFormVorda::NoteHeight() const {
    return FNotes->Height();
}

bool TFormVorda::PasteSearchWord(bool keepSpaces, const QMimeData* source) {
    return FLookup->PasteSearchWord(keepSpaces, source);
}

TDescriptorListBox* TFormVorda::ListOf(int tag) const {
    switch (tag) {
        case kListWords:
            return &FLookup->WordList();
        case kListGoto:
            return &FLookup->HistoryList();
        case kListBookmarks:
            return &FBookmarks->List();
        case kListSearch:
            return FSearchResults;
        default:
            return nullptr;
    }
}

// FHistoryStep is an index into the history entries, and a step that would leave them is ignored.
// With three entries, stepping +1 from 2 gives 3 and nothing happens; from 0 it gives 1 and that
// entry is shown.
void TFormVorda::StepThroughHistory(int step) {
    if (!FContext.Ready()) return;
    const auto& entries = FLookup->History().Entries();
    const int target = FHistoryStep + step;
    if (target < 0 || target >= static_cast<int>(entries.size())) return;
    FHistoryStep = target;
    const int article = entries[static_cast<std::size_t>(target)].Article;
    // The history keeps its order: stepping through it is no new visit.
    if (article != FLookup->WordListCentre()) FLookup->FillWordList(article);
    // GotoArticle would not do here: it records a visit and sets FHistoryStep back to 0, so a
    // second step could not get further than the first.
    ShowArticle(article, 0, 0);
    FLookup->HistoryList().setCurrentRow(target);
    UpdateActions();
}

void TFormVorda::OnGotoWords() {
    FPages->setCurrentIndex(kListWords);
    FLookup->WordList().setFocus();
    ShowInfo("Список словарных статей");
}

void TFormVorda::OnFillWords(int article) {
    if (!FContext.Ready()) return;
    FLookup->FillWordList(article);
}

void TFormVorda::ShowArticle(int article, int markStart, int markLength) {
    if (!FContext.Loaded) return;
    FCurrentArticle = article;
    FNotes->Forget();
    ShowWithHit(*FArticle, FDictionary.GetArticleText(article), markStart, markLength,
                FContext.RenderOptions());
    FNotes->ShowFirstNote(article);
}

// With open false the call just centres the word list on the article; the view, the history and
// the focus stay as they are. With marked true, start and length are passed on to be marked in the
// text itself; otherwise they are positions in the finished document.
void TFormVorda::GotoArticle(int article, int start, int length, const std::string& noteFile,
                             bool inNote, bool open, bool marked) {
    // An empty dictionary has to be turned away before the clamp, which needs an upper bound that
    // is not below 0.
    if (!FContext.Loaded || FDictionary.ArticleCount() == 0) return;
    article = std::clamp(article, 0, FDictionary.LastArticle());
    if (article != FLookup->WordListCentre()) FLookup->FillWordList(article);
    if (!open) return;
    FCurrentArticle = article;
    FLookup->AddToHistory(article);
    FHistoryStep = 0;
    // The article, the note area and the selection appear in one step.
    struct TUpdatesSuspended {
        QWidget& Window;
        // Being an object, this turns painting on again on every way out, including the early
        // return below and an exception.
        explicit TUpdatesSuspended(QWidget& window) : Window(window) {
            Window.setUpdatesEnabled(false);
        }
        ~TUpdatesSuspended() { Window.setUpdatesEnabled(true); }
    } suspended(*this);
    QTextEdit* target = FArticle;
    bool select = true;
    if (inNote) {
        ShowArticle(article, 0, 0);
        // Pending events are handled before the note is looked for. Key presses and clicks stay
        // queued, so the user cannot move to another article halfway through.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // If the article has no note from that file, the article stays on show without a
        // selection, because start and length were meant for the note's text.
        if (FNotes->ShowNoteOfFile(article, noteFile, marked ? start : 0, marked ? length : 0))
            target = &FNotes->View();
        else
            select = false;
    } else {
        ShowArticle(article, marked ? start : 0, marked ? length : 0);
    }
    target->setFocus();
    if (!select) return;
    if (marked) {
        SelectBetweenMarkers(*target);
    } else {
        QTextCursor cursor(target->document());
        // characterCount includes the closing paragraph mark, so the last caret position is one
        // less. With ten letters the count is 11 and end is 10; a start of 8 and a length of 5
        // then select 8 to 10.
        const int end = target->document()->characterCount() - 1;
        cursor.setPosition(std::clamp(start, 0, end));
        cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
        target->setTextCursor(cursor);
    }
}

void TFormVorda::OpenListItem(TDescriptorListBox& list) {
    if (!FContext.Loaded) return;
    const TWordDescriptor* d = list.SelectedDescriptor();
    if (!d) return;
    const TWordDescriptor item = *d;  // the lists may be refilled on the way
    GotoArticle(item.Index, item.SelStart, item.SelLength, item.NoteFile, item.InNote, true,
                item.HitSelection);
    // GotoArticle gave the focus to the text. Handing it back lets the user go on through the list
    // with the keyboard.
    list.setFocus();
}

void TFormVorda::OnOpenItem(int tag) {
    if (TDescriptorListBox* list = ListOf(tag)) OpenListItem(*list);
}

void TFormVorda::TabChanged(int index) {
    static const char* const kTexts[] = {"Список словарных статей",
                                         "История переходов по словарным статьям", "Закладки",
                                         "Результаты расширенного или полнотекстового поиска"};
    // The texts stand in the order of the list tags and are read by page index, so a new page
    // needs its text at the same place. The check also drops the -1 a tab widget reports when it
    // has no page.
    if (index >= kListWords && index <= kListSearch) ShowInfo(kTexts[index]);
}

void TFormVorda::ApplyListFont() {
    // The result of ListOf is used without a null check, so each tag from kListWords to
    // kListSearch must have its case there.
    for (int tag = kListWords; tag <= kListSearch; ++tag)
        ListOf(tag)->ApplyFont(FPreference.ListFontSize, FPreference.ListFontBold);
    if (FCurrentArticle >= 0) ShowArticle(FCurrentArticle, 0, 0);
}
