/*
 * Checks the calendar arithmetic against fixed dates, against separately written formulas over
 * 3000 years of days and Easters, and through the navigation of a CalendarState. The day number, a
 * Julian Day Number, is the common measure: a date in one style is turned into it and compared
 * with another style's date or with a reference. The three reference functions call nothing from
 * Calculate.h, so an error there cannot cancel itself out. The state tests place a state on a day
 * and then read what it derives from that day.
 */
#include "calendar/core/Calculate.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// An independent reference for Julian dates: the usual Julian-calendar
// Julian Day Number formula.
std::int32_t JulianReference(int day, int month, int year) {
    // January and February count as months 10 and 11 of the year before, so the leap day comes at
    // the end of the counted year. For 1 January 2000 a is 1, y is 6799 and m is 10, which gives 1
    // + 306 + 2481635 + 1699 - 32083 = 2451558.
    const int a = (14 - month) / 12;
    const int y = year + 4800 - a;
    const int m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
}

// An independent reference for Gregorian dates: the standard library's
// proleptic Gregorian calendar (day 0 of sys_days is JDN 2440588).
std::int32_t GregorianReference(int day, int month, int year) {
    using namespace std::chrono;
    const sys_days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    return static_cast<std::int32_t>(days.time_since_epoch().count() + 2440588);
}

// Easter after Meeus's Julian algorithm, as (day, month) old style.
std::pair<int, int> MeeusEaster(int year) {
    // For 2003 a, b and c are 3, 1 and 8, so d is 17, e is 6, and the sum 137 splits into month 4
    // and day 14.
    const int a = year % 4, b = year % 7, c = year % 19;
    const int d = (19 * c + 15) % 30;
    // d is at most 29, so the 34 keeps the dividend positive; a negative one would give a negative
    // remainder.
    const int e = (2 * a + 4 * b - d + 34) % 7;
    return {(d + e + 114) % 31 + 1, (d + e + 114) / 31};
}

TEST(Calculate, TheSameDayInTwoStyles) {
    using S = CalendarStyle;
    // Each row gives one day in two styles. World months count from September, so month 5 is
    // January. The world year is 5508 ahead of the old-style year from January to August and 5509
    // ahead from September: 7508 is 2000 in January, 7512 is 2003 in September.
    const struct {
        const char* name;
        S styleA;
        int dayA, monthA, yearA;
        S styleB;
        int dayB, monthB, yearB;
    } cases[] = {
        {"thirteen days apart in 2000", S::Old, 1, 1, 2000, S::New, 14, 1, 2000},
        {"the world year begins in September", S::World, 1, 5, 7508, S::Old, 1, 1, 2000},
        {"29 February 1900 is Julian only", S::Old, 29, 2, 1900, S::New, 13, 3, 1900},
        {"the day before it", S::Old, 28, 2, 1900, S::New, 12, 3, 1900},
        {"the day after it: fourteen days apart", S::Old, 1, 3, 1900, S::New, 14, 3, 1900},
        {"the first day of a world year", S::World, 1, 1, 7512, S::Old, 1, 9, 2003},
        {"the last day of a world year", S::World, 31, 12, 7511, S::Old, 31, 8, 2003},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dayNumberOf(c.styleA, c.dayA, c.monthA, c.yearA),
                  dayNumberOf(c.styleB, c.dayB, c.monthB, c.yearB))
            << c.name;
    }
    EXPECT_EQ(dayNumberOf(S::Old, 1, 1, 2000), 2451558);  // the Julian Day Number
    EXPECT_EQ(dayNumberOf(S::New, 1, 1, 2000), 2451545);
    EXPECT_EQ(weekdayOf(2451558), 5);
    EXPECT_EQ(februaryLength(S::World, 7511), 28);  // the February of 2003
    EXPECT_EQ(februaryLength(S::World, 7512), 29);  // of 2004
}

TEST(Calculate, EasterInBothStyles) {
    // In 2100 the styles are fourteen days apart by Easter, because that February has 29 days only
    // in the old style: 18 April becomes 2 May.
    const struct {
        int year, oldDay, oldMonth, newDay, newMonth;
    } easters[] = {{2003, 14, 4, 27, 4},
                   {2010, 22, 3, 4, 4},
                   {2021, 19, 4, 2, 5},
                   {1901, 1, 4, 14, 4},
                   {2100, 18, 4, 2, 5}};
    for (const auto& e : easters) {
        EXPECT_EQ(easterOf(e.year), dayNumberOf(CalendarStyle::Old, e.oldDay, e.oldMonth, e.year))
            << e.year;
        EXPECT_EQ(easterOf(e.year), dayNumberOf(CalendarStyle::New, e.newDay, e.newMonth, e.year))
            << e.year;
    }
    EXPECT_EQ(easterOf(2003), 2452757);
}

