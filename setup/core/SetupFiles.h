#pragma once
// The files Setup works with: the five it needs beside it, found only under
// their exact names, and the installed copies, found whatever their case.

#include <array>
#include <optional>
#include <string>

// The files that must lie in the program's folder, in the order they are
// checked.
inline constexpr std::array<const char*, 5> kSetupFiles = {"Tarvel.ttf", "Fontinst", "Fontinst.inf",
                                                           "Tarvel.ott", "Tarvel.oxt"};
inline constexpr const char* kTemplateName = "Tarvel.ott";
inline constexpr const char* kExtensionName = "Tarvel.oxt";
inline constexpr const char* kFontName = "Tarvel.ttf";

// The first of kSetupFiles that `folder` does not hold under exactly that
// name (a "TARVEL.TTF" does not count), or none.
std::optional<std::string> MissingSetupFile(const std::string& folder);

// The path of the regular file in `folder` whose name, in lower case, is
// `name` in lower case; none when there is none (or the folder cannot be
// read).
std::optional<std::string> FindFileIgnoringCase(const std::string& folder, const std::string& name);
