#pragma once
// Reading a whole file into memory, the one way the programs do it.

#include <optional>
#include <string>

// The bytes of the regular file at `path`, or nothing when it cannot be
// opened or read (missing, a folder, a named pipe, no permission).
std::optional<std::string> ReadWholeFile(const std::string& path);
