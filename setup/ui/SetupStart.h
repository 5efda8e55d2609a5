#pragma once
// Setup's start: one instance at a time, then its window.

#include <QString>

#include "setup/core/SetupFolders.h"

// The marker of a running Setup.
inline constexpr const char* kSetupMarker = "TarvelSetup";

// Runs Setup over `programFolder` in the running QApplication, holding the
// marker `marker`; answers the exit code. A second Setup ends at once,
// without a window.
int StartSetup(const QString& programFolder, const TSetupFolders& folders,
               const char* marker = kSetupMarker);
