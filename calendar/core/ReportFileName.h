#pragma once
// The names of the report pages and the file name the save dialog proposes
// for the page shown: the page's date in the words the navigator shows.

#include <array>
#include <string>

#include "calendar/core/Navigator.h"

// The captions of the seven pages (UTF-8), the day first.
extern const std::array<const char*, 7> kReportPageNames;

// "Апрель 12, 2026 от Р.Х. (новый стиль)" for the day, the week's entry for
// the week, the month and year for the month, the year for the year, the
// page's caption for the others.
std::string ProposedReportName(const TNavigator& navigator, int page);
