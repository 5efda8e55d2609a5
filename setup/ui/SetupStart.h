#pragma once
// Setup's start: one instance per user at a time, then its window, and the
// end of the program as soon as that window is gone, however it went.

#include <QString>
#include <string>

#include "setup/core/SetupFolders.h"

// This user's marker of a running Setup: "TarvelSetup-u" and the user's id
// (UserMarkerName), so that another user's Setup does not stop this one.
std::string SetupMarkerName();

// Runs Setup over `programFolder` in the running QApplication, holding the
// marker `marker`; answers the exit code. A second Setup of this user ends
// at once, without a window. The event loop ends with the window: the end
// of the program, a closed window, Escape.
int StartSetup(const QString& programFolder, const TSetupFolders& folders,
               const std::string& marker = SetupMarkerName());
