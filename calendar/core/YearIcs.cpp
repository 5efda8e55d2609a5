#include "calendar/core/YearIcs.h"

#include <ctime>

#include "calendar/core/IcsWriter.h"
#include "calendar/core/LoadBases.h"
#include "calendar/core/ReportText.h"

namespace {

// A text line without the service-rank sign in front of it.
std::string WithoutRankSign(const std::string& line) {
    for (const char* sign : {"(+) ", "+) ", "+ ", "c ", "ш ", "· "}) {
        if (line.rfind(sign, 0) != 0) continue;
        const std::size_t text = line.find_first_not_of(' ', std::string(sign).size());
        return text == std::string::npos ? std::string() : line.substr(text);
    }
    return line;
}

// The weekday line without its tone (" Глас 3-й.").
std::string WithoutTone(const std::string& line) {
    const std::size_t tone = line.rfind(" Глас ");
    return tone == std::string::npos ? line : line.substr(0, tone);
}

// The day's principal commemoration, for the event's title: a great feast
// (its "(+)" text); else on a Sunday, a day of Bright Week or a named day (a
// weekday line from the data, such as a parental Saturday) that name, then
// the first commemoration; else the first commemoration, the texts being in
// the order of their service rank; a day without texts is its weekday line.
std::string PrincipalCommemoration(const std::vector<std::string>& lines,
                                   const CalendarState& state) {
    if (lines.size() < 2) return {};
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].rfind("(+) ", 0) == 0) return WithoutRankSign(lines[i]);
    }
    const std::string computed =
        std::string(kChurchWeekdayNames[static_cast<std::size_t>(state.weekday - 1)]) + " " +
        state.dayWeekName();
    // The days of Bright Week are the feast's own, whatever saint falls on them.
    const std::int32_t fromEaster = state.dayNumber - state.easter;
    const bool named = lines[1].rfind(computed, 0) != 0 || (fromEaster >= 1 && fromEaster <= 6);
    const std::string firstText = lines.size() > 2 ? WithoutRankSign(lines[2]) : std::string();
    if (named || state.weekday == 7) {
        const std::string name = WithoutTone(lines[1]);
        return firstText.empty() ? name : name + " " + firstText;
    }
    return firstText.empty() ? WithoutTone(lines[1]) : firstText;
}

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[20];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

TIcsDay DayOf(CalendarState& state, TReportBuilder& reports, int day, int month, int year) {
    TIcsDay event;
    event.Year = year;
    event.Month = month;
    event.Day = day;
    const std::vector<std::string> lines =
        PlainLinesOfFragment(reports.DayBlock(false, false, false));
    event.Red = reports.Red();
    const StyleDate& old = state.date(CalendarStyle::Old);
    // Lines: the date, the weekday line, then the texts with their rank signs.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!event.Description.empty()) event.Description += '\n';
        event.Description += lines[i];
        if (i == 1) {
            event.Description += "\nПо старому стилю: " + std::to_string(old.day) + "." +
                                 std::to_string(old.month) + "." + std::to_string(old.year);
        }
    }
    event.Summary = PrincipalCommemoration(lines, state);
    return event;
}

}  // namespace

std::optional<std::string> YearAsIcs(const TCalendarBases& bases, int minYear, int maxYear,
                                     const TReportSettings& settings, int year) {
    CalendarState state;
    TReportBuilder reports(state, bases);
    reports.SetSettings(settings);
    state.setRange(minYear, maxYear);
    state.style = CalendarStyle::New;
    if (year < 1 || year > 3000 || !state.inRange(dayNumberOf(CalendarStyle::New, 1, 1, year)) ||
        !state.inRange(dayNumberOf(CalendarStyle::New, 31, 12, year))) {
        return std::nullopt;
    }
    std::vector<TIcsDay> days;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= monthLengthOf(CalendarStyle::New, month, year); ++day) {
            state.goToDate(CalendarStyle::New, day, month, year);
            days.push_back(DayOf(state, reports, day, month, year));
        }
    }
    return WriteIcs("Церковный календарь " + std::to_string(year), days, Stamp());
}
