#pragma once
// The few file-system calls a file replacement makes, behind one seam, so
// that tests can fail (or cut short) any single one of them and see what a
// reader would then find on disk. Every call answers 0 or the system's error
// number, as the underlying call would leave it in errno.

#include <cstddef>
#include <string>

class IFileOps {
public:
    virtual ~IFileOps() = default;

    // mkstemp on `pattern` (filled in place); the handle, or -1 with `error`.
    virtual int CreateTemporary(std::string& pattern, int& error) = 0;
    // One write(2); the bytes written, or -1 with `error`.
    virtual long Write(int handle, const char* bytes, std::size_t size, int& error) = 0;
    virtual int Sync(int handle) = 0;
    virtual int Close(int handle) = 0;
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    virtual int Remove(const std::string& name) = 0;
    // Makes the entries of `folder` (new names, removals) durable.
    virtual int SyncFolder(const std::string& folder) = 0;
};

// The real calls.
IFileOps& SystemFileOps();
