// The dictionary window's reports, which its status line shows; the error
// box; and the posting of the private messages that every part of the
// window sends.

#include <QAction>
#include <QCoreApplication>

#include "dictionary/ui/UnitDlgBox.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaStatusLine.h"

TTvkStatusBar& TFormVorda::StatusLine() const {
    return FStatus->Bar();
}

const TStatusMessage& TFormVorda::LastStatus() const {
    return FStatus->LastStatus();
}

TBeeper& TFormVorda::Beeper() {
    return FStatus->Beeper();
}

void TFormVorda::BeginBusy(const QString& text) {
    for (const auto& [name, action] : FActions) action->setEnabled(false);
    FStatus->ShowProgress(text);
}

void TFormVorda::ShowInfo(const QString& text, int helpContext) {
    FStatus->ShowInfo(text, helpContext);
}

void TFormVorda::ShowNotice(const QString& text) {
    FStatus->ShowNotice(text);
}

void TFormVorda::ShowError(const QString& text, int helpContext) {
    FStatus->ShowError(text, helpContext);
}

void TFormVorda::ShowInternalError(const QString& text) {
    FStatus->ShowInternalError(text);
}

void TFormVorda::ClearStatus() {
    FStatus->ClearStatus();
}

void TFormVorda::PostDictMessage(TDictMessage message, int wParam) {
    QCoreApplication::postEvent(this, new TDictEvent(message, wParam));
}

void TFormVorda::ErrorBox(const std::string& message) {
    ::ErrorBox(this, QString::fromStdString(message));
}
