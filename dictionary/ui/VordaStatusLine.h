#pragma once
// The dictionary window's status line and the reports that go there: info,
// notices, errors (with their beep and colours), progress texts, the hints
// of the commands, and the click that opens a report's help.

#include <QString>
#include <cstdint>
#include <functional>

#include "dictionary/ui/rules/StatusKinds.h"
#include "platform/qt/Beep.h"

class QWidget;
class TTvkStatusBar;

class TVordaStatusLine {
public:
    // The line is a child of `parent`; help opens from `programFolder`.
    TVordaStatusLine(QWidget& parent, QString programFolder);
    ~TVordaStatusLine();
    TVordaStatusLine(const TVordaStatusLine&) = delete;
    TVordaStatusLine& operator=(const TVordaStatusLine&) = delete;

    TTvkStatusBar& Bar() const { return *FBar; }
    const TStatusMessage& LastStatus() const { return FLastStatus; }
    TBeeper& Beeper() { return FBeeper; }
    // The millisecond clock of the beep rule (the time since the start
    // unless set).
    std::function<std::uint32_t()> Clock;

    void ShowInfo(const QString& text, int helpContext = 0);
    void ShowNotice(const QString& text);
    void ShowError(const QString& text, int helpContext = 0);
    void ShowInternalError(const QString& text);
    // Shows a progress text and lets it be painted before the long step.
    void ShowProgress(const QString& text);
    // Clears the progress text, without painting at once.
    void ClearProgress();
    void ClearStatus();
    // A command's long hint while it lasts; an empty one brings the last
    // report back.
    void ShowHint(const QString& text);
    // Opens the help page of `context`; a failure is reported here.
    void OpenHelpContext(int context);

    // For its life, the reports are painted together with the last of them
    // (TTvkStatusBar::HoldPainting): a lookup after each keystroke shows
    // three, of which the reader could see only the last.
    class TPaintHold {
    public:
        explicit TPaintHold(TVordaStatusLine& line);
        ~TPaintHold();
        TPaintHold(const TPaintHold&) = delete;
        TPaintHold& operator=(const TPaintHold&) = delete;

    private:
        TTvkStatusBar& FBar;
    };

private:
    void Show(TStatusKind kind, const QString& text, int helpContext = 0);
    void Drawn(int icon);
    void HelpOrClear();

    TTvkStatusBar* FBar;
    QString FProgramFolder;
    TBeeper FBeeper;
    TErrorBeepRule FBeepRule;
    TStatusMessage FLastStatus;
    QString FLastStatusText;
};
