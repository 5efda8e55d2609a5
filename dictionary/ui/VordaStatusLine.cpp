/*
 * Sends the reports through the private Show, which builds a status message, remembers it when its
 * kind is a recorded one, and hands it to the bar. The bar answers through two links set up in the
 * constructor: OnDraw, where the beep and the error colours are settled, and Clicked, which opens
 * help or clears the line. An empty hint bypasses Show and puts the remembered message back.
 */
#include "dictionary/ui/VordaStatusLine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include "dictionary/ui/TvkStatusBar.h"
#include "dictionary/ui/VordaHelp.h"

namespace {

// Milliseconds since the program started: the status line's clock.
std::uint32_t Tick() {
    // The timer starts at the first call to Tick and is then kept, so the differences between
    // readings are what count. The 32-bit value wraps after about 49.7 days.
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    // The clock starts at a second, so that the first error beeps.
    return static_cast<std::uint32_t>(clock.elapsed()) + TErrorBeepRule::kQuietMs;
}

}  // namespace

TVordaStatusLine::TVordaStatusLine(QWidget& parent, QString programFolder)
    : FBar(new TTvkStatusBar(&parent)), FProgramFolder(std::move(programFolder)) {
    QFont font("Arial");
    font.setPixelSize(13);
    FBar->setFont(font);
    FBar->SetImages(TTvkStatusBar::StandardImages());
    FBar->ImageHelpIndex = kHelpMarkerIcon;
    FBar->OnDraw = [this](int icon, const QString&) { Drawn(icon); };
    QObject::connect(FBar, &TTvkStatusBar::Clicked, FBar, [this] { HelpOrClear(); });
}

TVordaStatusLine::~TVordaStatusLine() {
    // The bar outlives this object by a moment, as a child of the window.
    FBar->OnDraw = nullptr;
    // The Clicked lambda captures this object but has the bar as its context, so Qt would keep it
    // connected until the bar is gone. The bar must therefore still exist here: this object has to
    // be destroyed before the parent window deletes its children.
    FBar->disconnect();
}

// Refers to the bar itself, which must outlive the hold. Releasing in the destructor keeps the
// pair balanced on an early return or an exception too.
TVordaStatusLine::TPaintHold::TPaintHold(TVordaStatusLine& line) : FBar(*line.FBar) {
    FBar.HoldPainting();
}

TVordaStatusLine::TPaintHold::~TPaintHold() {
    FBar.ReleasePainting();
}

void TVordaStatusLine::Show(TStatusKind kind, const QString& text, int helpContext) {
    const TStatusMessage message = MakeStatus(kind, text.toStdString(), helpContext);
    const QString shown = QString::fromStdString(message.Text);
    // Kinds that are not recorded leave the remembered report alone, which is what lets ShowHint
    // restore it afterwards.
    if (IsRecordedStatus(kind)) {
        FLastStatus = message;
        FLastStatusText = shown;
    }
    FBar->ShowMessage(message.Icon, shown, message.HelpContext);
}

void TVordaStatusLine::ShowInfo(const QString& text, int helpContext) {
    Show(TStatusKind::Info, text, helpContext);
}

void TVordaStatusLine::ShowNotice(const QString& text) {
    Show(TStatusKind::Notice, text);
}

void TVordaStatusLine::ShowError(const QString& text, int helpContext) {
    Show(TStatusKind::Error, text, helpContext);
}

void TVordaStatusLine::ShowInternalError(const QString& text) {
    Show(TStatusKind::InternalError, text);
}

void TVordaStatusLine::ShowProgress(const QString& text) {
    Show(TStatusKind::Progress, text);
    // Key presses and clicks stay queued, but posted events and timers still run here, so a caller
    // must be ready for other window code to run before ShowProgress returns.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TVordaStatusLine::ClearProgress() {
    Show(TStatusKind::Progress, QString());
}

void TVordaStatusLine::ClearStatus() {
    Show(TStatusKind::Clear, QString());
}

void TVordaStatusLine::ShowHint(const QString& text) {
    if (!text.isEmpty())
        Show(TStatusKind::Hint, text);
    else
        FBar->ShowMessage(FLastStatus.Icon, FLastStatusText, FLastStatus.HelpContext);
}

void TVordaStatusLine::Drawn(int icon) {
    // The rule is told of every icon drawn, not only the error icon. A Clock set from outside
    // replaces Tick.
    if (FBeepRule.Changed(icon, Clock ? Clock() : Tick())) {
        // The desktop's error sound, when asked for, is its beep here too.
        FBeeper.Beep();
    }
    FBar->ShowErrorColours(icon == kErrorIcon, FBar->window()->palette());
}

void TVordaStatusLine::HelpOrClear() {
    // A context of 0, the default of the Show methods, makes the click clear the line.
    if (FBar->HelpContext() > 0)
        OpenHelpContext(FBar->HelpContext());
    else
        ClearStatus();
}

void TVordaStatusLine::OpenHelpContext(int context) {
    if (!OpenHelp(FProgramFolder, context))
        ShowError("Не могу открыть справку: " + FProgramFolder + "/Help/Vorda.html");
}
