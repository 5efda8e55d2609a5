/*
 * Builds the proposed file name of a report page from the navigator's entries and the state's
 * current date. Pages 0 to 3 join day, week, month or year with the style's entry, the remaining
 * pages give their caption, and a number outside 0 to 6 gives an empty string.
 */
#include "calendar/core/ReportFileName.h"

const std::array<const char*, 7> kReportPageNames = {"День",     "Седмица", "Месяц",     "Год",
                                                     "Основные", "Выборка", "Сокращения"};

std::string ProposedReportName(const TNavigator& navigator, int page) {
    // An index outside the list yields an empty string instead of a read past the end.
    const auto entry = [&navigator](TNavigatorList list) {
        const std::vector<std::string> entries = navigator.Entries(list);
        const int index = navigator.Index(list);
        return index >= 0 && index < static_cast<int>(entries.size())
                   ? entries[static_cast<std::size_t>(index)]
                   : std::string();
    };
    const CalendarState& state = navigator.State();
    const std::string style = entry(TNavigatorList::Style);
    const std::string year = std::to_string(state.current().year);
    // Not taken from the Month list, whose entries carry a number, as in "(4) Апрель".
    const std::string month =
        kMonthNames[static_cast<std::size_t>(civilMonth(state.style, state.current().month) - 1)];
    switch (page) {
        case 0:
            return month + " " + std::to_string(state.current().day) + ", " + year + " " + style;
        case 1:
            return entry(TNavigatorList::Week) + ", " + year + " " + style;
        case 2:
            return month + " " + year + " " + style;
        case 3:
            return year + " " + style;
        default:
            return page >= 0 && page < 7 ? kReportPageNames[static_cast<std::size_t>(page)] : "";
    }
}
