#pragma once
// A new-style year of the calendar as an iCalendar document: every day an
// all-day event with the day's first text as its title and the weekday line,
// the old-style date and all texts as its description.

#include <optional>
#include <string>

#include "calendar/core/SetReport.h"

// The document for new-style `year`, or nothing when a day of it lies outside
// the working range minYear..maxYear. Reads the data in `bases` (loaded).
std::optional<std::string> YearAsIcs(const TCalendarBases& bases, int minYear, int maxYear,
                                     const TReportSettings& settings, int year);
