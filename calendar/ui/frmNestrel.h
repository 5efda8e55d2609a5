#pragma once
// The calendar's main window: the navigator on the right (five lists with
// their arrows, the month grid, the day in three styles, "Сегодня") and the
// seven report views in a tab strip on the left. Every action goes through
// the navigator and the state procedures, then redraws the navigator and
// rebuilds the current view. The window's code is split by subject:
// frmNestrel.cpp (building it, settings), frmNestrelNavigator.cpp (the
// navigator and moves), frmNestrelMenus.cpp (the menus), frmNestrelFile.cpp
// (save, export, copy, find, print).

#include <QDate>
#include <QMainWindow>
#include <array>
#include <functional>
#include <string>

#include "calendar/core/CalendarSettings.h"
#include "calendar/core/LoadBases.h"
#include "calendar/core/Navigator.h"
#include "calendar/core/SetReport.h"
#include "platform/qt/Beep.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;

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
    // The view of report page `page` (0 = day ... 6 = abbreviations).
    QTextEdit* View(int page) const { return RichTextBox1[static_cast<std::size_t>(page)]; }
    // What the window refused (every refusal beeps).
    const TBeeper& Beeper() const { return FBeeper; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // frmNestrelNavigator.cpp
    void BuildNavigator(QWidget* panel);
    void RedrawNavigator();
    void FillMonthGrid();
    void AfterMove(bool moved);
    void StepList(TNavigatorList list, int delta);
    void SelectInList(TNavigatorList list, int index);
    void ClickGrid(int row, int column);
    void ChangeStyle(CalendarStyle style);
    void GoToToday();

    // frmNestrelMenus.cpp
    void BuildMenus();

    // frmNestrelFile.cpp
    void SaveAsDialog();
    // Writes the current view to `path` as RTF or plain text; throws a
    // std::exception saying why it could not.
    void SaveCurrentView(const QString& path, bool asText);
    void ExportIcsDialog();
    void CopyView(bool whole);
    void PrintView();
    void FindDialog();
    bool FindInView(const QString& text, bool wholeWord);
    void FindSelectedText();

    // frmNestrel.cpp
    void ShowPage(int page);
    int CurrentPage() const;
    // The width that shows every tab and a whole rule line of the reports.
    int FirstStartWidth(const QLayout& layout, const QWidget& panel) const;
    void ShowDocument(int page, const std::string& rtf);
    void BuildCurrentReport();
    // Scrolls the year view to the current day's date line.
    void ShowCurrentDayOfTheYear(QTextEdit* view);
    void RunSelection(const QString& term, bool wholeWord);
    void FontDialog();
    void RangeDialog();
    void SetRange(int minYear, int maxYear);
    void SetFirstWeekday(int firstWeekday);
    void SetSwitches(bool indiction, bool allStyles);

    TCalendarSettings FSettings;
    std::function<QDate()> FToday;
    CalendarState FState;
    TCalendarBases FBases;
    TReportBuilder FReports{FState, FBases};
    TNavigator FNavigator{FState, FBases};
    TBeeper FBeeper;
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
