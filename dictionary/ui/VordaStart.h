#pragma once

#include <optional>
// The dictionary program's start: its command line, the single-instance
// hand-over, the fonts, and the main window.

// Runs the program in the application already made; answers the exit code.
// A second start hands over to the running instance and answers 0 without
// making a window.
int StartVorda();

// The dictionary's own translations (vorda_ru.ts beside the windows).
inline constexpr const char* kVordaCatalogue = "vorda";

// -regserver and -unregserver, which need no window (they run over ssh and
// from a package's scripts): done before any display is opened. Answers the
// exit code when the command line asks for one of them, nullopt otherwise.
std::optional<int> RunVordaRegistration(int argc, char** argv);
