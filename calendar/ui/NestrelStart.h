#pragma once
// The calendar program's start: settings, instance marker, splash picture,
// the main window.

// Runs the program in the running QApplication; answers its exit code.
int startCalendar();

// The calendar's own translations (nestrel_ru.ts beside the windows).
inline constexpr const char* kNestrelCatalogue = "nestrel";
