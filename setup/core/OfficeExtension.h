#pragma once
// The LibreOffice extension Tarvel.oxt is installed for the user by
// LibreOffice's own tool unopkg, which alone knows how a profile registers
// extensions: its command lines, and how to read what it answers.

#include <string>
#include <vector>

// The extension's identifier (its description.xml), by which unopkg
// removes it.
inline constexpr const char* kExtensionId = "org.quell.tarvel";

// unopkg's arguments that install the extension file `extension` (an
// absolute path) into the LibreOffice profile folder `profile` (the folder
// holding user/), over an installed version, without asking about a
// licence.
std::vector<std::string> UnopkgAddArguments(const std::string& profile,
                                            const std::string& extension);

// unopkg's arguments that remove the extension from `profile`.
std::vector<std::string> UnopkgRemoveArguments(const std::string& profile);

// unopkg's arguments that list the extensions installed in `profile`.
std::vector<std::string> UnopkgListArguments(const std::string& profile);

// Whether unopkg's listing `output` names the extension's identifier.
bool ListsExtension(const std::string& output);

// Why unopkg failed, in its own words from its `output` (both streams): its
// ERROR lines without the prefix and the place in its source, else its last
// line; with nothing said, its exit code `exitCode`.
std::string UnopkgReason(const std::string& output, int exitCode);
