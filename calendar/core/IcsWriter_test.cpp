/*
 * Checks the iCalendar output at three levels: the escaping of single values, the folding of long
 * lines and a complete file with one event. The folding test undoes the folds and compares the
 * result with the input, so it does not depend on where the cuts fall.
 */
#include "calendar/core/IcsWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(IcsWriter, EscapesTextValues) {
    EXPECT_EQ(IcsEscape("a\\b;c,d\ne\r\nf"), "a\\\\b\\;c\\,d\\ne\\nf");
    EXPECT_EQ(IcsEscape("Прп. Иоанна\x01"), "Прп. Иоанна");
}

TEST(IcsWriter, FoldsAt75OctetsBetweenCharacters) {
    const std::string line = "SUMMARY:" + std::string(200, 'x');
    const std::string folded = FoldIcsLine(line);
    std::string unfolded;
    std::size_t start = 0;
    while (start < folded.size()) {
        const std::size_t end = folded.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const std::string piece = folded.substr(start, end - start);
        EXPECT_LE(piece.size(), 75u);
        // Pieces after the first begin with the blank that folding added, which is not part of the
        // content.
        unfolded += start == 0 ? piece : piece.substr(1);
        start = end + 2;
    }
    EXPECT_EQ(unfolded, line);
    // Two-octet letters are never cut in half.
    const std::string russian =
        "SUMMARY:" + std::string(40, ' ') + "Святых отцов Вселенских Соборов";
    // The text has 72 octets before "Вселенских", so В takes octets 73 and 74 and с takes 75 and
    // 76. A cut at 75 would split с; the first line must end at 74. A lead octet of a two-octet
    // letter has the form 110xxxxx, which the mask E0 picks out.
    for (std::size_t at = 0, end;
         (end = FoldIcsLine(russian).find("\r\n", at)) != std::string::npos; at = end + 2) {
        const std::string text = FoldIcsLine(russian);
        EXPECT_NE(static_cast<unsigned char>(text[end - 1]) & 0xE0, 0xC0u)
            << "cut after a lead octet";
    }
    EXPECT_EQ(FoldIcsLine("VERSION:2.0"), "VERSION:2.0\r\n");
}

TEST(IcsWriter, WritesAllDayEventsWithStableIds) {
    TIcsDay day;
    day.Year = 2026;
    day.Month = 4;
    day.Day = 12;
    day.Summary = "ПАСХА";
    day.Description = "Неделя\nтекст";
    day.Red = true;
    const std::string ics = WriteIcs("Календарь", {day}, "20261213T120000Z");
    for (const char* line :
         {"BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", "UID:20260412-nestrel@quell.invalid\r\n",
          "DTSTAMP:20261213T120000Z\r\n", "DTSTART;VALUE=DATE:20260412\r\n", "SUMMARY:ПАСХА\r\n",
          "DESCRIPTION:Неделя\\nтекст\r\n", "CATEGORIES:Праздник\r\n",
          "END:VEVENT\r\nEND:VCALENDAR\r\n"}) {
        EXPECT_NE(ics.find(line), std::string::npos) << line;
    }
    // Every line ends in CRLF, and there is no other CR or LF.
    std::size_t lines = 0;
    for (std::size_t i = 0; i < ics.size(); ++i) {
        if (ics[i] == '\n') {
            ++lines;
            EXPECT_TRUE(i > 0 && ics[i - 1] == '\r') << "a bare LF at " << i;
        } else if (ics[i] == '\r') {
            EXPECT_TRUE(i + 1 < ics.size() && ics[i + 1] == '\n') << "a bare CR at " << i;
        }
    }
    // Five header lines, the calendar name, nine lines for the event and the closing line make 16.
    // A day without a description or not red would give one line fewer for each.
    EXPECT_EQ(lines, 16u);
    EXPECT_EQ(ics.substr(ics.size() - 2), "\r\n");
}

}  // namespace
