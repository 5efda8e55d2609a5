#pragma once
// What the font tool Fontinst does: it reads its instructions, Fontinst.inf
// beside it, and copies the fonts they name into the user's font folder.
//
// Fontinst.inf is an INI file: the section [Fontinst] holds one Font=NAME
// per font, NAME a file of the tool's folder.

#include <string>
#include <vector>

// The fonts that the instructions `path` name. Throws TException naming the
// file when it cannot be read, names no font, or names anything but a bare
// file name.
std::vector<std::string> ReadFontinstInf(const std::string& path);

// Copies each of `fonts` from `programFolder` into `fontFolder` (created
// when missing), atomically. Throws TException naming the file that failed.
void InstallFonts(const std::vector<std::string>& fonts, const std::string& programFolder,
                  const std::string& fontFolder);

// Runs fc-cache on `fontFolder` (no shell) and waits for it; false when it
// could not be run or failed.
bool RefreshFontCache(const std::string& fontFolder);
