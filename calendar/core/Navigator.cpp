/*
 * Turns list choices, arrow steps and grid clicks into moves of the CalendarState it holds by
 * reference, and reads that state back as list entries, indexes and a coloured month grid. A move
 * checks its bounds or leaves that to the state, writes the date fields of the current style, then
 * calls the state procedure that brings the dependent data up to date. Index and Entries must
 * agree on order, since Select works from the difference between an index and the current one.
 * ClickDay reads the same grid that MonthGrid draws, so what is shown decides what a click does.
 */
#include "calendar/core/Navigator.h"

#include "calendar/core/LoadBases.h"

TStyleColours ColoursOf(CalendarStyle style) {
    TStyleColours colours{};
    colours.Background = style == CalendarStyle::World ? 0xFFFFE1
                         : style == CalendarStyle::Old ? 0xFFFFFF
                                                       : 0xD6FFFF;
    return colours;
}

// Any value but 1 becomes 7, so the rows start on Monday or Sunday and on no other day.
void TNavigator::SetFirstWeekday(int firstWeekday) {
    FFirstWeekday = firstWeekday == 1 ? 1 : 7;
}

std::vector<std::string> TNavigator::Entries(TNavigatorList list) const {
    std::vector<std::string> entries;
    switch (list) {
        case TNavigatorList::Style:
            entries = {"от Сотворения Мира", "от Р.Х. (старый стиль)", "от Р.Х. (новый стиль)"};
            break;
        case TNavigatorList::Year:
            for (int y = FState.minYear[StyleIndex(FState.style)];
                 y <= FState.maxYear[StyleIndex(FState.style)]; ++y) {
                entries.push_back(std::to_string(y));
            }
            break;
        case TNavigatorList::Month:
            for (int m = 1; m <= 12; ++m) {
                // The number is the style's own month, the name its civil month: in the World
                // style month 1 is September, so the first entry is "(1) Сентябрь".
                entries.push_back("(" + std::to_string(m) + ") " +
                                  kMonthNames[civilMonth(FState.style, m) - 1]);
            }
            break;
        case TNavigatorList::Week:
            entries = FState.weekListNames();
            break;
        case TNavigatorList::Weekday:
            // With FFirstWeekday 7, row 0 gives (7 - 1 + 0) % 7 + 1 = 7, Sunday, and row 1 gives 7
            // % 7 + 1 = 1, Monday.
            for (int row = 0; row < 7; ++row)
                entries.push_back(kWeekdayNames[WeekdayAtRow(row) - 1]);
            break;
    }
    return entries;
}

// The result is zero-based, while month, week and weekday position count from 1, and the year is
// an offset from the first year of the style's range.
int TNavigator::Index(TNavigatorList list) const {
    const StyleDate& r = FState.current();
    switch (list) {
        case TNavigatorList::Style:
            return static_cast<int>(StyleIndex(FState.style));
        case TNavigatorList::Year:
            return r.year - FState.minYear[StyleIndex(FState.style)];
        case TNavigatorList::Month:
            return r.month - 1;
        case TNavigatorList::Week:
            return r.weekOfYear - 1;
        case TNavigatorList::Weekday:
            return positionInWeek(FFirstWeekday, FState.weekday) - 1;
    }
    return 0;
}

bool TNavigator::ChangeStyle(CalendarStyle style) {
    const std::size_t s = StyleIndex(style);
    // A day number means the same day in all three styles, so the target range can be tested
    // before the switch, and a refusal leaves the state as it was.
    if (FState.dayNumber < FState.rangeStart[s] || FState.dayNumber > FState.rangeEnd[s])
        return false;
    FState.changeStyle(style);
    return true;
}

