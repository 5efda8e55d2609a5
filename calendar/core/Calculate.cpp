/*
 * Converts dates of three reckonings to day numbers and back, and keeps one current day in all of
 * them at once. CalendarState builds on the free functions. A caller edits the current style's
 * record, then recomputeAll, changeMonth or changeDay derives the day number, the spans and the
 * other two records from it. Conversions between styles go through the Old record. February must
 * match the record's year before a day is clamped or a month walked, and year data must be current
 * before week data is computed.
 */
#include "calendar/core/Calculate.h"

#include <algorithm>
#include <ostream>

const std::array<const char*, 7> kWeekdayNames = {"Понедельник", "Вторник", "Среда",      "Четверг",
                                                  "Пятница",     "Суббота", "Воскресенье"};
const std::array<const char*, 7> kChurchWeekdayNames = {
    "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота", "Неделя"};
const std::array<const char*, 7> kWeekdayAbbreviations = {"Пн.", "Вт.", "Ср.", "Чт.",
                                                          "Пт.", "Сб.", "Вс."};
const std::array<const char*, 12> kMonthNames = {"Январь",   "Февраль", "Март",   "Апрель",
                                                 "Май",      "Июнь",    "Июль",   "Август",
                                                 "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
const std::array<const char*, 12> kMonthNamesGenitive = {
    "января", "февраля", "марта",    "апреля",  "мая",    "июня",
    "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
const std::array<const char*, 3> kEraNames = {" от Сотворения Мира", " от Р.Х. по старому стилю",
                                              " от Р.Х. по новому стилю"};

namespace {

// Slot 0 is a filler so that month numbers index the table directly. February stands at 28;
// februaryLength supplies the leap day.
constexpr std::array<std::int16_t, 13> kCivilLengths = {0,  31, 28, 31, 30, 31, 30,
                                                        31, 31, 30, 31, 30, 31};

}  // namespace

int civilMonth(CalendarStyle style, int month) {
    // World month 1 is September: (1 + 7) % 12 + 1 = 9. Month 5 gives 1, January.
    return style == CalendarStyle::World ? ((month + 7) % 12) + 1 : month;
}

// Counts in years that begin in March, so the leap day comes last and needs no special case. New
// 14.1.2000: q = 14 + 5 - 20 + 2 = 1, month = 14, y2 = 1999, and 428 + 730134 + 1 + 1720995 =
// 2451558.
std::int32_t dayNumberOf(CalendarStyle style, int d, int m, int y) {
    int a;
    int year;
    int q = d;
    switch (style) {
        case CalendarStyle::World:
            // Months 1 to 4 are September to December and belong to the earlier civil year, hence
            // 5509 for them.
            if (m >= 5)
                a = m - 4, year = y - 5508;
            else
                a = m + 8, year = y - 5509;
            break;
        case CalendarStyle::Old:
            a = m, year = y;
            break;
        default:
            a = m, year = y;
            q = d + year / 400 - year / 100 + 2;
            // In a century year without a leap day, January and February come before the dropped
            // day, so the century's step is taken back for them.
            if (year % 100 == 0 && year % 400 != 0 && a < 3) q += 1;
            break;
    }
    const int month = a > 2 ? a + 1 : a + 13;
    const int y2 = a > 2 ? year : year - 1;
    return (306 * month) / 10 + (1461 * y2) / 4 + q + 1720995;
}

int weekdayOf(std::int32_t n) {
    // Day numbers divisible by 7 are Mondays: 2451558 % 7 = 4 gives 5, Friday.
    return n % 7 + 1;
}

// Adds to old-style 22 March the days d to the paschal full moon and e to the Sunday after it. For
// 2003: d = 167 % 30 = 17, e = 118 % 7 = 6, so 22 + 17 + 6 = 45 March, which is 14 April.
std::int32_t easterOf(int y) {
    const int d = (19 * (y % 19) + 15) % 30;
    const int e = (4 * (y % 7) + 2 * (y % 4) + 6 * d + 6) % 7;
    return dayNumberOf(CalendarStyle::Old, 22, 3, y) + d + e;
}

// Pads the first week with the days before start, then divides by 7 rounding up. With a start on
// Friday (5), that day gives a = 6 and Saturday 7, both week 1; Sunday gives 8, week 2. Expects n
// not before start.
int weekOfYear(std::int32_t start, int startWeekday, std::int32_t n) {
    const std::int32_t a = startWeekday % 7 + n - start + 1;
    return static_cast<int>(a / 7 + (a % 7 != 0 ? 1 : 0));
}

int positionInWeek(int firstWeekday, int weekday) {
    // Adding 13 keeps the dividend positive. In a week from Sunday (7), Sunday gives 14 % 7 + 1 =
    // 1 and Monday 8 % 7 + 1 = 2.
    return ((weekday - ((firstWeekday - 1) % 7) + 13) % 7) + 1;
}

// A day that already has the wanted weekday moves a full week, never zero days. From a Friday,
// code 5 gives n + 7, and code 0 gives n - 5, the Sunday before.
std::int32_t shiftToWeekday(std::int32_t n, int code) {
    const int v = weekdayOf(n);
    if (code > 0) return code > v ? n + (code - v) : n - (v - code) + 7;
    const int c = code == 0 ? 7 : -code;
    return c < v ? n - (v - c) : n - (v - c) - 7;
}

// A remainder of 0 is the last year of a cycle, not the first of the next: 7448 gives year 532 of
// cycle 14, while 7508 gives year 60 of cycle 15.
TIndiction greatIndiction(int worldYear) {
    const int r = worldYear % 532;
    return {r == 0 ? 532 : r, worldYear / 532 + (r != 0 ? 1 : 0)};
}

int februaryLength(CalendarStyle style, int year) {
    // Works for world years unconverted: their February falls in civil year y - 5508, and 5508 is
    // divisible by 4.
    if (style != CalendarStyle::New) return year % 4 == 0 ? 29 : 28;
    if (year % 4 != 0) return 28;
    return year % 100 == 0 && year % 400 != 0 ? 28 : 29;
}

int monthLengthOf(CalendarStyle style, int month, int year) {
    const int civil = civilMonth(style, month);
    return civil == 2 ? februaryLength(style, year)
                      : kCivilLengths[static_cast<std::size_t>(civil)];
}

std::ostream& operator<<(std::ostream& out, CalendarStyle style) {
    switch (style) {
        case CalendarStyle::World:
            return out << "World";
        case CalendarStyle::Old:
            return out << "Old";
        case CalendarStyle::New:
            return out << "New";
    }
    // Reached only by a value outside the enumeration, which is written as its number.
    return out << StyleNumber(style);
}

// --- CalendarState -------------------------------------------------------------

CalendarState::CalendarState() {
    for (const CalendarStyle s : kAllStyles) {
        StyleDate& r = date(s);
        r.februaryIndex = s == CalendarStyle::World ? 6 : 2;
        for (int m = 1; m <= 12; ++m) r.monthLength[m] = kCivilLengths[civilMonth(s, m)];
    }
    setRange(1901, 2100);
}

void CalendarState::setRange(int min, int max) {
    for (const CalendarStyle s : kAllStyles) {
        const std::size_t i = StyleIndex(s);
        // World year y + 5508 covers January to August of civil year y and the four months before
        // it, so its range starts and ends on other days than the civil ones.
        const int shift = s == CalendarStyle::World ? 5508 : 0;
        minYear[i] = static_cast<std::int16_t>(min + shift);
        maxYear[i] = static_cast<std::int16_t>(max + shift);
        rangeStart[i] = dayNumberOf(s, 1, 1, minYear[i]);
        // Month 12 is December or, in world years, August; both have 31 days.
        rangeEnd[i] = dayNumberOf(s, 31, 12, maxYear[i]);
    }
}

bool CalendarState::inRange(std::int32_t n) const {
    return n >= rangeStart[StyleIndex(style)] && n <= rangeEnd[StyleIndex(style)];
}

// Reads the record's year, so the year must be stored first. 337 is the sum of the other eleven
// months.
void CalendarState::setFebruary(CalendarStyle s) {
    StyleDate& r = date(s);
    const int length = februaryLength(s, r.year);
    r.monthLength[r.februaryIndex] = static_cast<std::int16_t>(length);
    r.yearLength = static_cast<std::int16_t>(length + 337);
}

// Takes off whole months until the rest fits. In a common civil year day 60 leaves 29 after
// January and 1 after February: 1 March. Needs month lengths that match the year.
void CalendarState::setDayFromDayOfYear(int dayOfYear) {
    StyleDate& r = current();
    int month = 1;
    while (month < 13 && dayOfYear - r.monthLength[month] > 0) {
        dayOfYear -= r.monthLength[month];
        ++month;
    }
    r.month = static_cast<std::int16_t>(std::min(month, 12));
    r.day = static_cast<std::int16_t>(dayOfYear);
}

// Splits the days since the era began into four-year blocks of 1461, then single years. For
// 2451558: k = 730135, 499 blocks make 1996 and leave 1096; three years of 365 leave 1, so the
// date is 1.1.2000.
void CalendarState::oldFromDayNumber(std::int32_t n) {
    StyleDate& r = date(CalendarStyle::Old);
    const std::int32_t k = n - 1721423;
    int year = (k / 1461) * 4;
    std::int32_t rest = k % 1461;
    for (int i = 0; i < 3 && rest - 365 >= 1; ++i) {
        ++year;
        rest -= 365;
    }
    int dayOfYear;
    if (rest >= 1) {
        ++year;
        dayOfYear = static_cast<int>(rest);
    } else {
        // A rest of 0 is the last day of a block: day 366 of the leap year already in year, which
        // must not be counted up.
        dayOfYear = 366;
    }
    r.year = static_cast<std::int16_t>(year);
    // Must come before the month walk, which would otherwise use the February of the previous
    // year.
    setFebruary(CalendarStyle::Old);
    int month = 1;
    while (month < 13 && dayOfYear - r.monthLength[month] > 0) {
        dayOfYear -= r.monthLength[month];
        ++month;
    }
    r.month = static_cast<std::int16_t>(month);
    r.day = static_cast<std::int16_t>(dayOfYear);
}

// September opens the world year, so old months from 9 on become 1 to 4 of the next one. Old
// 1.1.2000 becomes 1.5.7508.
void CalendarState::worldFromOld() {
    const StyleDate& o = date(CalendarStyle::Old);
    StyleDate& w = date(CalendarStyle::World);
    if (o.month > 8) {
        w.year = static_cast<std::int16_t>(o.year + 5509);
        w.month = static_cast<std::int16_t>(o.month - 8);
    } else {
        w.year = static_cast<std::int16_t>(o.year + 5508);
        w.month = static_cast<std::int16_t>(o.month + 4);
    }
    w.day = o.day;
    setFebruary(CalendarStyle::World);
}

// The inverse of worldFromOld; the day of the month is the same in both.
void CalendarState::oldFromWorld() {
    const StyleDate& w = date(CalendarStyle::World);
    StyleDate& o = date(CalendarStyle::Old);
    if (w.month > 4) {
        o.year = static_cast<std::int16_t>(w.year - 5508);
        o.month = static_cast<std::int16_t>(w.month - 4);
    } else {
        o.year = static_cast<std::int16_t>(w.year - 5509);
        o.month = static_cast<std::int16_t>(w.month + 8);
    }
    o.day = w.day;
    setFebruary(CalendarStyle::Old);
}

// Adds the distance between the calendars to the old date and carries over month ends. For 2000 it
// is 20 - 5 - 2 = 13 days; in the first centuries it is negative, so carries go both ways.
void CalendarState::newFromOld() {
    const StyleDate& o = date(CalendarStyle::Old);
    StyleDate& r = date(CalendarStyle::New);
    const int y = o.year;
    int year = y;
    int month = o.month;
    int day = o.day + y / 100 - y / 400 - 2;
    // Until the end of old-style February the new style has not yet dropped its leap day, so the
    // distance is one day less.
    if (y % 100 == 0 && y % 400 != 0 && month <= 2) day -= 1;
    // A step into another year is settled first, because February's length below depends on the
    // final year.
    if (month == 12 && day > 31) {
        day -= 31, month = 1, year += 1;
    } else if (month == 1 && day < 1) {
        day += 31, month = 12, year -= 1;
    }
    r.year = static_cast<std::int16_t>(year);
    setFebruary(CalendarStyle::New);
    // With a distance of -2 in year 33, old 1.3 gives day -1 of March, which becomes 27 February.
    if (day < 1) {
        month -= 1;
        day += r.monthLength[month];
    }
    if (day > r.monthLength[month]) {
        day -= r.monthLength[month];
        month += 1;
    }
    r.month = static_cast<std::int16_t>(month);
    r.day = static_cast<std::int16_t>(day);
}

// World and Old start from the date fields of their record, while New starts from dayNumber, which
// must therefore be up to date.
void CalendarState::syncOtherStyles() {
    switch (style) {
        case CalendarStyle::World:
            oldFromWorld();
            newFromOld();
            break;
        case CalendarStyle::Old:
            worldFromOld();
            newFromOld();
            break;
        default:
            oldFromDayNumber(dayNumber);
            worldFromOld();
            break;
    }
}

// Finds the year's first day by counting back from dayNumber over the month lengths, then places
// Easter and Pentecost in that year. Relies on the current record's date, monthLength and
// yearLength.
void CalendarState::computeYearData() {
    StyleDate& r = current();
    std::int32_t before = 0;
    for (int m = 1; m < r.month; ++m) before += r.monthLength[m];
    r.yearStart = dayNumber - r.day + 1 - before;
    r.yearStartWeekday = static_cast<std::int16_t>(weekdayOf(r.yearStart));
    r.yearEnd = r.yearStart + r.yearLength - 1;
    r.weekOfYear =
        static_cast<std::int16_t>(weekOfYear(r.yearStart, r.yearStartWeekday, dayNumber));
    // A world year's Easter falls in civil year y - 5508, also for days from September to
    // December.
    paschalYear = static_cast<std::int16_t>(style == CalendarStyle::World ? r.year - 5508 : r.year);
    previousEaster = easterOf(paschalYear - 1);
    easter = easterOf(paschalYear);
    // Pentecost is the Sunday 49 days after Easter. A year opens in the weeks counted from the
    // previous year's Pentecost, and closes in those counted from its own.
    pentecostWeekAtYearStart =
        static_cast<std::int16_t>(weekOfYear(previousEaster + 49, 7, r.yearStart));
    weeksAfterPentecost = static_cast<std::int16_t>(weekOfYear(easter + 49, 7, r.yearEnd));
    easterWeek = static_cast<std::int16_t>(weekOfYear(r.yearStart, r.yearStartWeekday, easter));
}

// For steps within a year whose yearStart and yearStartWeekday are already known.
void CalendarState::recomputeWeekOfYear() {
    StyleDate& r = current();
    r.weekOfYear =
        static_cast<std::int16_t>(weekOfYear(r.yearStart, r.yearStartWeekday, dayNumber));
}

void CalendarState::computeMonthData() {
    StyleDate& r = current();
    r.monthStart = dayNumber - r.day + 1;
    r.monthEnd = r.monthStart + r.monthLength[r.month] - 1;
    r.monthStartWeekday = static_cast<std::int16_t>(weekdayOf(r.monthStart));
}

void CalendarState::computeWeekData() {
    StyleDate& r = current();
    // Weeks run from Sunday to Saturday, so a Sunday has p = 1 and is its own weekStart.
    const int p = positionInWeek(7, weekday);
    r.weekStart = dayNumber - p + 1;
    r.weekEnd = dayNumber - p + 7;
    const std::int32_t a = r.yearStartWeekday % 7 + dayNumber - r.yearStart + 1;
    // The same count as weekOfYear, with the rounding up done by adding 6. Reads yearStart, so
    // year data must be in place.
    r.weekOfYear = static_cast<std::int16_t>((a + 6) / 7);
}

// A day the month lacks becomes its last one: 31 turns into 30 in a month of 30 days.
void CalendarState::clampDay() {
    StyleDate& r = current();
    r.day = std::min<std::int16_t>(r.day, r.monthLength[r.month]);
}

// The order is binding: February's length limits the day, the day gives dayNumber, year data uses
// both, and week data uses year data. Needed whenever the year may have changed.
void CalendarState::recomputeAll() {
    setFebruary(style);
    clampDay();
    StyleDate& r = current();
    dayNumber = dayNumberOf(style, r.day, r.month, r.year);
    weekday = static_cast<std::int16_t>(weekdayOf(dayNumber));
    computeYearData();
    computeMonthData();
    computeWeekData();
    syncOtherStyles();
}

// Keeps the day: the new style's record already describes it, so only its year, month and week
// data are derived.
void CalendarState::changeStyle(CalendarStyle s) {
    style = s;
    computeYearData();
    computeMonthData();
    computeWeekData();
}

// For a changed month within the same year; neither February nor year data is renewed.
void CalendarState::changeMonth() {
    clampDay();
    StyleDate& r = current();
    dayNumber = dayNumberOf(style, r.day, r.month, r.year);
    weekday = static_cast<std::int16_t>(weekdayOf(dayNumber));
    computeMonthData();
    computeWeekData();
    syncOtherStyles();
}

// For a changed day within the same month; month and year data stay as they are.
void CalendarState::changeDay() {
    StyleDate& r = current();
    dayNumber = dayNumberOf(style, r.day, r.month, r.year);
    weekday = static_cast<std::int16_t>(weekdayOf(dayNumber));
    computeWeekData();
    syncOtherStyles();
}

// Checks the range before writing anything, then takes the cheapest update that is enough: day,
// month or whole year. Both callers pass the same number for days and step.
bool CalendarState::moveBy(int days, int step) {
    const std::int32_t t = dayNumber + days;
    if (!inRange(t)) return false;
    StyleDate& r = current();
    if (t < r.yearStart || t > r.yearEnd) {
        dayNumber = t;
        // In another year all three records are rebuilt from the day number, so recomputeAll finds
        // a complete date whichever style is current.
        oldFromDayNumber(t);
        worldFromOld();
        newFromOld();
        recomputeAll();
    } else if (r.day + step >= 1 && r.day + step <= r.monthLength[r.month]) {
        r.day = static_cast<std::int16_t>(r.day + step);
        changeDay();
    } else {
        // The target is in the same year but another month, so month and day are found again from
        // the day of the year.
        setDayFromDayOfYear(static_cast<int>(t - r.yearStart + 1));
        changeMonth();
    }
    return true;
}

bool CalendarState::moveByWeeks(int n) {
    return moveBy(7 * n, 7 * n);
}
bool CalendarState::moveByDays(int n) {
    return moveBy(n, n);
}

// The range is not checked here, and a day past the month's end is clamped by recomputeAll.
void CalendarState::goToDate(CalendarStyle s, int d, int m, int y) {
    style = s;
    StyleDate& r = current();
    r.year = static_cast<std::int16_t>(y);
    r.month = static_cast<std::int16_t>(m);
    r.day = static_cast<std::int16_t>(d);
    recomputeAll();
}

// Takes a new-style date but keeps the current style, so that style's record must be converted
// before recomputeAll reads it.
void CalendarState::goToToday(int d, int m, int y) {
    StyleDate& r = date(CalendarStyle::New);
    r.year = static_cast<std::int16_t>(y);
    r.month = static_cast<std::int16_t>(m);
    r.day = static_cast<std::int16_t>(d);
    dayNumber = dayNumberOf(CalendarStyle::New, d, m, y);
    oldFromDayNumber(dayNumber);
    worldFromOld();
    if (style == CalendarStyle::New) {
        setFebruary(CalendarStyle::New);
    } else {
        newFromOld();
    }
    recomputeAll();
}

// Leaves Easter, year data and week numbers as they were. A walk calls recomputeWeekOfYear, or
// computeYearData on entering another year, before asking for week names or the tone.
void CalendarState::dateForDayNumber(std::int32_t n) {
    dayNumber = n;
    oldFromDayNumber(n);
    worldFromOld();
    newFromOld();
    weekday = static_cast<std::int16_t>(weekdayOf(n));
}

int CalendarState::toneOfDay() const {
    auto b = static_cast<std::int16_t>(dayNumber - easter);
    // No tone from the Sunday before Easter to the Saturday after it, nor in the seven days from
    // Pentecost.
    if ((b >= -7 && b < 7) || (b > 48 && b < 56)) return 0;
    // Tones start with 1 on the Sunday after Easter and change weekly. Before this year's Easter
    // the count runs from the previous one: on 14.1.2000, 278 days after Easter 1999, (278 - 7) /
    // 7 + 1 = 39 and 39 % 8 = 7.
    b = b < 0 ? static_cast<std::int16_t>(dayNumber - previousEaster - 7)
              : static_cast<std::int16_t>(b - 7);
    const int tone = (b / 7 + 1) % 8;
    return tone == 0 ? 8 : tone;
}

// Entry i names week i + 1 of the year, so the blocks must join without a gap: the three named
// weeks are W - 10 to W - 8, Lent starts at W - 7, Easter week is W, and the count after Pentecost
// starts at W + 7.
std::vector<std::string> CalendarState::weekListNames() const {
    const int W = easterWeek;
    const int H = pentecostWeekAtYearStart;
    const int K = weeksAfterPentecost;
    std::vector<std::string> names;
    for (int w = 1; w <= W - 11; ++w)
        names.push_back(std::to_string(w - 1 + H) + "-я по Пятидесятнице");
    names.push_back("О мытаре и фарисее");
    names.push_back("О блудном сыне");
    names.push_back("Сырная седмица");
    for (int w = W - 7; w <= W - 2; ++w)
        names.push_back(std::to_string(w - W + 8) + "-я Великого поста");
    names.push_back("Страстная седмица");
    names.push_back("Светлая седмица");
    for (int w = W + 1; w <= W + 6; ++w) names.push_back(std::to_string(w - W + 1) + "-я по Пасхе");
    for (int k = 1; k <= K; ++k) names.push_back(std::to_string(k) + "-я по Пятидесятнице");
    return names;
}

// Uses the same week borders as weekListNames; each test relies on the earlier ones having failed,
// so their order matters.
std::string CalendarState::dayWeekName() const {
    const int W = easterWeek;
    const int H = pentecostWeekAtYearStart;
    const int w = current().weekOfYear;
    // After Pentecost and in Lent a Sunday closes its church week, though weekOfYear starts a new
    // week with it, so its number is one less than that of the weekdays after it. After Easter the
    // Sunday opens the week and shares its number.
    if (weekday == 7) {
        if (w < W - 7) return std::to_string(w + H - 2) + "-я по Пятидесятнице.";
        if (w < W - 1) return std::to_string(w - W + 7) + "-я Великого поста.";
        if (w == W - 1) return "Страстной седмицы.";
        if (w < W + 7) return std::to_string(w - W + 1) + "-я по Пасхе.";
        return std::to_string(w - W - 7) + "-я по Пятидесятнице.";
    }
    // H is the number of the year's first week. On 14.1.2000 new style w = 3 and H = 31, giving
    // 33.
    if (w < W - 7) return std::to_string(w + H - 1) + "-ой седмицы по Пятидесятнице.";
    if (w < W - 1) return std::to_string(w - W + 8) + "-ой седмицы Великого поста.";
    if (w == W - 1) return "Страстной седмицы.";
    if (w == W) return "Светлой седмицы.";
    if (w < W + 7) return std::to_string(w - W + 1) + "-ой седмицы по Пасхе.";
    return std::to_string(w - W - 6) + "-ой седмицы по Пятидесятнице.";
}
