#pragma once
// What tells one version of a file from another without reading it: its
// device, inode, size and modification time. An atomic replacement makes a
// new inode, so a file written since it was last read never keeps its stamp.

#include <cstdint>
#include <optional>
#include <string>

struct TFileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0;
    bool operator==(const TFileStamp&) const = default;
};

// The stamp of `fileName` (links followed); nullopt when it is not there.
std::optional<TFileStamp> StampOf(const std::string& fileName);
