// The Greek table from the main window: the search line's word composed
// glyph by glyph, and the same for another program's request.

#include <QTextEdit>

#include "dictionary/ui/LookupPanel.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/UnitCharTable.h"
#include "dictionary/ui/UnitVorda.h"

void TFormVorda::ShowGreekTable() {
    if (!FContext.Ready()) return;
    TSearchLineEdit& line = FLookup->SearchLine();
    const int caret = line.textCursor().position();
    line.selectAll();
    FCharTable->ClearEdit();
    QTextEdit& edit = FCharTable->RichEdit();
    edit.textCursor().insertText(line.toPlainText(), edit.currentCharFormat());
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(std::min(caret, edit.document()->characterCount() - 1));
    edit.setTextCursor(cursor);
    FCharTable->DictionaryMode = true;
    if (FCharTable->exec() != QDialog::Accepted) return;
    FLookup->LookUpGreek(FCharTable->RichEdit().toPlainText(),
                         FCharTable->RichEdit().textCursor().position());
}

void TFormVorda::OnGreekTable() {
    // Another program may ask in any state; the lookup that follows the
    // table is what waits for the dictionary.
    if (FCharTable->isVisible()) return;
    FCharTable->ClearEdit();
    FCharTable->DictionaryMode = true;
    if (FCharTable->exec() != QDialog::Accepted) return;
    FLookup->LookUpGreek(FCharTable->RichEdit().toPlainText(), -1);
}
