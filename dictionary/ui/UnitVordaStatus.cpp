// The dictionary window's status line: the kinds of report, the beep and
// colours of errors, and the click that opens help; the error box, and the
// posting of the private messages that every part of the window sends.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include "dictionary/ui/TvkStatusBar.h"
#include "dictionary/ui/UnitDlgBox.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaHelp.h"

namespace {

// Milliseconds since the program started: the status line's clock.
std::uint32_t Tick() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    // The clock starts at a second, so that the first error beeps.
    return static_cast<std::uint32_t>(clock.elapsed()) + TErrorBeepRule::kQuietMs;
}

}  // namespace

void TFormVorda::ShowStatus(TStatusKind kind, const QString& text, int helpContext) {
    const TStatusMessage message = MakeStatus(kind, text.toStdString(), helpContext);
    const QString shown = QString::fromStdString(message.Text);
    if (IsRecordedStatus(kind)) {
        FLastStatus = message;
        FLastStatusText = shown;
    }
    FStatusBar->ShowMessage(message.Icon, shown, message.HelpContext);
}

void TFormVorda::BeginBusy(const QString& text) {
    for (const auto& [name, action] : FActions) action->setEnabled(false);
    ShowProgress(text);
}

void TFormVorda::ShowInfo(const QString& text, int helpContext) {
    ShowStatus(TStatusKind::Info, text, helpContext);
}

void TFormVorda::ShowNotice(const QString& text) {
    ShowStatus(TStatusKind::Notice, text);
}

void TFormVorda::ShowError(const QString& text, int helpContext) {
    ShowStatus(TStatusKind::Error, text, helpContext);
}

void TFormVorda::ShowInternalError(const QString& text) {
    ShowStatus(TStatusKind::InternalError, text);
}

void TFormVorda::ShowProgress(const QString& text) {
    ShowStatus(TStatusKind::Progress, text);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormVorda::ClearStatus() {
    ShowStatus(TStatusKind::Clear, QString());
}

void TFormVorda::StatusDrawn(int icon) {
    if (FBeepRule.Changed(icon, StatusClock ? StatusClock() : Tick())) {
        // The desktop's error sound, when asked for, is its beep here too.
        FBeeper.Beep();
    }
    FStatusBar->ShowErrorColours(icon == kErrorIcon, palette());
}

void TFormVorda::StatusClicked() {
    if (FStatusBar->HelpContext() > 0)
        OpenHelpContext(FStatusBar->HelpContext());
    else
        ClearStatus();
}

void TFormVorda::OpenHelpContext(int context) {
    if (!OpenHelp(FPaths.ProgramFolder, context))
        ShowError("Не могу открыть справку: " + FPaths.ProgramFolder + "/Help/Vorda.html");
}

void TFormVorda::PostDictMessage(TDictMessage message, int wParam) {
    QCoreApplication::postEvent(this, new TDictEvent(message, wParam));
}

void TFormVorda::ErrorBox(const std::string& message) {
    ::ErrorBox(this, QString::fromStdString(message));
}
