#pragma once
// The fonts that come with the programs (Vorda000, Vorda001), loaded from
// the program's folder at start so that every window can use them.

#include <string>

// Adds every .ttf file of `folder` (the program's folder when empty) to the
// application's fonts; answers how many were added.
int LoadProgramFonts(const std::string& folder = std::string());
