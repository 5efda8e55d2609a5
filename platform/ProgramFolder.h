#pragma once
// Where the running program lives: its data files lie beside it.

#include <string>

// Full path of the running executable ("" if the system cannot tell).
std::string ProgramPath();

// Folder of the running executable, with no trailing slash.
std::string ProgramFolder();

// `path` with its extension replaced by `extension` (which includes the dot);
// a path without an extension gets it appended.
std::string ChangeFileExt(const std::string& path, const std::string& extension);

// Last component of `path` (everything after the final '/').
std::string ExtractFileName(const std::string& path);
