#pragma once
// The calendar's navigator without its widgets: the five lists, their arrows,
// the month grid and its colours. Every move goes through the state
// procedures; a refused move changes nothing and answers false (the window
// beeps).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/core/Calculate.h"
#include "calendar/core/DayTexts.h"

// Colours as 0xRRGGBB.
struct TStyleColours {
    std::uint32_t Background;
    std::uint32_t RedDay = 0xFFC0FF;
    std::uint32_t CurrentDay = 0xFF0000;
    std::uint32_t OtherMonth = 0xA0A0A0;
    std::uint32_t Text = 0x000080;
    std::uint32_t SundayText = 0xFF0000;
    std::uint32_t CurrentDayText = 0xFFFFFF;
};
// The colours of a style (only the background differs).
TStyleColours ColoursOf(CalendarStyle style);

// One day cell of the month grid; Number 0 is a blank cell.
struct TGridCell {
    enum TKind { Previous, Current, Next };
    int Number = 0;
    TKind Kind = Current;
    std::uint32_t Background = 0;
    std::uint32_t TextColour = 0;
    bool Bold = false;
};

// The month grid: six week columns of seven weekday rows, and the labels.
struct TMonthGrid {
    std::array<std::array<TGridCell, 7>, 6> Cells;  // [column][row]
    std::array<std::string, 7> Labels;              // UTF-8 weekday abbreviations
    int SundayRow = 0;
};

enum class TNavigatorList { Style = 0, Year = 1, Month = 2, Week = 3, Weekday = 4 };

class TNavigator {
public:
    // Moves `state`; the grid's red days come from the shared `bases`.
    TNavigator(CalendarState& state, const TCalendarBases& bases) : FState(state), FDays(bases) {}

    // The state it moves.
    const CalendarState& State() const { return FState; }

    // 7 = Sunday or 1 = Monday; the week data follow.
    void SetFirstWeekday(int firstWeekday);
    int FirstWeekday() const { return FFirstWeekday; }

    // The entries of a list (UTF-8) and the entry of the current day.
    std::vector<std::string> Entries(TNavigatorList list) const;
    int Index(TNavigatorList list) const;

    // The "<" (-1) and ">" (+1) arrows of a list.
    bool Step(TNavigatorList list, int delta);
    // A choice in a list.
    bool Select(TNavigatorList list, int index);
    // A click on a cell of the month grid (column 0..5 of the weeks, row 0..6).
    bool ClickDay(int column, int row);
    // The weekday of a label row within the current week.
    bool ClickLabel(int row);
    // A change of style (menu, the three-style grid), refused when the day
    // lies outside that style's range.
    bool ChangeStyle(CalendarStyle style);
    // Today, a new-style date.
    void GoToToday(int day, int month, int year);

    TMonthGrid MonthGrid() const;
    // The current day in the three styles, as the small grid shows it.
    std::array<std::string, 3> StyleDates() const;

private:
    bool MoveMonth(int delta, int day);
    int WeekdayAtRow(int row) const { return ((FFirstWeekday - 1 + row) % 7) + 1; }

    CalendarState& FState;
    mutable TDayTexts FDays;  // the red days of the shown month, kept until it changes
    int FFirstWeekday = 7;
};
