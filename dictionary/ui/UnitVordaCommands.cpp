// The dictionary window's commands: the actions by name, when each is
// enabled, and the preferences and About dialogs.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTabWidget>
#include <QTextEdit>

#include "dictionary/ui/BookmarksPanel.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/FormPreference.h"
#include "dictionary/ui/LookupPanel.h"
#include "dictionary/ui/NoteArea.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/UnitAbout.h"
#include "dictionary/ui/UnitVorda.h"

// Decides when the window's actions are enabled, runs the preferences and About dialogs, and finds
// actions by name. UpdateActions gathers the state of the context, the busy flag, the panels and
// the clipboard into a few conditions, then applies a table of rules through Action. It is
// connected to clipboard, focus, tab and selection signals, so it runs often and has to stay
// quick. Accepted preferences are copied into the window's own and then applied to the lists and
// the search line.
void TFormVorda::UpdateActions() {
    const bool ready = FContext.Ready();
    const bool idle = !FBusy.IsSet();
    const TSearchLineEdit& searchLine = FLookup->SearchLine();
    const bool line = searchLine.Length() > 0;
    // Article 0 is a valid one; a negative index means that none is open.
    const bool article = FCurrentArticle >= 0;
    // The clipboard may give no data object at all, so the pointer is tested before its formats.
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    const bool pasteable = clipboard && (clipboard->hasText() || clipboard->hasFormat("text/rtf") ||
                                         clipboard->hasFormat("application/rtf"));
    // The history step counts back from 0, the newest entry. With 3 entries, Back is possible at
    // steps 0 and 1 but not at 2, and Forward needs a step above 0.
    const std::pair<const char*, bool> rules[] = {
        {"actVordaPreference", ready},
        {"actVordaWord", ready && FWordProcessor && FWordProcessor->Running()},
        {"actVordaExit", idle},
        {"actSearchExtended", ready && line},
        {"actSearchText", ready && line},
        {"actSearchTextContinue", ready && line && FTextSearchContinueAfter >= 0},
        {"actSearchGreek", ready},
        {"actHistoryBack", ready && FHistoryStep + 1 < FLookup->History().Count()},
        {"actHistoryForward", ready && FHistoryStep > 0},
        {"actSearchRussian", ready},
        {"actSearchSelectAll", ready && article},
        {"actSearchCopy", ready && article && FArticle->textCursor().hasSelection()},
        {"actSearchPaste", ready && pasteable},
        {"actBookmarkAdd", ready && article},
        {"actBookmarkRemove", ready && FBookmarks->CanRemove()},
        {"actBookmarkRemoveAll", ready},
        {"actBookmarkUndo", ready && FBookmarks->CanUndoRemove()},
        {"actBookmarkLoad", ready},
        {"actBookmarkSave", ready},
        {"actNoteAdd", ready && !FPreference.CurrentNoteFile.empty() && article},
        {"actNoteEdit", FNotes->CanEdit()},
        {"actNoteCopy", ready && FNotes->View().textCursor().hasSelection()},
        {"actViewArticleEnum", ready},
        {"actViewCharTable",
         ready && searchLine.hasFocus() && searchLine.DefaultFace() == "Vorda000"},
        {"actDictionaryAdd", idle},
        {"actHelpContent", idle},
        {"actHelpAbout", idle},
        {"actHelpVorda", true},
        {"actHelpReadme", true},
        {"actHelpWhatsnew", true},
        {"actHelpLetterport", true},
        {"actHelpExtend", true},
        {"actHelpTroubleshooting", true},
    };
    // A name without an action is passed over, so a rule may exist before its action does.
    for (const auto& [name, enabled] : rules)
        if (QAction* action = Action(name)) action->setEnabled(enabled);
}

void TFormVorda::ShowPreferences(int page) {
    if (FBusy.IsSet()) return;
    try {
        TFormPreference dialog(this, FPreference, page, FPaths.ProgramFolder, FPaths.UserFolder);
        // Cancelling leaves here, before the edited values reach FPreference.
        if (dialog.exec() != QDialog::Accepted) return;
        FPreference.Assign(dialog.Edited());
        ApplyListFont();
        FLookup->SearchLine().SetBetaCodeInput(FPreference.CommonBetaCodeInput);
    } catch (const std::exception& e) {
        // Qt does not support exceptions passing through its event loop, so a failure ends in a
        // message here.
        ShowInternalError(QString::fromStdString(e.what()));
    }
}

// Does not test the busy flag itself; the rule for actHelpAbout disables the action while an
// operation runs.
void TFormVorda::ShowAbout() {
    try {
        TDialogAbout dialog(this);
        dialog.exec();
    } catch (const std::exception& e) {
        ShowInternalError(QString::fromStdString(e.what()));
    }
}

// Gives null for an unknown name, which the caller must test.
QAction* TFormVorda::Action(const char* name) const {
    // Looked up on every keystroke: no string is made for the name.
    const auto found = FActions.find(std::string_view(name));
    return found == FActions.end() ? nullptr : found->second;
}
