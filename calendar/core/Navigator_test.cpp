/*
 * Checks the navigator's grid, arrows, lists and clicks, and the report names built from them,
 * over a range of 1901 to 2100. A test places the state directly with GoTo, acts through the
 * navigator and mostly reads the outcome back with Today. The expected dates follow from the real
 * calendar, chiefly April 2026, whose 1st is a Wednesday. The fixture is built anew for each test,
 * so no position carries over.
 */
#include "calendar/core/Navigator.h"

#include <gtest/gtest.h>

#include "calendar/core/LoadBases.h"
#include "calendar/core/ReportFileName.h"

namespace {

class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expectations count on no red days from this path: 5 April 2026 must show the plain
        // background.
        bases.loadDataFiles("/nonexistent");
        // The tests at the edges depend on these years: 1 January 1901 and 31 December 2100 must
        // be the outermost new-style days.
        state.setRange(1901, 2100);
    }
    // Moves the state without asking the navigator, which sees the new day at once through its
    // reference.
    void GoTo(CalendarStyle style, int day, int month, int year) {
        state.goToDate(style, day, month, year);
    }
    // Reads the date in the style asked for, whichever style is current, without zero padding.
    std::string Today(CalendarStyle style) const {
        const StyleDate& d = state.date(style);
        return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
    }

    CalendarState state;
    TCalendarBases bases;
    // Built from the two members above, so it must stay declared after them.
    TNavigator navigator{state, bases};
};

TEST_F(NavigatorTest, MonthGridOfApril2026) {
    GoTo(CalendarStyle::New, 12, 4, 2026);  // 1 April 2026 is a Wednesday
    const TMonthGrid grid = navigator.MonthGrid();
    EXPECT_EQ(grid.Labels[0], "Вс.");
    EXPECT_EQ(grid.SundayRow, 0);
    // Wednesday is row 3 with Sunday first, so three days of March, counted back from 31, come
    // before the 1st.
    const int expectedFirstColumn[7] = {29, 30, 31, 1, 2, 3, 4};
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(grid.Cells[0][static_cast<std::size_t>(row)].Number, expectedFirstColumn[row]);
    const TGridCell& march31 = grid.Cells[0][2];
    EXPECT_EQ(march31.Kind, TGridCell::Previous);
    EXPECT_EQ(march31.TextColour, 0xA0A0A0u);
    // Day 12 has index 3 + 11 = 14, hence column 2, row 0. The current-day colours must win over
    // Sunday's.
    const TGridCell& easter = grid.Cells[2][0];  // Sunday 12 April, the current day
    EXPECT_EQ(easter.Number, 12);
    EXPECT_EQ(easter.Background, 0xFF0000u);
    EXPECT_EQ(easter.TextColour, 0xFFFFFFu);
    const TGridCell& sunday5 = grid.Cells[1][0];
    EXPECT_EQ(sunday5.TextColour, 0xFF0000u);
    EXPECT_TRUE(sunday5.Bold);
    EXPECT_EQ(sunday5.Background, 0xD6FFFFu);
    // Three days of March and thirty of April fill 33 of the 42 cells, which leaves nine for May.
    EXPECT_EQ(grid.Cells[5][6].Number, 9);  // 9 May ends the sixth column
    EXPECT_EQ(grid.Cells[5][6].Kind, TGridCell::Next);

    // The same month with Monday first: Wednesday moves up to row 2 and Sunday to the last row.
    navigator.SetFirstWeekday(1);
    const TMonthGrid monday = navigator.MonthGrid();
    EXPECT_EQ(monday.Labels[0], "Пн.");
    EXPECT_EQ(monday.SundayRow, 6);
    EXPECT_EQ(monday.Cells[0][2].Number, 1);
}

TEST_F(NavigatorTest, NoNeighbourDaysOutsideTheRange) {
    // 1 January 1901, the first day of the range, is a Tuesday: Sunday and
    // Monday before it stay blank.
    GoTo(CalendarStyle::New, 10, 1, 1901);
    // Asserted first, since the rows checked below are right only if this day is a Tuesday.
    ASSERT_EQ(weekdayOf(dayNumberOf(CalendarStyle::New, 1, 1, 1901)), 2);
    const TMonthGrid first = navigator.MonthGrid();
    for (const int row : {0, 1}) {
        EXPECT_EQ(first.Cells[0][static_cast<std::size_t>(row)].Kind, TGridCell::Previous) << row;
        EXPECT_EQ(first.Cells[0][static_cast<std::size_t>(row)].Number, 0) << row;
    }
    EXPECT_EQ(first.Cells[0][2].Kind, TGridCell::Current);
    EXPECT_EQ(first.Cells[0][2].Number, 1);
    GoTo(CalendarStyle::New, 10, 12, 2100);
    // A blank cell past the range keeps its kind; only its number is 0.
    EXPECT_EQ(navigator.MonthGrid().Cells[5][6].Kind, TGridCell::Next);
    EXPECT_EQ(navigator.MonthGrid().Cells[5][6].Number, 0);
}

