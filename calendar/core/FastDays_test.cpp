#include "calendar/core/FastDays.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every day of one great indiction (532 years, after which the Julian
// paschalion repeats), old style: the note is there exactly on the
// Wednesdays and Fridays that keep their own fast, by the Church's rule
// written out here from Easter and the fixed dates.
TEST(FastDays, TheWednesdayAndFridayFastOverAGreatIndiction) {
    constexpr int kFirst = 1900;
    constexpr int kLast = kFirst + 531;
    CalendarState state;
    state.setRange(kFirst - 1, kLast + 1);
    state.goToDate(CalendarStyle::Old, 1, 1, kFirst);
    int theophanyOnAFastDay = 0;
    int notes = 0;
    for (;;) {
        const StyleDate& o = state.date(CalendarStyle::Old);
        if (o.year > kLast) break;
        const std::int32_t D = state.dayNumber;
        const std::int32_t d = D - easterOf(o.year);
        const int weekday = weekdayOf(D);
        const auto on = [&o](int day, int month) { return o.day == day && o.month == month; };
        const bool svyatki = (o.month == 12 && o.day >= 25) || (o.month == 1 && o.day <= 4);
        const bool fastFreeWeek = (d >= -69 && d <= -63)     // after the Publican's Sunday
                                  || (d >= -55 && d <= -49)  // cheese-fare
                                  || (d >= 1 && d <= 7)      // Bright Week
                                  || (d >= 50 && d <= 56);   // after Pentecost
        const bool fastFree = svyatki || on(6, 1) || fastFreeWeek;
        const bool inAFast = (d >= -48 && d <= -1) ||
                             (d >= 57 && D <= dayNumberOf(CalendarStyle::Old, 28, 6, o.year)) ||
                             (o.month == 8 && o.day <= 14) || (o.month == 11 && o.day >= 15) ||
                             (o.month == 12 && o.day <= 24) || on(5, 1) || on(29, 8) || on(14, 9);
        const bool fastDay = (weekday == 3 || weekday == 5) && !fastFree && !inAFast;
        const std::string day =
            std::to_string(o.day) + "." + std::to_string(o.month) + "." + std::to_string(o.year);
        ASSERT_EQ(IsFastFreeDay(state), fastFree) << day;
        const char* note = WednesdayFridayFast(state);
        ASSERT_EQ(note != nullptr, fastDay) << day;
        if (note) {
            ++notes;
            EXPECT_STREQ(note, weekday == 3 ? "Постный день (среда)." : "Постный день (пятница).");
        }
        if (on(6, 1) && (weekday == 3 || weekday == 5)) ++theophanyOnAFastDay;
        ASSERT_TRUE(state.moveByDays(1)) << day;
    }
    // Theophany falls on a Wednesday or Friday in 2 years of 7.
    EXPECT_GT(theophanyOnAFastDay, 140);
    EXPECT_GT(notes, 532 * 50);
}

}  // namespace