TEST(Calculate, GreatIndiction) {
    // A cycle has 532 years and both numbers count from 1: 7511 is 14 * 532 + 63, so year 63 of
    // cycle 15, while 7448 is exactly 14 * 532 and still belongs to cycle 14 as its year 532.
    const struct {
        int worldYear, yearInCycle, cycle;
    } cases[] = {
        {7511, 63, 15},
        {7980, 532, 15},  // the last year of a cycle
        {7448, 532, 14},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(greatIndiction(c.worldYear).YearInCycle, c.yearInCycle) << c.worldYear;
        EXPECT_EQ(greatIndiction(c.worldYear).Cycle, c.cycle) << c.worldYear;
    }
}

TEST(Calculate, WeekdaysAfterAndBefore) {
    const std::int32_t sunday =
        dayNumberOf(CalendarStyle::Old, 21, 4, 2003);  // Thomas Sunday 2003 old style
    ASSERT_EQ(weekdayOf(sunday), 7);
    const struct {
        const char* name;
        std::int32_t from;
        int code;
        std::int32_t to;
    } cases[] = {
        {"the next Sunday, strictly after", sunday, 7, sunday + 7},
        {"0 means the Sunday before", sunday, 0, sunday - 7},
        {"the Sunday strictly before", sunday, -7, sunday - 7},
        {"from a Wednesday, after", sunday + 3, 7, sunday + 7},
        {"from a Wednesday, before", sunday + 3, -7, sunday},
    };
    for (const auto& c : cases) EXPECT_EQ(shiftToWeekday(c.from, c.code), c.to) << c.name;
    // The first argument is the weekday the week starts on: Sunday is first in a week from Sunday
    // and seventh in a week from Monday.
    EXPECT_EQ(positionInWeek(7, 7), 1);
    EXPECT_EQ(positionInWeek(1, 7), 7);
}

TEST(Calculate, YearWrapsBetweenTheStyles) {
    CalendarState state;
    state.setRange(1, 3000);
    state.dateForDayNumber(dayNumberOf(CalendarStyle::Old, 19, 12, 2000));
    EXPECT_EQ(state.date(CalendarStyle::New).year, 2001);
    EXPECT_EQ(state.date(CalendarStyle::New).month, 1);
    EXPECT_EQ(state.date(CalendarStyle::New).day, 1);
    // In January of year 100 the new style is two days behind the old, so here the year wraps
    // backwards.
    state.dateForDayNumber(dayNumberOf(CalendarStyle::Old, 1, 1, 100));
    EXPECT_EQ(state.date(CalendarStyle::New).year, 99);
    EXPECT_EQ(state.date(CalendarStyle::New).month, 12);
    EXPECT_EQ(state.date(CalendarStyle::New).day, 30);
}

// Every day of years 1 to 3000 old style, in every style, against the
// independent references; weekdays advance one by one.
TEST(Calculate, EveryDayOfTheWidestRange) {
    CalendarState state;
    const std::int32_t first = dayNumberOf(CalendarStyle::Old, 1, 1, 1);
    const std::int32_t last = dayNumberOf(CalendarStyle::Old, 31, 12, 3000);
    int previousWeekday = weekdayOf(first - 1);
    for (std::int32_t n = first; n <= last; ++n) {
        state.dateForDayNumber(n);
        const StyleDate& o = state.date(CalendarStyle::Old);
        const StyleDate& w = state.date(CalendarStyle::World);
        const StyleDate& g = state.date(CalendarStyle::New);
        // The round trip alone would miss an error made alike in both directions; the reference
        // catches it. ASSERT stops at the first bad day, where EXPECT could report a million.
        ASSERT_EQ(dayNumberOf(CalendarStyle::Old, o.day, o.month, o.year), n);
        ASSERT_EQ(JulianReference(o.day, o.month, o.year), n);
        ASSERT_EQ(dayNumberOf(CalendarStyle::World, w.day, w.month, w.year), n);
        ASSERT_EQ(dayNumberOf(CalendarStyle::New, g.day, g.month, g.year), n)
            << o.day << "." << o.month << "." << o.year;
        ASSERT_EQ(GregorianReference(g.day, g.month, g.year), n);
        ASSERT_TRUE(o.day >= 1 && o.day <= o.monthLength[o.month]);
        ASSERT_TRUE(g.day >= 1 && g.day <= g.monthLength[g.month]);
        const int weekday = weekdayOf(n);
        ASSERT_EQ(weekday, previousWeekday % 7 + 1);
        previousWeekday = weekday;
    }
}

TEST(Calculate, EveryEaster) {
    for (int year = 1; year <= 3000; ++year) {
        const std::int32_t easter = easterOf(year);
        ASSERT_EQ(weekdayOf(easter), 7) << year;
        ASSERT_GE(easter, dayNumberOf(CalendarStyle::Old, 22, 3, year));
        ASSERT_LE(easter, dayNumberOf(CalendarStyle::Old, 25, 4, year));
        const auto [day, month] = MeeusEaster(year);
        ASSERT_EQ(easter, dayNumberOf(CalendarStyle::Old, day, month, year)) << year;
        // Easter dates repeat after 532 years, which is 4 * 7 * 19. The distance from 1 January is
        // compared because the day numbers themselves differ; 532 is a multiple of 4, so the leap
        // years line up.
        if (year + 532 <= 3000) {
            ASSERT_EQ(easterOf(year + 532) - dayNumberOf(CalendarStyle::Old, 1, 1, year + 532),
                      easter - dayNumberOf(CalendarStyle::Old, 1, 1, year));
        }
    }
}