TEST_F(NavigatorTest, ArrowsMoveAndRefuseAtTheEdges) {
    GoTo(CalendarStyle::New, 15, 12, 2025);
    EXPECT_TRUE(navigator.Step(TNavigatorList::Month, 1));
    EXPECT_EQ(Today(CalendarStyle::New), "15.1.2026");
    EXPECT_TRUE(navigator.Step(TNavigatorList::Month, -1));
    EXPECT_EQ(Today(CalendarStyle::New), "15.12.2025");
    GoTo(CalendarStyle::New, 31, 12, 2100);
    // On the last day every forward arrow but the style's must refuse, and the date after the four
    // refusals must be unchanged.
    EXPECT_FALSE(navigator.Step(TNavigatorList::Month, 1));
    EXPECT_FALSE(navigator.Step(TNavigatorList::Year, 1));
    EXPECT_FALSE(navigator.Step(TNavigatorList::Weekday, 1));
    EXPECT_FALSE(navigator.Step(TNavigatorList::Week, 1));
    EXPECT_EQ(Today(CalendarStyle::New), "31.12.2100");
    EXPECT_TRUE(navigator.Step(TNavigatorList::Weekday, -1));
    EXPECT_EQ(Today(CalendarStyle::New), "30.12.2100");
    // World to New by "<", cyclically.
    GoTo(CalendarStyle::World, 1, 5, 7534);
    EXPECT_TRUE(navigator.Step(TNavigatorList::Style, -1));
    EXPECT_EQ(state.style, CalendarStyle::New);
    EXPECT_TRUE(navigator.Step(TNavigatorList::Style, 1));
    EXPECT_EQ(state.style, CalendarStyle::World);
}

TEST_F(NavigatorTest, ListsAndClicks) {
    GoTo(CalendarStyle::New, 8, 4, 2026);
    const int week = navigator.Index(TNavigatorList::Week);
    // Two entries further is fourteen days: from the 8th to the 22nd.
    EXPECT_TRUE(navigator.Select(TNavigatorList::Week, week + 2));
    EXPECT_EQ(Today(CalendarStyle::New), "22.4.2026");
    EXPECT_EQ(navigator.Entries(TNavigatorList::Month)[3], "(4) Апрель");
    EXPECT_TRUE(navigator.Select(TNavigatorList::Year, navigator.Index(TNavigatorList::Year) - 1));
    EXPECT_EQ(Today(CalendarStyle::New), "22.4.2025");
    // A day of the previous month in the first column; then a day of this one.
    GoTo(CalendarStyle::New, 12, 4, 2026);
    // Row 1 of the first column is Monday 30 March. The click makes March the shown month, so the
    // next click on the same column meets a different grid.
    EXPECT_TRUE(navigator.ClickDay(0, 1));
    EXPECT_EQ(Today(CalendarStyle::New), "30.3.2026");
    EXPECT_TRUE(navigator.ClickDay(0, 0));  // Sunday 1 March opens the month
    EXPECT_EQ(Today(CalendarStyle::New), "1.3.2026");
    EXPECT_FALSE(navigator.ClickDay(0, 0));  // the current day: nothing
    EXPECT_TRUE(navigator.ClickLabel(6));    // Saturday of the same week
    EXPECT_EQ(Today(CalendarStyle::New), "7.3.2026");
    // Entry 1 is the old style, 13 days behind: 7 March becomes 22 February.
    EXPECT_EQ(navigator.StyleDates()[1], "22 февраля 2026 ");
    EXPECT_EQ(navigator.Entries(TNavigatorList::Style).size(), 3u);
}

}  // namespace

namespace {

TEST_F(NavigatorTest, ProposedFileNamesFollowTheShownDay) {
    GoTo(CalendarStyle::New, 12, 4, 2026);
    // Pages 0 to 3 change with the date, while 4 to 6 give their fixed captions.
    const struct {
        int page;
        const char* name;
    } cases[] = {
        {0, "Апрель 12, 2026 от Р.Х. (новый стиль)"},
        {1, "Светлая седмица, 2026 от Р.Х. (новый стиль)"},
        {2, "Апрель 2026 от Р.Х. (новый стиль)"},
        {3, "2026 от Р.Х. (новый стиль)"},
        {4, "Основные"},
        {5, "Выборка"},
        {6, "Сокращения"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProposedReportName(navigator, c.page), c.name) << c.page;
    // A world year's month is named by its civil name.
    GoTo(CalendarStyle::World, 1, 1, 7535);
    EXPECT_EQ(ProposedReportName(navigator, 2), "Сентябрь 7535 от Сотворения Мира");
}

}  // namespace
