#pragma once
// The lookup: the search line in its two modes, read into a search key
// (Greek as the dictionary's font codes, Unicode text, or a foreign Greek
// font through the converter library), the word taken from the clipboard,
// the word list that slides along the dictionary around the nearest
// headword, and the history of visited articles.

#include <QObject>

#include "dictionary/text/UnitVorda000Converter.h"
#include "dictionary/ui/VordaContext.h"
#include "dictionary/ui/rules/SearchLineRules.h"
#include "dictionary/ui/rules/VisitHistory.h"
#include "dictionary/ui/rules/WordListBlock.h"

class QMimeData;
class QTextEdit;
class QWidget;
class TDescriptorListBox;
class TSearchLineEdit;

class TLookupPanel : public QObject {
    Q_OBJECT
public:
    // The search line, the two lists and the hidden scratch box are
    // children of `parent`.
    TLookupPanel(TVordaContext& context, QWidget& parent);

    TSearchLineEdit& SearchLine() const { return *FLine; }
    TDescriptorListBox& WordList() const { return *FWords; }
    TDescriptorListBox& HistoryList() const { return *FHistoryList; }
    // The article the word list was last filled around; -1 while it fills.
    int WordListCentre() const { return FWordListCentre; }

    void SetSearchMode(bool clear, TSearchMode mode, bool switchLayout);
    // The search line as a search key; empty when busy, not loaded, blank
    // or unreadable (the failure is then in the status line, the offending
    // character selected). `flags` (TLookupFlag): LF_ACTIVATE brings the
    // window forward first, LF_CLIPBOARD takes the clipboard's word first.
    ArticleText ReadSearchLine(int flags, bool keepSpaces);
    // Replaces the search line with the first word of `source` (the
    // clipboard when null), reading the clipboard only up to the word's end;
    // false when not loaded or on a failure.
    bool PasteSearchWord(bool keepSpaces, const QMimeData* source = nullptr);
    // Puts `glyphs` (Vorda000 codes) into the line in Greek mode, the caret
    // at `caret`, and asks for their lookup.
    void LookUpGreek(const QString& glyphs, int caret);

    // Fills the word list with the block around `article` and selects it.
    void FillWordList(int article);
    // Puts `article` at the top of the history.
    void AddToHistory(int article);
    const TVisitHistory& History() const { return FHistory; }
    // Empties the line, the word list and the history: another dictionary
    // is coming, whose articles these are not.
    void Clear();

signals:
    // The reader entered the search line: the word list is what it drives.
    void WordsPageWanted();

private:
    void TakeFocusIn();
    void ShowFailure(const QString& message, int position);
    void WordListRowChanged(int row);

    TVordaContext& FContext;
    TDllImportFont FConverter;
    TSearchLineEdit* FLine;
    QTextEdit* FScratch;  // hidden: its font is the widgets' own
    TDescriptorListBox* FWords;
    TDescriptorListBox* FHistoryList;
    TVisitHistory FHistory;
    TWordBlock FWordBlock;
    int FWordListCentre = -1;
};