TEST(Calculate, Tones) {
    CalendarState state;
    state.goToToday(1, 6, 2003);
    const std::int32_t easter = state.easter;
    // Only dayNumber is changed, without the navigation methods, so easter stays that of 2003 for
    // every day asked.
    const auto toneAt = [&](std::int32_t n) {
        state.dayNumber = n;
        return state.toneOfDay();
    };
    // With one tone a week from Thomas Sunday, easter + 42 to easter + 48 has tone 6. The count
    // runs on beneath the week from Pentecost, which would have 7, so All Saints gets 8.
    EXPECT_EQ(toneAt(easter + 48), 6);  // the Saturday before Pentecost
    for (int i = 49; i <= 55; ++i) EXPECT_EQ(toneAt(easter + i), 0) << i;
    EXPECT_EQ(toneAt(easter - 7), 0);  // Palm Sunday
    EXPECT_EQ(toneAt(easter), 0);
    EXPECT_EQ(toneAt(easter + 7), 1);   // Thomas Sunday
    EXPECT_EQ(toneAt(easter + 56), 8);  // All Saints
}

TEST(CalendarState, NavigationKeepsTheStylesTogetherAndStaysInRange) {
    for (const CalendarStyle style :
         {CalendarStyle::World, CalendarStyle::Old, CalendarStyle::New}) {
        CalendarState state;
        state.setRange(1990, 2010);
        state.goToToday(13, 12, 2000);
        state.changeStyle(style);
        const int firstPaschalYear = state.paschalYear;
        for (int step = 0; step < 800; ++step) {
            // The steps of 7, -3 and 2 add up to 25 days in every 15 steps and 1335 days in all,
            // so the walk crosses new years yet stays well inside 2010.
            const int n = step % 5 == 0 ? 7 : (step % 3 == 0 ? -3 : 2);
            const std::int32_t before = state.dayNumber;
            const bool moved = step % 5 == 0 ? state.moveByWeeks(1) : state.moveByDays(n);
            ASSERT_TRUE(moved);
            ASSERT_EQ(state.dayNumber, before + n);
            for (const CalendarStyle s :
                 {CalendarStyle::World, CalendarStyle::Old, CalendarStyle::New}) {
                const StyleDate& r = state.date(s);
                ASSERT_EQ(dayNumberOf(s, r.day, r.month, r.year), state.dayNumber)
                    << style << " " << s;
            }
            const StyleDate& r = state.current();
            ASSERT_LE(r.yearStart, state.dayNumber);
            ASSERT_GE(r.yearEnd, state.dayNumber);
            ASSERT_EQ(r.weekStart + positionInWeek(7, state.weekday) - 1, state.dayNumber);
            // The year data follow the day into every year it enters.
            ASSERT_EQ(state.paschalYear, style == CalendarStyle::World ? r.year - 5508 : r.year);
            ASSERT_EQ(state.easter, easterOf(state.paschalYear));
        }
        EXPECT_NE(state.paschalYear, firstPaschalYear);  // years were crossed
        // The edges of the range refuse a move.
        state.goToToday(31, 12, 2010);
        state.changeStyle(CalendarStyle::New);
        EXPECT_FALSE(state.moveByDays(1));
        EXPECT_FALSE(state.moveByWeeks(1));
        EXPECT_TRUE(state.moveByDays(-1));
    }
}

TEST(CalendarState, WeekNames) {
    CalendarState state;
    state.changeStyle(CalendarStyle::Old);
    state.goToToday(1, 5, 2003);  // new style; Easter 2003 is 27 April new style
    EXPECT_EQ(state.easter, easterOf(2003));
    const std::vector<std::string> names = state.weekListNames();
    // easterWeek counts from 1 and the list from 0, so index easterWeek - 1 is the week that
    // Easter opens, and easterWeek - 11 lies ten weeks before it.
    EXPECT_EQ(names[state.easterWeek - 1], "Светлая седмица");
    EXPECT_EQ(names[state.easterWeek - 2], "Страстная седмица");
    EXPECT_EQ(names[state.easterWeek - 11], "О мытаре и фарисее");
    EXPECT_EQ(names[state.easterWeek], "2-я по Пасхе");
    EXPECT_EQ(names.back(), std::to_string(state.weeksAfterPentecost) + "-я по Пятидесятнице");
    EXPECT_EQ(state.dayWeekName(), "Светлой седмицы.");  // Thursday of Bright Week
    state.moveByDays(3);
    EXPECT_EQ(state.weekday, 7);
    EXPECT_EQ(state.dayWeekName(), "2-я по Пасхе.");  // Thomas Sunday
    state.moveByWeeks(-2);
    EXPECT_EQ(state.dayWeekName(), "Страстной седмицы.");  // Palm Sunday's week
}

}  // namespace
