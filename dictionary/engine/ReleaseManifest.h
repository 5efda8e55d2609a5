#pragma once
// The release manifest: the byte sizes of the program and of the three
// dictionary files as they were built, in "vorda.manifest" beside them.
// At start the window compares the installed files with it, so that a
// damaged or mixed-up installation is named before it misleads the reader.
// The build writes it beside the program; vorda-build rewrites it whenever
// it writes a dictionary, so a reader's own rebuilt dictionary still starts.
//
// Format: doc/manifest_format.md. In short: UTF-8 text, one line per file,
// "<file name><TAB><size>", in the order vorda, vorda.dic, vorda.idx,
// vorda.idz; lines starting with '#' are comments. Files that are not there
// when it is written are left out.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class IErrorBox;

inline constexpr const char* kReleaseManifestName = "vorda.manifest";

// The sizes listed in the manifest of `folder`; nullopt when it has none or
// it cannot be read. Lines that do not parse are skipped.
std::optional<std::map<std::string, std::uint64_t>> ReadReleaseManifest(const std::string& folder);

// The manifest of `folder`: the sizes in `coming` for the files about to be
// written, and those of the files found there for the others.
std::string FormatReleaseManifest(const std::string& folder,
                                  const std::map<std::string, std::uint64_t>& coming = {});

// Writes the manifest of `folder` from the files found there (atomically).
// Throws TException when it cannot be written.
void WriteReleaseManifest(const std::string& folder);

// The installation check of one file: it must exist and, when the manifest
// beside it lists it, have that size. A failure is shown in `box` (may be
// null) with the long message and thrown with the short one; both name
// `path`.
void CheckInstalledFile(const std::string& path, IErrorBox* box);
