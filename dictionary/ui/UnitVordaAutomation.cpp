// What other programs ask of the dictionary window, through its automation
// objects and outer messages: the synchronous lookup of the clipboard's
// word, the copy of the whole article, the save of the program's state and
// the question before closing while they still use it.

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTabWidget>
#include <QTextEdit>

#include "dictionary/ui/BookmarksPanel.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/LookupPanel.h"
#include "dictionary/ui/TvkControlBarManager.h"
#include "dictionary/ui/UnitVorda.h"

// Answers requests from other programs. A lookup can come as a message, which is queued through
// FOuterLookup and handled later, or as a direct call that returns a result code at once. The
// direct call reads the clipboard through the lookup panel, then either runs a search or goes to a
// headword. Errors are shown in the window and do not leave these methods as exceptions where a
// try block surrounds the work. State is gathered into FStore before that is saved.
void TFormVorda::OuterMessage(int message) {
    if (message == 4124) RequestOuterLookup(LF_ACTIVATE | LF_CLIPBOARD | LF_OPEN);
    if (message == 4125) PostDictMessage(WM_DICT_GREEKTABLE);
}

// The flags stay with FOuterLookup; the message carries just LF_OUTER. When Offer refuses, no
// message is posted.
void TFormVorda::RequestOuterLookup(int flags) {
    if (FOuterLookup.Offer(flags)) PostDictMessage(WM_DICT_LOOKUP, LF_OUTER);
}

// Returns -1 when the dictionary is not ready, the clipboard gives no Greek word or the work
// fails, 0 when nothing is found, 2 for a single or exact match and 1 otherwise. Bit 1 of `flags`
// asks for activation, bit 2 for a search.
int TFormVorda::LookUpClipboardWord(int flags) {
    if (!FContext.Ready()) return -1;
    // Remembered before the lookup can move the focus; null when no widget of the program has it.
    QWidget* focused = QApplication::focusWidget();
    const ArticleText key =
        FLookup->ReadSearchLine(LF_CLIPBOARD | ((flags & 1) ? LF_ACTIVATE : 0), false);
    // The first byte marks the script. The cast keeps a mark above 127 from comparing as a
    // negative char.
    if (key.empty() || static_cast<unsigned char>(key[0]) != mkGreek) return -1;
    TBusyGuard busy(FBusy);
    try {
        if (flags & 2) {
            QString failure;
            RunSearch(key, false, -1, QString(), failure);
            const int count = FSearchResults->count();
            if (!failure.isEmpty()) {
                ShowError(failure, kHelpSearchFailed);
                return -1;
            }
            // One hit gives 2, several give 1.
            return count == 0 ? 0 : count == 1 ? 2 : 1;
        }
        const int article = FDictionary.FindHeadword(key);
        if (article < 0) return 0;
        GotoArticle(article, 0, 0, std::string(), false, true, false);
        if (focused) focused->setFocus();
        // The headword found may differ from the word asked for. Both are normalized before
        // comparing, and the key first loses its script mark.
        return TMainDictionary::NormalizeKey(std::string_view(key).substr(1)) ==
                       TMainDictionary::NormalizeKey(FDictionary.HeadwordText(article))
                   ? 2
                   : 1;
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
        return -1;
    }
}

void TFormVorda::CopyWholeArticle() {
    // Cleared first, so that after a failed copy the caller does not find older contents there.
    QApplication::clipboard()->clear();
    try {
        CopyView(*FArticle, true, true);
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
    }
}

void TFormVorda::SaveState() {
    FBookmarks->SaveIfAutomatic();
    SaveWindowState();
    FControlBarManager->SaveLayout(FStore);
    // Comes last, since the layout has to be in FStore before it is written out.
    FStore.Save();
}

bool TFormVorda::MayCloseWithClients() {
    // AutomationClients may be unset and is tested before it is called. Without clients no
    // question is asked.
    if (!AutomationClients || AutomationClients() == 0) return true;
    return QMessageBox::warning(this, windowTitle(),
                                "Словарем пользуются другие программы. Если закрыть его сейчас, "
                                "в них могут произойти ошибки.\n\nЗакрыть словарь?",
                                QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}
