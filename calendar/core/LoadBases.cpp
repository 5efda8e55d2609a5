#include "calendar/core/LoadBases.h"

#include <algorithm>

namespace {

constexpr const char* kParagraph = "\\par\r\n";
constexpr const char* kBlankPrefix = "\\f1    \\f0  ";

// The month files, January first (February by the length of the year).
constexpr std::array<const char*, 12> kMonthFiles = {
    "January.DAT",   "February28.DAT", "March.DAT",    "April.DAT",
    "May.DAT",       "June.DAT",       "July.DAT",     "August.DAT",
    "September.DAT", "October.DAT",    "November.DAT", "December.DAT"};

// Sets a record's date for this year or the year before.
void SetDate(TMovableRecord& record, bool previous, std::int32_t date) {
    (previous ? record.PreviousDate : record.Date) = date;
}

TMovableRecord* Record(std::vector<TMovableRecord>& table, int number) {
    return number >= 1 && number <= static_cast<int>(table.size())
               ? &table[static_cast<std::size_t>(number - 1)]
               : nullptr;
}

void SetRecord(std::vector<TMovableRecord>& table, int number, bool previous, std::int32_t date) {
    if (TMovableRecord* record = Record(table, number)) SetDate(*record, previous, date);
}

bool HasDate(const TMovableRecord& r, std::int32_t n) {
    return (r.Date != 0 && r.Date == n) || (r.PreviousDate != 0 && r.PreviousDate == n);
}

}  // namespace

std::string ConvertTextLine(const std::string& value) {
    static const std::pair<const char*, const char*> kMarkers[] = {
        {"{1}", "\\f1 (+)\\f0  "}, {"{2}", "\\f1  +)\\f0  "},    {"{3}", "\\f1  + \\f0  "},
        {"{5}", "\\f1  c \\f0  "}, {"{6}", "\\f1  \xF8 \\f0  "},  // ш in Windows-1251
    };
    for (const auto& [marker, prefix] : kMarkers) {
        if (value.rfind(marker, 0) == 0) {
            std::string rest = value.substr(3);
            rest.erase(0, rest.find_first_not_of(' '));
            return prefix + rest + kParagraph;
        }
    }
    return std::string("\\f1  \xB7 \\f0  ") + value + kParagraph;  // a middle dot
}

std::string NoteLine(const std::string& value) {
    return kBlankPrefix + value + kParagraph;
}

std::string monthFileFor(int oldMonth, int oldYearLength) {
    if (oldMonth == 2) return oldYearLength == 366 ? "February29.DAT" : "February28.DAT";
    return kMonthFiles[static_cast<std::size_t>(std::clamp(oldMonth, 1, 12) - 1)];
}

void TCalendarBases::loadDataFiles(const std::string& folder) {
    FFolder = folder;
    FMonthFiles.clear();
    loadRecords("Relocatable.DAT", EasterTexts, false);
    loadRecords("Relocatable1.DAT", WeekdayRuleTexts, false);
    loadRecords("Weekdays.DAT", EasterDayNames, true);
    loadRecords("Weekdays1.DAT", WeekdayRuleNames, true);
    loadRecords("SpecWeekDays.DAT", SpecialDayNames, true);
    loadRecords("Special.DAT", SpecialTexts, false);
}

void TCalendarBases::loadRecords(const std::string& fileName, std::vector<TMovableRecord>& table,
                                 bool names) {
    table.clear();
    const std::optional<TIniFile> file = TIniFile::Load(FFolder + "/" + fileName);
    if (!file) return;
    const int count = file->RecordCount();
    for (int k = 1; k <= count; ++k) {
        TMovableRecord record;
        for (const auto& [key, value] : file->Section(std::to_string(k))->Entries()) {
            if (key == "red")
                record.Red = record.Red || !value.empty();
            else if (key == "days")
                record.Days = LeadingNumber(value);
            else if (key == "day")
                record.Day = LeadingNumber(value);
            else if (key == "month")
                record.Month = LeadingNumber(value);
            else if (key == "weekday")
                record.Weekday = LeadingNumber(value);
            else if (names && key == "0")
                record.Name = value;
            else if (names)
                continue;
            else if (key == "0")
                record.Slots.Group0 += ConvertTextLine(value);
            else if (key == "11")
                record.Slots.Before1 += ConvertTextLine(value);
            else if (key == "19")
                record.Slots.After1 += ConvertTextLine(value);
            else if (key == "21")
                record.Slots.Before2 += ConvertTextLine(value);
            else if (key == "29")
                record.Slots.After2 += ConvertTextLine(value);
            else if (key == "31")
                record.Slots.Before3 += ConvertTextLine(value);
            else if (key == "39")
                record.Slots.After3 += ConvertTextLine(value);
            else if (key == "4")
                record.Slots.Notes += NoteLine(value);
        }
        table.push_back(std::move(record));
    }
}

