#pragma once
// Calendar reports as plain text: what the terminal prints, the window saves
// as TXT and the iCalendar export puts into its events.

#include <string>
#include <vector>

// The non-empty lines of a report fragment, trimmed, in UTF-8.
std::vector<std::string> PlainLinesOfFragment(const std::string& fragment);

// A whole report document as plain UTF-8 text, one line per paragraph.
std::string PlainTextOfReport(const std::string& rtf);