bool TNavigator::MoveMonth(int delta, int day) {
    StyleDate& r = FState.current();
    int month = r.month + delta;
    int year = r.year;
    // Exact for a delta of -1 or +1, which is what the arrows and the grid pass: December + 1
    // gives 13, then month 1 of the next year.
    if (month < 1) month = 12, --year;
    if (month > 12) month = 1, ++year;
    if (year < FState.minYear[StyleIndex(FState.style)] ||
        year > FState.maxYear[StyleIndex(FState.style)])
        return false;
    // The fields are written only after the range check, so a refused move leaves the date whole.
    r.day = static_cast<std::int16_t>(day);
    r.month = static_cast<std::int16_t>(month);
    // r.year still holds the old year here. Within one year changeMonth is enough; a new year must
    // be stored first and then needs recomputeAll.
    if (year == r.year) {
        FState.changeMonth();
    } else {
        r.year = static_cast<std::int16_t>(year);
        FState.recomputeAll();
    }
    return true;
}

bool TNavigator::Step(TNavigatorList list, int delta) {
    StyleDate& r = FState.current();
    switch (list) {
        case TNavigatorList::Style:
            // The added 3 keeps the sum from going negative, as % keeps the sign of its left side:
            // World is 0, so "<" gives (0 - 1 + 3) % 3 = 2, New.
            return ChangeStyle(
                kAllStyles[(static_cast<int>(StyleIndex(FState.style)) + delta % 3 + 3) % 3]);
        case TNavigatorList::Year: {
            const int year = r.year + delta;
            if (year < FState.minYear[StyleIndex(FState.style)] ||
                year > FState.maxYear[StyleIndex(FState.style)])
                return false;
            r.year = static_cast<std::int16_t>(year);
            FState.recomputeAll();
            return true;
        }
        case TNavigatorList::Month:
            return MoveMonth(delta, r.day);
        case TNavigatorList::Week:
            return FState.moveByWeeks(delta);
        case TNavigatorList::Weekday:
            return FState.moveByDays(delta);
    }
    return false;
}

bool TNavigator::Select(TNavigatorList list, int index) {
    const int old = Index(list);
    // Choosing the current entry again counts as success and skips the recomputation, unlike
    // ClickDay, which answers false for the current day.
    if (index == old) return true;
    StyleDate& r = FState.current();
    switch (list) {
        case TNavigatorList::Style:
            return index >= 0 && index < 3 && ChangeStyle(kAllStyles[index]);
        case TNavigatorList::Year: {
            const int year = FState.minYear[StyleIndex(FState.style)] + index;
            if (index < 0 || year > FState.maxYear[StyleIndex(FState.style)]) return false;
            r.year = static_cast<std::int16_t>(year);
            FState.recomputeAll();
            return true;
        }
        case TNavigatorList::Month:
            if (index < 0 || index > 11) return false;
            r.month = static_cast<std::int16_t>(index + 1);
            FState.changeMonth();
            return true;
        case TNavigatorList::Week:
            // One list entry is one week, so the index difference is the number of weeks; the
            // bounds are left to moveByWeeks.
            return FState.moveByWeeks(index - old);
        case TNavigatorList::Weekday:
            // Both indexes are rows of the same week, so their difference is in days: from row 0
            // to row 6 moves six days on.
            return index >= 0 && index < 7 && FState.moveByDays(index - old);
    }
    return false;
}