void TCalendarBases::attach(CalendarState& state) {
    state.onYearData = [this](CalendarState& s) { computeMovableDates(s); };
    state.onMonthData = [this](CalendarState& s) { buildMonthRedDays(s); };
}

void TCalendarBases::computeMovableDates(const CalendarState& state) {
    const int P = state.paschalYear;
    for (const bool previous : {false, true}) {
        const int year = previous ? P - 1 : P;
        const std::int32_t easter = previous ? state.previousEaster : state.easter;
        for (auto* table : {&EasterTexts, &EasterDayNames}) {
            for (TMovableRecord& r : *table) {
                if (!previous) r.Date = easter + r.Days;
            }
        }
        for (auto* table : {&WeekdayRuleTexts, &WeekdayRuleNames}) {
            for (TMovableRecord& r : *table) {
                SetDate(r, previous,
                        shiftToWeekday(dayNumberOf(Old, r.Day, r.Month, year), r.Weekday));
            }
        }
        std::int32_t g = 0;
        specialDayNames(year, easter, g, previous);
        specialTexts(year, easter, g, previous);
    }
}

void TCalendarBases::specialDayNames(int year, std::int32_t E, std::int32_t& g, bool previous) {
    auto& t = SpecialDayNames;
    for (TMovableRecord& r : t) SetDate(r, previous, 0);
    const auto old = [year](int d, int m) { return dayNumberOf(Old, d, m, year); };
    const std::int32_t x = E - 57;
    if (x == old(2, 2))
        SetRecord(t, 2, previous, x);
    else
        SetRecord(t, 1, previous, x);
    if (t.size() >= 3) {
        g = E - 17;
        if (g == old(25, 3)) g = E - 19;
        SetRecord(t, 3, previous, g);
    }
    const std::int32_t s = shiftToWeekday(old(27, 10), -6);
    if (s == old(22, 10)) {
        SetRecord(t, 4, previous, s - 7);
    } else if (s == old(24, 10)) {
        SetRecord(t, 5, previous, s);
        SetRecord(t, 6, previous, s - 7);
    } else {
        SetRecord(t, 4, previous, s);
    }
}

void TCalendarBases::specialTexts(int year, std::int32_t E, std::int32_t g, bool previous) {
    auto& t = SpecialTexts;
    for (TMovableRecord& r : t) SetDate(r, previous, 0);
    const auto old = [year](int d, int m) { return dayNumberOf(Old, d, m, year); };
    const auto set = [&](int number, std::int32_t date) { SetRecord(t, number, previous, date); };
    // 1: the Sunday after the Nativity.
    std::int32_t x = old(25, 12);
    set(1, weekdayOf(x) == 7 ? x + 1 : shiftToWeekday(x, 7));
    // 2, 3 and 10: the Meeting, its forefeast and the end of its afterfeast.
    const std::int32_t meeting = old(2, 2);
    std::int32_t record3 = 0;
    std::int32_t record10 = 0;
    if (meeting == E - 48) {
        set(3, meeting - 1);
        set(2, meeting - 2);
    } else {
        record3 = meeting;
        set(3, meeting);
        set(2, meeting - 1);
        const std::int32_t d = E - meeting;
        if (d >= 64)
            record10 = meeting + 7;
        else if (d >= 61)
            record10 = E - 58;
        else if (d >= 57)
            record10 = E - 54;
        else if (d >= 55)
            record10 = E - 52;
        else if (d >= 53)
            record10 = E - 50;
        else if (d >= 50)
            record10 = E - 49;
        set(10, record10);
    }
    // 4 to 9: the days of the afterfeast.
    if (record10 != 0) {
        for (int k = 4; k <= 9 && k <= record10 - record3 + 2; ++k) set(k, record3 + k - 3);
    }
    // 11, 12: the finding of the head of the Forerunner.
    x = old(24, 2);
    if (x == E - 57 || x == E - 53 || x == E - 51 || x == E - 48) {
        set(11, x - 1);
    } else if (E - x >= 44 && E - x <= 47) {
        set(12, x);
    } else {
        set(11, x);
    }
    // 13: the Forty Martyrs.
    x = old(9, 3);
    if (x == E - 25)
        x -= 1;
    else if (g != 0 && x == g)
        x -= 2;
    else if (x == E - 15)
        x += 1;
    set(13, x);
    // 14, 15: the Annunciation moved.
    x = old(25, 3);
    if (x == E - 18 || x == E - 16) {
        set(14, x - 2);
        set(15, x + 1);
    } else if (x == E - 8) {
        set(14, x - 2);
    }
    // 16 to 18: days of Lent unless a great feast falls on them.
    const int offsets[] = {36, 29, 22};
    for (int i = 0; i < 3; ++i) {
        x = E - offsets[i];
        if (x != old(24, 2) && x != old(9, 3) && x != old(25, 3)) set(16 + i, x);
    }
    // 19: 9 May of the new style.
    set(19, dayNumberOf(New, 9, 5, year));
    // 20: 25 May moved off the days around Pentecost.
    x = old(25, 5);
    if (x == E + 48)
        x -= 2;
    else if (x == E + 49)
        x -= 3;
    else if (x == E + 50)
        x += 1;
    else if (x == E + 56)
        x -= 2;
    set(20, x);
    // 21 to 62: the days from E + 58 to 28 June.
    const std::int32_t last = old(28, 6) - E - 57;
    for (int i = 1; i <= last && 20 + i <= 62; ++i) set(20 + i, E + 57 + i);
    // 63, 64: the Sunday nearest 16 July and 11 October.
    for (const auto& [number, date] : {std::pair{63, old(16, 7)}, std::pair{64, old(11, 10)}}) {
        const int v = weekdayOf(date);
        set(number, 7 - v > 3 ? shiftToWeekday(date, -7) : date + (7 - v));
    }
}

