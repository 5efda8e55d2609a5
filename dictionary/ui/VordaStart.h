#pragma once
// The dictionary program's start: its command line, the single-instance
// hand-over, the fonts, and the main window.

// Runs the program in the application already made; answers the exit code.
// A second start hands over to the running instance and answers 0 without
// making a window.
int StartVorda();
