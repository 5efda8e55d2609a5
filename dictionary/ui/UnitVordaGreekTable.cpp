// The Greek table from the main window: the search line's word composed
// glyph by glyph, and the same for another program's request.

#include <QTextEdit>

#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/UnitCharTable.h"
#include "dictionary/ui/UnitVorda.h"

void TFormVorda::ShowGreekTable() {
    if (FBusy || !FLoaded) return;
    const int caret = FSearchLine->textCursor().position();
    FSearchLine->selectAll();
    FCharTable->ClearEdit();
    QTextEdit& edit = FCharTable->RichEdit();
    edit.textCursor().insertText(FSearchLine->toPlainText(), edit.currentCharFormat());
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(std::min(caret, edit.document()->characterCount() - 1));
    edit.setTextCursor(cursor);
    FCharTable->DictionaryMode = true;
    if (FCharTable->exec() != QDialog::Accepted) return;
    TakeGreekTableWord(FCharTable->RichEdit().textCursor().position());
}

void TFormVorda::OnGreekTable() {
    // Another program may ask in any state; the lookup that follows the
    // table is what waits for the dictionary.
    if (FCharTable->isVisible()) return;
    FCharTable->ClearEdit();
    FCharTable->DictionaryMode = true;
    if (FCharTable->exec() != QDialog::Accepted) return;
    TakeGreekTableWord(FCharTable->RichEdit().document()->characterCount() - 1);
}

void TFormVorda::TakeGreekTableWord(int caret) {
    const QString word = FCharTable->RichEdit().toPlainText();
    FSearchLine->setFocus();
    SetSearchMode(true, TSearchMode::Greek, true);
    FSearchLine->textCursor().insertText(word, FSearchLine->currentCharFormat());
    QTextCursor cursor = FSearchLine->textCursor();
    cursor.setPosition(std::clamp(caret, 0, FSearchLine->Length()));
    FSearchLine->setTextCursor(cursor);
    PostDictMessage(WM_DICT_LOOKUP, LF_WORDSPAGE);
}
