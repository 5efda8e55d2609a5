#pragma once
// iCalendar (RFC 5545) output of calendar days: all-day events that any
// calendar program can import.

#include <string>
#include <vector>

// One day of the calendar as an all-day event. Texts are UTF-8.
struct TIcsDay {
    int Year = 0, Month = 0, Day = 0;  // the civil (new-style) date
    std::string Summary;
    std::string Description;  // lines separated by '\n'
    bool Red = false;         // a feast: marked with a category
};

// `text` escaped for a TEXT value: backslash, semicolon, comma and line breaks.
std::string IcsEscape(const std::string& text);

// A content line folded to lines of at most 75 octets, never inside a UTF-8
// sequence, each ended by CRLF.
std::string FoldIcsLine(const std::string& line);

// A whole VCALENDAR named `name`; `stamp` is the creation time as
// YYYYMMDDTHHMMSSZ. Event ids are stable, so importing the file again
// updates the events instead of doubling them.
std::string WriteIcs(const std::string& name, const std::vector<TIcsDay>& days,
                     const std::string& stamp);
