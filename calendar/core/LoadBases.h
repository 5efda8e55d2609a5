#pragma once
// The calendar's data files (folder "Calendar" beside the program) and what
// is computed from them: the six tables of movable records, their dates in
// the current paschal year and the year before, the red days of the shown
// month, and the assembled text of one day. Texts are rich-text fragments in
// Windows-1251, inserted into the reports as they stand.
//
//   January.DAT ... December.DAT, February28/29.DAT   sections = old-style day
//   Relocatable.DAT   EasterTexts        dated by "days" from Easter
//   Relocatable1.DAT  WeekdayRuleTexts   "weekday" after/before "day"."month"
//   Special.DAT       SpecialTexts       dated by fixed rules, by record number
//   Weekdays.DAT      EasterDayNames     (weekday-line names, key "0")
//   Weekdays1.DAT     WeekdayRuleNames
//   SpecWeekDays.DAT  SpecialDayNames
//
// Missing folders, files, sections and keys read as empty: the calendar then
// runs with empty texts.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calendar/core/Calculate.h"
#include "calendar/core/IniFile.h"

// The eight text slots of a movable day-text record.
struct TTextSlots {
    std::string Group0, Before1, After1, Before2, After2, Before3, After3, Notes;
};

// One record of a movable file.
struct TMovableRecord {
    bool Red = false;
    std::int16_t Days = 0;  // offset from Easter
    std::int16_t Day = 0;   // an old-style date ...
    std::int16_t Month = 0;
    std::int16_t Weekday = 0;       // ... and the weekday code after or before it
    TTextSlots Slots;               // the day-text files
    std::string Name;               // the weekday-line files
    std::int32_t Date = 0;          // in the current paschal year (0: none)
    std::int32_t PreviousDate = 0;  // in the year before
};

// A text line as stored: its service-rank marker turned into the prefix
// written before it, and the paragraph mark after it.
std::string ConvertTextLine(const std::string& value);
// A note line (key "4") as stored.
std::string NoteLine(const std::string& value);
// The month file of an old-style month, February by the length of the year.
std::string monthFileFor(int oldMonth, int oldYearLength);

class TCalendarBases {
public:
    // Reads the six record files of `folder`; month files are read when needed.
    void loadDataFiles(const std::string& folder);

    // Keeps `state`'s movable dates and red days up to date from now on:
    // its year data date the records, its month data mark the red days.
    void attach(CalendarState& state);
    // Dates every record for the state's paschal year and the year before.
    void computeMovableDates(const CalendarState& state);
    // The red days of the state's shown month, index 1 ... month length.
    void buildMonthRedDays(const CalendarState& state);
    // The text groups of the state's current day; sets `red` for a red day.
    std::string composeDayTexts(const CalendarState& state, bool& red);
    // The weekday-line names of the current day: those that replace the
    // computed name and those appended to it (beginning with ",").
    void weekdayLineNames(const CalendarState& state, bool& red,
                          std::vector<std::string>& replacing,
                          std::vector<std::string>& appended) const;

    // A section of a month file (nullptr when there is none).
    const TIniSection* readSection(const std::string& file, const std::string& section);

    std::vector<TMovableRecord> EasterTexts, WeekdayRuleTexts, SpecialTexts;
    std::vector<TMovableRecord> EasterDayNames, WeekdayRuleNames, SpecialDayNames;
    std::vector<bool> MonthRedDays;  // [1 ... month length]

private:
    void loadRecords(const std::string& fileName, std::vector<TMovableRecord>& table, bool names);
    void specialTexts(int year, std::int32_t easter, std::int32_t g, bool previous);
    void specialDayNames(int year, std::int32_t easter, std::int32_t& g, bool previous);

    std::string FFolder;
    std::map<std::string, std::optional<TIniFile>> FMonthFiles;
};
