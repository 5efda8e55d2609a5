#pragma once
// The bookmarks file "User/<name>.bmr": a record stream "VordaBookmarks",
// version 1 (0 is read and renumbered), then a list of word descriptors in
// their stream layout.
// Format: doc/bookmarks_format.md

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/engine/WordDescriptor.h"

struct TBookmarks {
    std::int32_t Version = 1;  // as found in the file
    std::vector<std::unique_ptr<TWordDescriptor>> Items;
};

// Reads a bookmarks file. Throws TException with the record-stream message.
TBookmarks ReadBookmarksFile(const std::string& fileName);
// Writes a bookmarks file (version 1), atomically. Throws TException.
void WriteBookmarksFile(const std::string& fileName,
                        const std::vector<const TWordDescriptor*>& items);
