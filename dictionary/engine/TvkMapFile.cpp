/*
 * Maps a regular file into memory as one shared view and keeps the descriptor open beside it for
 * resizing and flushing. Open checks the file and sets the size before Map uses it; SetSize drops
 * the view, changes the file and maps again. Failures after the descriptor is open go through
 * Close before the throw, so the object is left closed and can be opened again.
 */
#include "dictionary/engine/TvkMapFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/Exception.h"
#include "platform/ProgramFolder.h"

// Names the class because a derived part is already destroyed here, so an override of Close could
// not run.
TTvkMapFile::~TTvkMapFile() {
    TTvkMapFile::Close();
}

void TTvkMapFile::Open(const std::string& fileName, bool readOnly,
                       TCreationDisposition disposition) {
    if (IsOpen()) return;
    FFileName = fileName;
    FReadOnly = readOnly;
    int flags = readOnly ? O_RDONLY : O_RDWR;
    switch (disposition) {
        case TCreationDisposition::CreateNew:
            // With O_EXCL an existing file makes the open fail, which leaves the object closed
            // without an exception.
            flags |= O_CREAT | O_EXCL;
            break;
        case TCreationDisposition::CreateAlways:
            flags |= O_CREAT | O_TRUNC;
            break;
        case TCreationDisposition::OpenExisting:
            break;
        case TCreationDisposition::OpenAlways:
            flags |= O_CREAT;
            break;
        case TCreationDisposition::TruncateExisting:
            flags |= O_TRUNC;
            break;
    }
    // Never waits on a named pipe: it is refused below as no regular file.
    FFileHandle = ::open(fileName.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (FFileHandle < 0) {
        FFileName.clear();
        return;
    }
    struct stat st {};
    // FSize has 32 bits, so a file of 4 GiB or more is refused rather than its size cut short.
    if (fstat(FFileHandle, &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > std::numeric_limits<std::uint32_t>::max()) {
        const int error = S_ISREG(st.st_mode) ? EFBIG : EINVAL;
        Close();
        throw TException("Не могу открыть файл " + ExtractFileName(fileName) + ". " +
                         std::strerror(error));
    }
    FSize = static_cast<std::uint32_t>(st.st_size);
    FModified = false;
    Map();
}

void TTvkMapFile::Map() {
    // mmap rejects a length of zero, so an empty file stays open with a null FMemory.
    if (!IsOpen() || FSize == 0) return;
    const int protection = FReadOnly ? PROT_READ : PROT_READ | PROT_WRITE;
    void* view = mmap(nullptr, FSize, protection, MAP_SHARED, FFileHandle, 0);
    if (view == MAP_FAILED) {
        // Both are copied first: Close clears FFileName, and its system calls may change errno.
        const int error = errno;
        const std::string name = ExtractFileName(FFileName);
        Close();
        throw TException("Не могу открыть файл " + name + ". " + std::strerror(error));
    }
    FMemory = static_cast<unsigned char*>(view);
}

// Needs the FSize the view was mapped with, so it must run before FSize changes. Pointers taken
// from Memory() are invalid afterwards.
void TTvkMapFile::Unmap() {
    if (FMemory != nullptr) {
        if (FModified) msync(FMemory, FSize, MS_SYNC);
        munmap(FMemory, FSize);
        FMemory = nullptr;
    }
}

void TTvkMapFile::Close() {
    Unmap();
    if (IsOpen()) {
        if (FModified) fsync(FFileHandle);
        ::close(FFileHandle);
        FFileHandle = -1;
    }
    FFileName.clear();
    FSize = 0;
    FModified = false;
}

// A successful change of size may move the view, so callers must fetch Memory() again. Added bytes
// read as zero, and a new size of 0 leaves the file open without a view.
void TTvkMapFile::SetSize(std::uint32_t newSize) {
    if (FReadOnly || FSize == newSize) return;
    Unmap();
    if (!IsOpen()) return;
    FSize = newSize;
    if (ftruncate(FFileHandle, newSize) != 0 || fsync(FFileHandle) != 0) {
        const int error = errno;
        const std::string name = ExtractFileName(FFileName);
        Close();
        throw TException("Не могу открыть файл " + name + ". " + std::strerror(error));
    }
    Map();
}
