/*
 * Builds a file's stamp from stat, joining seconds and nanoseconds into one count: 2 s and 5 ns
 * give 2000000005.
 */
#include "platform/FileStamp.h"

#include <sys/stat.h>

std::optional<TFileStamp> StampOf(const std::string& fileName) {
    struct stat st {};
    if (stat(fileName.c_str(), &st) != 0) return std::nullopt;
    return TFileStamp{
        static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
        static_cast<std::int64_t>(st.st_size),
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}
