#pragma once
// The bare names the preferences keep for the user's files.

#include <string>

// The file-name part of `text` without folder and extension, as typed or
// chosen in either kind of path ("c:\temp\my notes.not" -> "my notes").
std::string BareFileName(const std::string& text);
