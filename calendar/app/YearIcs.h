#pragma once
// A new-style year of the calendar as an iCalendar document: every day an
// all-day event with the day's first text as its title and the weekday line,
// the old-style date and all texts as its description.

#include <optional>
#include <string>

#include "calendar/core/SetReport.h"

// The document for new-style `year`, or nothing when a day of it lies outside
// the working range minYear..maxYear. Reads the data in `bases` (loaded).
std::optional<std::string> YearAsIcs(TCalendarBases& bases, int minYear, int maxYear,
                                     const TReportSettings& settings, int year);

// The non-empty lines of a report fragment, trimmed, in UTF-8.
std::vector<std::string> PlainLinesOfFragment(const std::string& fragment);

// A whole report document as plain UTF-8 text, one line per paragraph.
std::string PlainTextOfReport(const std::string& rtf);