TMonthGrid TNavigator::MonthGrid() const {
    TMonthGrid grid;
    const std::vector<bool>& redDays = FDays.MonthRedDays(FState);
    const CalendarStyle s = FState.style;
    const StyleDate& r = FState.current();
    const TStyleColours colours = ColoursOf(s);
    for (int row = 0; row < 7; ++row)
        grid.Labels[static_cast<std::size_t>(row)] = kWeekdayAbbreviations[WeekdayAtRow(row) - 1];
    grid.SundayRow = positionInWeek(FFirstWeekday, 7) - 1;

    const bool firstMonthOfRange = r.year == FState.minYear[StyleIndex(s)] && r.month == 1;
    const bool lastMonthOfRange = r.year == FState.maxYear[StyleIndex(s)] && r.month == 12;
    // The last day number of the month before: 0 when the range begins here, 31 before month 1
    // (December, or August for a World year), else the stored length. monthLength is indexed by
    // month number from 1.
    int previous = firstMonthOfRange ? 0
                   : r.month == 1    ? 31
                                     : r.monthLength[static_cast<std::size_t>(r.month - 1)];
    // The row of the 1st, counted from 1, so day d lies at index h - 1 + d - 1. April 2026 opens
    // on a Wednesday: with Sunday first h is 4 and the 1st has index 3.
    const int h = positionInWeek(FFirstWeekday, r.monthStartWeekday);
    const int length = r.monthLength[static_cast<std::size_t>(r.month)];
    // The grid fills downwards by weeks: index 14 is column 2, row 0.
    const auto cell = [&](int index) -> TGridCell& {
        return grid.Cells[static_cast<std::size_t>(index / 7)][static_cast<std::size_t>(index % 7)];
    };
    // Runs backwards from the cell before the 1st, so the numbers count down. At the start of the
    // range previous begins at 0 and goes negative, which the test below turns into blank cells.
    for (int index = h - 2; index >= 0; --index) {
        TGridCell& c = cell(index);
        c = {previous >= 1 ? previous : 0, TGridCell::Previous, colours.Background,
             colours.OtherMonth, false};
        --previous;
    }
    for (int d = 1; d <= length; ++d) {
        const int index = h - 1 + d - 1;
        // redDays is indexed by the day itself, with slot 0 unused here; the size check covers a
        // vector shorter than the month.
        const bool red =
            static_cast<std::size_t>(d) < redDays.size() && redDays[static_cast<std::size_t>(d)];
        const bool sunday = index % 7 == grid.SundayRow;
        cell(index) = {d, TGridCell::Current, red ? colours.RedDay : colours.Background,
                       sunday ? colours.SundayText : colours.Text, sunday};
    }
    int next = 1;
    for (int index = h - 1 + length; index < 42; ++index) {
        cell(index) = {lastMonthOfRange ? 0 : next++, TGridCell::Next, colours.Background,
                       colours.OtherMonth, false};
    }
    // Must come after the loops: it overrides the red-day and Sunday colours but keeps the cell's
    // number and kind.
    TGridCell& today = cell(h - 1 + r.day - 1);
    today.Background = colours.CurrentDay;
    today.TextColour = colours.CurrentDayText;
    today.Bold = true;
    return grid;
}

bool TNavigator::ClickDay(int column, int row) {
    if (column < 0 || column > 5 || row < 0 || row > 6) return false;
    // A copy is needed, because the grid is a temporary that is gone after this statement.
    const TGridCell c =
        MonthGrid().Cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    StyleDate& r = FState.current();
    if (c.Number == 0) return false;
    if (c.Kind == TGridCell::Current) {
        if (c.Number == r.day) return false;
        r.day = static_cast<std::int16_t>(c.Number);
        FState.changeDay();
        return true;
    }
    // The number was taken from the neighbouring month, so it is a day that month has.
    return MoveMonth(c.Kind == TGridCell::Previous ? -1 : 1, c.Number);
}

bool TNavigator::ClickLabel(int row) {
    if (row < 0 || row > 6) return false;
    return Select(TNavigatorList::Weekday, row);
}

void TNavigator::GoToToday(int day, int month, int year) {
    FState.goToToday(day, month, year);
}

std::array<std::string, 3> TNavigator::StyleDates() const {
    std::array<std::string, 3> dates;
    for (const CalendarStyle s : kAllStyles) {
        const StyleDate& d = FState.date(s);
        // The trailing space belongs to the result, and the tests compare it too.
        dates[StyleIndex(s)] = std::to_string(d.day) + " " +
                               kMonthNamesGenitive[civilMonth(s, d.month) - 1] + " " +
                               std::to_string(d.year) + " ";
    }
    return dates;
}