const TIniSection* TCalendarBases::readSection(const std::string& file,
                                               const std::string& section) {
    auto it = FMonthFiles.find(file);
    if (it == FMonthFiles.end())
        it = FMonthFiles.emplace(file, TIniFile::Load(FFolder + "/" + file)).first;
    return it->second ? it->second->Section(section) : nullptr;
}

void TCalendarBases::buildMonthRedDays(const CalendarState& state) {
    const StyleDate& r = state.current();
    const int length = r.monthLength[r.month];
    MonthRedDays.assign(static_cast<std::size_t>(length) + 1, false);
    CalendarState walker = state;  // the shown state stays as it is
    for (int d = 1; d <= length; ++d) {
        walker.dateForDayNumber(r.monthStart + d - 1);
        const StyleDate& o = walker.date(Old);
        const TIniSection* section =
            readSection(monthFileFor(o.month, o.yearLength), std::to_string(o.day));
        // The profile functions read the first "Red" of a section.
        if (section != nullptr && section->Has("red") && section->Texts("red").front() == "1")
            MonthRedDays[d] = true;
    }
    for (const auto* table : {&EasterTexts, &WeekdayRuleTexts, &SpecialTexts, &EasterDayNames,
                              &WeekdayRuleNames, &SpecialDayNames}) {
        for (const TMovableRecord& record : *table) {
            if (!record.Red) continue;
            for (const std::int32_t n : {record.Date, record.PreviousDate}) {
                if (n != 0 && n >= r.monthStart && n <= r.monthEnd)
                    MonthRedDays[static_cast<std::size_t>(n - r.monthStart + 1)] = true;
            }
        }
    }
}

std::string TCalendarBases::composeDayTexts(const CalendarState& state, bool& red) {
    const std::int32_t D = state.dayNumber;
    if (weekdayOf(D) == 7) red = true;
    std::array<std::string, 5> groups;
    const StyleDate& o = state.date(Old);
    if (const TIniSection* section =
            readSection(monthFileFor(o.month, o.yearLength), std::to_string(o.day))) {
        for (const auto& [key, value] : section->Entries()) {
            if (key == "red")
                red = true;
            else if (key == "0" || key == "1" || key == "2" || key == "3")
                groups[static_cast<std::size_t>(key[0] - '0')] += ConvertTextLine(value);
            else if (key == "4")
                groups[4] += NoteLine(value);
        }
    }
    const auto apply = [&](const TMovableRecord& r, bool groupFirst) {
        if (r.Red) red = true;
        groups[0] = groupFirst ? r.Slots.Group0 + groups[0] : groups[0] + r.Slots.Group0;
        groups[1] = r.Slots.Before1 + groups[1] + r.Slots.After1;
        groups[2] = r.Slots.Before2 + groups[2] + r.Slots.After2;
        groups[3] = r.Slots.Before3 + groups[3] + r.Slots.After3;
        groups[4] += r.Slots.Notes;
    };
    for (const TMovableRecord& r : EasterTexts) {
        if (r.Date == D) apply(r, D == state.easter);
    }
    for (const TMovableRecord& r : WeekdayRuleTexts) {
        if (HasDate(r, D)) apply(r, false);
    }
    for (const TMovableRecord& r : SpecialTexts) {
        if (HasDate(r, D)) apply(r, false);
    }
    std::string result;
    for (const std::string& group : groups) {
        if (!group.empty()) result += kParagraph + group;
    }
    return result;
}

void TCalendarBases::weekdayLineNames(const CalendarState& state, bool& red,
                                      std::vector<std::string>& replacing,
                                      std::vector<std::string>& appended) const {
    const std::int32_t D = state.dayNumber;
    const auto take = [&](const TMovableRecord& r) {
        if (r.Red) red = true;
        (r.Name.rfind(",", 0) == 0 ? appended : replacing).push_back(r.Name);
    };
    for (const TMovableRecord& r : EasterDayNames) {
        if (r.Date == D) take(r);
    }
    for (const auto* table : {&WeekdayRuleNames, &SpecialDayNames}) {
        for (const TMovableRecord& r : *table) {
            if (HasDate(r, D)) take(r);
        }
    }
}
