#pragma once
// The calendar's reports: rich-text documents of the day, the week, the
// month, the year, the main feasts and a text selection, assembled from the
// current day's state (Calculate.h) and the data files (LoadBases.h). The
// documents are RTF in Windows-1251 with two fonts (the user's and Courier
// New) and two colours (navy text, red for red days and search hits).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calendar/core/Calculate.h"
#include "calendar/core/DayTexts.h"
#include "calendar/core/LoadBases.h"

// The settings the reports read.
struct TReportSettings {
    std::string FontName = "Times New Roman";
    int FontSize = 12;
    bool Bold = false;
    bool Italic = false;
    bool Indiction = false;  // the indiction line
    bool AllStyles = false;  // every date in all three styles
};

struct TCalendarSettings;
// The report settings among the user's calendar settings.
TReportSettings ReportSettingsOf(const TCalendarSettings& settings);

enum class TReportView { Day = 0, Week = 1, Month = 2, Year = 3, Feasts = 4 };

class TReportBuilder {
public:
    // Reports on `state` from the shared `bases`. The state is only read: a
    // view of many days walks a copy of it.
    TReportBuilder(const CalendarState& state, const TCalendarBases& bases)
        : FState(state), FDays(bases) {}

    // Changing the settings makes every cached view out of date.
    void SetSettings(const TReportSettings& settings);
    const TReportSettings& Settings() const { return FSettings; }

    // The document of a view, rebuilt only when the style or the view's key
    // day changed since it was last built.
    const std::string& BuildCurrentReport(TReportView view);
    // The selection view for `term` (as typed), over the current year.
    std::string RunSelection(const std::string& term, bool wholeWord);

    // The line builders, of the current day.
    std::string Header() const;
    std::string IndictionLine() const { return IndictionLine(FState); }
    std::string DateLine(bool showYear, bool showEra) const {
        return DateLine(FState, showYear, showEra);
    }
    std::string WeekdayLine() { return WeekdayLine(FState); }
    // The current day's block (indiction line as asked), its colour word first.
    std::string DayBlock(bool withIndiction, bool showYear, bool showEra) {
        return DayBlock(FState, withIndiction, showYear, showEra);
    }

    // Whether the day described last is red.
    bool Red() const { return FRed; }

private:
    // The line builders of `day`: the state itself or a copy walking a view.
    std::string IndictionLine(const CalendarState& day) const;
    std::string DateLine(const CalendarState& day, bool showYear, bool showEra) const;
    std::string WeekdayLine(const CalendarState& day);
    std::string DayBlock(const CalendarState& day, bool withIndiction, bool showYear, bool showEra);

    std::string DayView();
    std::string WeekView();
    std::string MonthView();
    std::string YearView();
    std::string FeastsView();
    std::string Title(int day, int month, int year) const;
    // Moves `walker` to day `n` of a week walk begun in year `startYear` of
    // its style; in another year it takes that year's data and week number.
    static void WalkTo(CalendarState& walker, std::int32_t n, int startYear);
    // The date part of an entry for a fixed old-style date placed in the
    // year of `walker` (key 0 when it has no place in it); moves `walker` there.
    std::string PlaceDate(CalendarState& walker, int day, int month, std::int32_t& key);

    const CalendarState& FState;
    TDayTexts FDays;
    TReportSettings FSettings;
    bool FRed = false;
    struct TCacheEntry {
        std::optional<CalendarStyle> Style;  // nothing: not built since the settings changed
        std::int32_t Key = 0;
        std::string Document;
    };
    std::array<TCacheEntry, 5> FCache;
};
