/*
 * Passes the calls of the file seam straight to POSIX and hands back errno as a plain value. The
 * object keeps no state, so one shared instance serves its callers.
 */
#include "platform/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

// Reads errno only after a failure, because a successful call may leave an old value there.
int ErrnoOf(int result) {
    return result == 0 ? 0 : errno;
}

class TSystemFileOps final : public IFileOps {
public:
    int CreateTemporary(std::string& pattern, int& error) override {
        // mkostemp overwrites the pattern's tail in place, so it gets a NUL-terminated copy and
        // the caller's pattern changes only on success.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        const int handle = mkostemp(name.data(), O_CLOEXEC);
        error = handle < 0 ? errno : 0;
        if (handle >= 0) pattern = name.data();
        return handle;
    }
    long Write(int handle, const char* bytes, std::size_t size, int& error) override {
        // A count below size is not an error here; the caller has to write the rest.
        const ssize_t n = ::write(handle, bytes, size);
        error = n < 0 ? errno : 0;
        return static_cast<long>(n);
    }
    int Sync(int handle) override { return ErrnoOf(fsync(handle)); }
    int Close(int handle) override { return ErrnoOf(::close(handle)); }
    int Rename(const std::string& from, const std::string& to) override {
        return ErrnoOf(std::rename(from.c_str(), to.c_str()));
    }
    int Remove(const std::string& name) override { return ErrnoOf(unlink(name.c_str())); }
    int SyncFolder(const std::string& folder) override {
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) return errno;
        // Saved before close, which may overwrite errno.
        const int error = ErrnoOf(fsync(dir));
        ::close(dir);
        return error;
    }
};

}  // namespace

IFileOps& SystemFileOps() {
    static TSystemFileOps ops;
    return ops;
}
