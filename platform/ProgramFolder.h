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

// The file whose presence in a program folder says that the programs there
// are a build tree or a portable copy, which keep the reader's files beside
// themselves.
inline constexpr const char* kPortableMarkerName = "quell-portable";

// Where the reader's own files (notes, bookmarks) belong for the program in
// `folder`: `folder`/User when the folder holds kPortableMarkerName and can
// be written, else the user's data folder $XDG_DATA_HOME/Quell/Vorda/User
// (~/.local/share when unset), since an installed folder belongs to the
// system, is replaced by an upgrade, and must not be written even by root.
std::string UserDataFolder(const std::string& folder);

// The reader's data folder of the dictionary program:
// $XDG_DATA_HOME/Quell/Vorda (~/.local/share when unset or relative).
std::string VordaDataFolder();

// Where the notes and bookmarks of the dictionary `dicPath` live: for the
// dictionary beside the program in `programFolder`, UserDataFolder of that
// folder; for another, User beside its files when its folder is writable,
// else a folder of the user's data named after it
// ($XDG_DATA_HOME/Quell/Vorda/User-NAME). Notes hold article numbers, so no
// two dictionaries share a folder.
std::string UserFolderOfDictionary(const std::string& dicPath, const std::string& programFolder);
