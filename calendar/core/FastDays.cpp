#include "calendar/core/FastDays.h"

#include <cstdint>

namespace {

bool OldDateIs(const StyleDate& old, int day, int month) {
    return old.month == month && old.day == day;
}

}  // namespace

bool IsFastFreeDay(const CalendarState& state) {
    const std::int32_t d = state.dayNumber - state.easter;
    const StyleDate& o = state.date(CalendarStyle::Old);
    return (d >= -69 && d <= -63) || (d >= -55 && d <= -49) || (d >= 1 && d <= 7) ||
           (d >= 50 && d <= 56) || (o.month == 12 && o.day >= 25) || (o.month == 1 && o.day <= 4) ||
           OldDateIs(o, 6, 1);
}

const char* WednesdayFridayFast(const CalendarState& state) {
    const std::int32_t D = state.dayNumber;
    const int weekday = weekdayOf(D);
    if (weekday != 3 && weekday != 5) return nullptr;
    const std::int32_t d = D - state.easter;
    const StyleDate& o = state.date(CalendarStyle::Old);
    const bool marked = (d >= -48 && d <= -1) ||
                        (d >= 57 && D <= dayNumberOf(CalendarStyle::Old, 28, 6, o.year)) ||
                        (o.month == 8 && o.day <= 14) || (o.month == 11 && o.day >= 15) ||
                        (o.month == 12 && o.day <= 24) || OldDateIs(o, 5, 1) ||
                        OldDateIs(o, 29, 8) || OldDateIs(o, 14, 9);
    if (IsFastFreeDay(state) || marked) return nullptr;
    return weekday == 3 ? "Постный день (среда)." : "Постный день (пятница).";
}
