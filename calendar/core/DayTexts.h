#pragma once
// What the data files say of the days of one state: the movable records dated
// for the state's paschal year and the year before, the red days of the shown
// month and the assembled texts of the current day. Each state that shows or
// walks days keeps its own TDayTexts beside it; the loaded bases are only
// read, so any number of them share one TCalendarBases. Results are computed
// when asked for and kept until the state's paschal year (or shown month)
// changes.

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/core/Calculate.h"
#include "calendar/core/LoadBases.h"

// The dates of one movable record; 0 where it falls on no day.
struct TRecordDates {
    std::int32_t Date = 0;          // in the paschal year
    std::int32_t PreviousDate = 0;  // in the year before

    bool Has(std::int32_t dayNumber) const {
        return dayNumber != 0 && (Date == dayNumber || PreviousDate == dayNumber);
    }
};

// The dates of every record of the six tables, index by index.
struct TMovableDates {
    int PaschalYear = 0;  // 0: not dated yet
    std::vector<TRecordDates> EasterTexts, WeekdayRuleTexts, SpecialTexts;
    std::vector<TRecordDates> EasterDayNames, WeekdayRuleNames, SpecialDayNames;
};

// Dates every record of `bases` for paschal year `paschalYear` and the year
// before.
TMovableDates computeMovableDates(const TCalendarBases& bases, int paschalYear);

class TDayTexts {
public:
    explicit TDayTexts(const TCalendarBases& bases) : FBases(bases) {}

    const TCalendarBases& Bases() const { return FBases; }

    // The record dates for the state's paschal year.
    const TMovableDates& Dates(const CalendarState& state);
    // The red days of the state's shown month, index 1 ... month length.
    const std::vector<bool>& MonthRedDays(const CalendarState& state);
    // The text groups of the state's current day; sets `red` for a red day.
    std::string ComposeDayTexts(const CalendarState& state, bool& red);
    // The weekday-line names of the current day: those that replace the
    // computed name and those appended to it (beginning with ",").
    void WeekdayLineNames(const CalendarState& state, bool& red,
                          std::vector<std::string>& replacing, std::vector<std::string>& appended);

private:
    const TCalendarBases& FBases;
    TMovableDates FDates;
    struct TRedDaysKey {
        CalendarStyle Style = CalendarStyle::New;
        std::int32_t MonthStart = 0;
        std::int32_t MonthEnd = 0;
        int PaschalYear = 0;
        bool operator==(const TRedDaysKey&) const = default;
    };
    TRedDaysKey FRedDaysKey;
    std::vector<bool> FRedDays;
};
