// The dictionary window's commands: when each action is enabled, and the
// preferences and About dialogs.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "dictionary/ui/FormPreference.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/UnitAbout.h"
#include "dictionary/ui/UnitVorda.h"

void TFormVorda::UpdateActions() {
    const bool ready = FLoaded && !FBusy;
    const bool line = FSearchLine->Length() > 0;
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    const bool pasteable = clipboard && (clipboard->hasText() || clipboard->hasFormat("text/rtf") ||
                                         clipboard->hasFormat("application/rtf"));
    const std::pair<const char*, bool> rules[] = {
        {"actVordaPreference", ready},
        {"actVordaExit", !FBusy},
        {"actSearchExtended", ready && line},
        {"actSearchText", ready && line},
        {"actSearchTextContinue", ready && line && FTextSearchContinueAfter >= 0},
        {"actSearchGreek", ready},
        {"actSearchRussian", ready},
        {"actSearchSelectAll", ready && FCurrentArticle >= 0},
        {"actSearchPaste", ready && pasteable},
        {"actViewArticleEnum", ready},
        {"actHelpContent", !FBusy},
        {"actHelpAbout", !FBusy},
    };
    for (const auto& [name, enabled] : rules)
        if (QAction* action = Action(name)) action->setEnabled(enabled);
}

void TFormVorda::ShowPreferences(int page) {
    if (FBusy) return;
    try {
        TFormPreference dialog(this, FPreference, page, FPaths.ProgramFolder, FPaths.UserFolder);
        if (dialog.exec() != QDialog::Accepted) return;
        FPreference.Assign(dialog.Edited());
        ApplyListFont();
    } catch (const std::exception& e) {
        ShowInternalError(QString::fromStdString(e.what()));
    }
}

void TFormVorda::ShowAbout() {
    try {
        TDialogAbout dialog(this);
        dialog.exec();
    } catch (const std::exception& e) {
        ShowInternalError(QString::fromStdString(e.what()));
    }
}
