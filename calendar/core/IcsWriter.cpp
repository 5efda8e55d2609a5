/*
 * Turns a list of days into the text of one iCalendar file. Each day becomes an all-day event; its
 * texts are escaped first and folded afterwards, because escaping adds octets that count towards
 * the line limit. The time stamp is written as given, so the caller must supply it in its final
 * form.
 */
#include "calendar/core/IcsWriter.h"

#include <cstdio>

std::string IcsEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            // CR LF is one line break, so its LF is skipped here; a lone CR also becomes a break.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\n";
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
            // other control characters are not allowed in TEXT
        } else {
            out += c;
        }
    }
    return out;
}

std::string FoldIcsLine(const std::string& line) {
    std::string out;
    std::size_t start = 0;
    std::size_t limit = 75;  // continuation lines spend one octet on the blank
    while (line.size() - start > limit) {
        // Octets of the form 10xxxxxx continue a character, so the cut moves back to where that
        // character starts. A plain line of 208 octets is cut into 75, 74 and 59.
        std::size_t end = start + limit;
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
        out.append(line, start, end - start);
        out += "\r\n ";
        start = end;
        limit = 74;
    }
    out.append(line, start, std::string::npos);
    out += "\r\n";
    return out;
}

std::string WriteIcs(const std::string& name, const std::vector<TIcsDay>& days,
                     const std::string& stamp) {
    std::string out =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quell//Nestrel Calendar//RU\r\n"
        "CALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\n";
    out += FoldIcsLine("X-WR-CALNAME:" + IcsEscape(name));
    for (const TIcsDay& day : days) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d%02d%02d", day.Year, day.Month, day.Day);
        out += "BEGIN:VEVENT\r\n";
        // The id is built from the date alone, so two entries for one date in the same list would
        // share it.
        out += std::string("UID:") + date + "-nestrel@quell.invalid\r\n";
        out += "DTSTAMP:" + stamp + "\r\n";
        out += std::string("DTSTART;VALUE=DATE:") + date + "\r\n";
        // A one-day event needs no DTEND: its duration is one day.
        out += FoldIcsLine("SUMMARY:" + IcsEscape(day.Summary));
        if (!day.Description.empty())
            out += FoldIcsLine("DESCRIPTION:" + IcsEscape(day.Description));
        if (day.Red) out += FoldIcsLine("CATEGORIES:" + IcsEscape("Праздник"));
        out += "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
    }
    out += "END:VCALENDAR\r\n";
    return out;
}
