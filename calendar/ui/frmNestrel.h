#pragma once
// The calendar's main window: the navigator on the right (five lists with
// their arrows, the month grid, the day in three styles, "Сегодня") and the
// seven report views in a tab strip on the left. Every action goes through
// the navigator and the state procedures, then redraws the navigator and
// rebuilds the current view.

#include <QDate>
#include <QMainWindow>
#include <array>
#include <functional>
#include <string>

#include "calendar/core/CalendarSettings.h"
#include "calendar/core/LoadBases.h"
#include "calendar/core/Navigator.h"
#include "calendar/core/SetReport.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QToolButton;

class frmNestrel : public QMainWindow {
public:
    // The window on `settings`, with the data of `dataFolder`, showing
    // `today()` (the machine's date unless a test says otherwise).
    frmNestrel(
        const TCalendarSettings& settings, const std::string& dataFolder,
        std::function<QDate()> today = [] { return QDate::currentDate(); });

    // The settings as they stand now (what the exit writes).
    TCalendarSettings CurrentSettings() const;
    const CalendarState& State() const { return FState; }

    // The commands behind the menus, for the menus and for tests.
    void GoToToday();
    bool StepList(TNavigatorList list, int delta);  // beeps when refused
    bool SelectInList(TNavigatorList list, int index);
    bool ClickGrid(int row, int column);
    bool ChangeStyle(CalendarStyle style);
    void ShowPage(int page);
    void RunSelection(const QString& term, bool wholeWord);
    // The proposed name of the save dialog for the current page.
    QString ProposedFileName() const;
    // Saves the current view as RTF or as plain text; false on failure.
    bool SaveCurrentView(const QString& path, bool asText);
    // Copies the selection (or everything) as rich and plain text.
    void CopyView(bool whole);
    // Finds `text` in the current view after its selection.
    bool FindInView(const QString& text, bool wholeWord);
    // Applies a new working range (already checked).
    void SetRange(int minYear, int maxYear);
    void SetFirstWeekday(int firstWeekday);
    void SetSwitches(bool indiction, bool allStyles);
    QTextEdit* View(int page) const { return RichTextBox1[static_cast<std::size_t>(page)]; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildNavigator(QWidget* panel);
    void BuildMenus();
    void RedrawNavigator();
    void FillMonthGrid();
    void BuildCurrentReport();
    void ShowDocument(int page, const std::string& rtf);
    void AfterMove(bool moved);
    void SaveAsDialog();
    void ExportIcsDialog();
    void RangeDialog();
    void FindDialog();
    void FontDialog();
    void FindSelectedText();
    int CurrentPage() const;

    TCalendarSettings FSettings;
    std::function<QDate()> FToday;
    CalendarState FState;
    TCalendarBases FBases;
    TReportBuilder FReports{FState, FBases};
    TNavigator FNavigator{FState, FBases};
    std::string FSelection;  // the last selection document
    bool FSuppress = false;  // set while the program itself fills the lists
    int FPage = 0;           // the page shown before the current one

    std::array<QComboBox*, 5> Combo1{};
    QTableWidget* MSFlexGrid1 = nullptr;
    QTableWidget* MSFlexGrid2 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    std::array<QTextEdit*, 7> RichTextBox1{};
    QLineEdit* strFind = nullptr;
    QPushButton* cbFind = nullptr;
    QCheckBox* WholeWord = nullptr;
    std::array<QAction*, 3> mnuCal{};
    std::array<QAction*, 7> mnuTab{};
    std::array<QAction*, 2> mnuFirstWD{};
    QAction* mnuIndiction = nullptr;
    QAction* mnuAllStyles = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuFindSelText = nullptr;
};
