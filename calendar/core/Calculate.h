#pragma once
// Calendar arithmetic: one current day in three reckonings (years from the
// Creation of the World with the year beginning on 1 September; the
// Christian era in the Julian old style and the Gregorian new style), all
// converted through the Julian Day Number; the Julian paschalion; the weeks
// after Easter, after Pentecost and of Great Lent; the tone; the great
// indiction. All church dates are Julian. Pure integer arithmetic.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The styles (reckonings), numbered as the settings store them.
enum class CalendarStyle : std::int16_t { World = 1, Old = 2, New = 3 };

// The three styles in their order.
inline constexpr CalendarStyle kAllStyles[] = {CalendarStyle::World, CalendarStyle::Old,
                                               CalendarStyle::New};

// "World", "Old" or "New", for messages and tests.
std::ostream& operator<<(std::ostream& out, CalendarStyle style);

// The number the settings store keeps for a style (1 ... 3).
inline int StyleNumber(CalendarStyle style) {
    return static_cast<int>(style);
}
// Index 0 ... 2 of a style in per-style arrays.
inline std::size_t StyleIndex(CalendarStyle style) {
    return static_cast<std::size_t>(static_cast<int>(style) - 1);
}
// The style of a stored number; nothing outside 1 ... 3.
inline std::optional<CalendarStyle> StyleOfNumber(int number) {
    if (number < 1 || number > 3) return std::nullopt;
    return static_cast<CalendarStyle>(number);
}

// One reckoning's view of the current day.
struct StyleDate {
    std::int16_t year = 0;
    std::int16_t februaryIndex = 2;              // 6 for World
    std::array<std::int16_t, 13> monthLength{};  // [1..12]
    std::int32_t yearStart = 0;
    std::int32_t yearEnd = 0;
    std::int16_t yearStartWeekday = 0;
    std::int16_t yearLength = 365;
    std::int16_t month = 1;
    std::int32_t monthStart = 0;
    std::int32_t monthEnd = 0;
    std::int16_t monthStartWeekday = 0;
    std::int16_t weekOfYear = 0;
    std::int32_t weekStart = 0;
    std::int32_t weekEnd = 0;
    std::int16_t day = 1;
};

// The part of the state that describes the day: what a report copies when it
// walks over many days. The state is built on it.
struct CalendarSnapshot {
    std::array<StyleDate, 3> dates;
    std::int16_t paschalYear = 0;
    std::int32_t easter = 0;
    std::int32_t previousEaster = 0;
    std::int16_t easterWeek = 0;
    std::int16_t pentecostWeekAtYearStart = 0;
    std::int16_t weeksAfterPentecost = 0;
    std::int32_t dayNumber = 0;
    std::int16_t weekday = 0;
};

// --- Pure functions ----------------------------------------------------------

// The day number (Julian Day Number) of a date in `style`; the day may lie
// outside its month.
std::int32_t dayNumberOf(CalendarStyle style, int day, int month, int year);
// 1 = Monday ... 7 = Sunday.
int weekdayOf(std::int32_t dayNumber);
// Easter (Julian paschalion) of a year of the Christian era.
std::int32_t easterOf(int year);
// The Sunday-started week of `dayNumber` counted from `start` (weekday
// `startWeekday`): 1 for the week holding `start`.
int weekOfYear(std::int32_t start, int startWeekday, std::int32_t dayNumber);
// The place 1..7 of `weekday` in a week that begins on `firstWeekday`.
int positionInWeek(int firstWeekday, int weekday);
// The nearest day with the weekday `code` strictly after `dayNumber` (code
// > 0) or strictly before it (code <= 0, weekday |code|, 0 meaning Sunday).
std::int32_t shiftToWeekday(std::int32_t dayNumber, int code);

struct TIndiction {
    int YearInCycle;  // 1..532
    int Cycle;
};
// The year of the 532-year great indiction of a world year.
TIndiction greatIndiction(int worldYear);

// February's length in a style's year (Julian for World and Old).
int februaryLength(CalendarStyle style, int year);
// The length of month `month` (the style's own numbering) of a style's year.
int monthLengthOf(CalendarStyle style, int month, int year);

// --- Name tables ----------------------------------------------------------------
extern const std::array<const char*, 7> kWeekdayNames;        // Monday first
extern const std::array<const char*, 7> kChurchWeekdayNames;  // Sunday is "Неделя"
extern const std::array<const char*, 7> kWeekdayAbbreviations;
extern const std::array<const char*, 12> kMonthNames;  // nominative, January first
extern const std::array<const char*, 12> kMonthNamesGenitive;
extern const std::array<const char*, 3> kEraNames;  // by style 1..3
// The civil month (1 = January) of a month number of `style`.
int civilMonth(CalendarStyle style, int month);

// --- The current day ------------------------------------------------------

// The program's one calendar state: the current day in all three styles, its
// year, month and week data, Easter and the movable cycle.
class CalendarState : public CalendarSnapshot {
public:
    CalendarState();

    // The working range in years of the Christian era (world years follow).
    void setRange(int minYear, int maxYear);

    // State procedures; each leaves the three dates describing one day.
    void recomputeAll();
    void changeStyle(CalendarStyle style);
    void changeMonth();
    void changeDay();
    // Refused (false, nothing changes) when the day would leave the range.
    bool moveByWeeks(int n);
    bool moveByDays(int n);
    void goToToday(int day, int month, int year);  // a new-style date
    // Makes a valid date of `s` the current day and style, with all its data.
    void goToDate(CalendarStyle s, int day, int month, int year);
    // Sets the day without recomputing year data (report walks).
    void dateForDayNumber(std::int32_t dayNumber);

    // The record of a style, and of the current one.
    StyleDate& date(CalendarStyle s) { return dates[StyleIndex(s)]; }
    const StyleDate& date(CalendarStyle s) const { return dates[StyleIndex(s)]; }
    StyleDate& current() { return date(style); }
    const StyleDate& current() const { return date(style); }

    // The tone (glas) of the current day, 0 for none.
    int toneOfDay() const;
    // The great indiction of the current day's world year.
    TIndiction indiction() const { return greatIndiction(date(CalendarStyle::World).year); }
    // The entries of the week list, week 1 first.
    std::vector<std::string> weekListNames() const;
    // The computed name of the current day's week ("3-я по Пасхе." ...).
    std::string dayWeekName() const;
    // Whether a day lies in the working range of the current style.
    bool inRange(std::int32_t dayNumber) const;

    // Year data of the current style for the current day (report walks that
    // enter another year call it), and the current day's week number.
    void computeYearData();
    void recomputeWeekOfYear();

    // The day's fields are CalendarSnapshot's; the style and the range are the
    // state's own.
    CalendarStyle style = CalendarStyle::New;
    std::array<std::int16_t, 3> minYear{};
    std::array<std::int16_t, 3> maxYear{};
    std::array<std::int32_t, 3> rangeStart{};
    std::array<std::int32_t, 3> rangeEnd{};

private:
    void setFebruary(CalendarStyle s);
    void oldFromDayNumber(std::int32_t n);
    void worldFromOld();
    void oldFromWorld();
    void newFromOld();
    void syncOtherStyles();
    void computeMonthData();
    void computeWeekData();
    void clampDay();
    void setDayFromDayOfYear(int dayOfYear);
    bool moveBy(int days, int step);
};
