#pragma once
// The calendar's settings in the per-user settings store: read with their
// defaults at start, written back at exit. Every value is stored as text.

#include <optional>
#include <string>
#include <utility>

#include "calendar/core/Calculate.h"

class TSettingsStore;

// The key that holds the calendar's settings.
extern const char* const kCalendarSettingsKey;

struct TCalendarSettings {
    CalendarStyle Style = CalendarStyle::Old;
    int FirstWeekday = 7;  // 7 = Sunday or 1 = Monday
    int WindowState = 0;   // 0 normal, 2 maximized (a minimized window starts normal)
    double Height = 6850;  // twips
    double Width = 9600;
    std::optional<double> Left, Top;  // none: centred by the window
    std::string FontName = "System";
    int FontSize = 10;
    bool FontBold = false;  // never read: every run starts without them
    bool FontItalic = false;
    bool ShowIndiction = false;
    bool ShowAllStyles = false;
    std::string LastDir;
    int MinYear = 1901;  // the working range, old-style years
    int MaxYear = 2100;
};

// The settings in `store`, defaults for what is missing or unreadable. The
// range must hold `currentYear`; one that does not falls back to its default
// bound, and one outside 1..3000 or upside down to the default range.
TCalendarSettings ReadCalendarSettings(const TSettingsStore& store, int currentYear);

// Puts every setting into `store` (the geometry only when `normalWindow`);
// the caller saves the store.
void WriteCalendarSettings(TSettingsStore& store, const TCalendarSettings& settings,
                           bool normalWindow);

// The range typed into the range dialog: the whole parts of the two numbers,
// accepted only when 1 <= min < currentYear < max <= 3000.
std::optional<std::pair<int, int>> CheckedRange(const std::string& minText,
                                                const std::string& maxText, int currentYear);
