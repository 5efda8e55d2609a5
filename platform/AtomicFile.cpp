/*
 * Writes new content to a temporary file in the target's own folder, then renames it over the
 * target. The constructor follows links and opens the temporary file, Write appends to it, Prepare
 * syncs and closes it, and Commit renames it, syncs the folder and sweeps up old leftovers.
 * FHandle and the two flags carry the state between these calls: with the handle at -1 Write
 * refuses, and once FCommitted is set the destructor leaves the temporary name alone.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/Exception.h"
#include "platform/WholeFile.h"

namespace {

// What a temporary file's name adds to its target's: the suffix, then the
// six characters mkstemp fills in.
constexpr char kTempSuffix[] = ".tmp-";
constexpr std::size_t kTempUniqueLength = 6;

// Mode for the new file: the old file's (`old`, when there is one), or what
// a plain create would give.
mode_t TargetMode(const struct stat* old) {
    // Drops the file-type bits and keeps the permission bits: 0100644 becomes 0644.
    if (old != nullptr) return old->st_mode & 07777;
    // The mask can only be read by setting it, so it is put straight back. With a mask of 022 the
    // result is 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The platform's write failure, naming the file and the system's reason.
TException WriteError(const std::string& fileName, int error) {
    return TException("Stream write error: " + fileName + ": " + std::strerror(error));
}

}  // namespace

// The exact length matters as much as the prefix: for "file.dat" the prefix has 13 characters, so
// only names of 19 match.
bool IsTemporaryOf(const std::string& name, const std::string& target) {
    const std::string prefix = target + kTempSuffix;
    return name.size() == prefix.size() + kTempUniqueLength &&
           name.compare(0, prefix.size(), prefix) == 0;
}

std::string FolderOf(const std::string& fileName) {
    const auto slash = fileName.rfind('/');
    // The slash is kept so that "/x" gives "/" and not an empty name.
    return slash == std::string::npos ? "." : fileName.substr(0, slash + 1);
}

void RemoveStaleTemporaries(const std::string& fileName) {
    namespace fs = std::filesystem;
    constexpr auto kStale = std::chrono::minutes(10);
    const fs::path target(fileName);
    const std::string targetName = target.filename().string();
    std::error_code error;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const auto now = fs::file_time_type::clock::now();
    // With the error argument, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!IsTemporaryOf(entry.path().filename().string(), targetName)) continue;
        // is_regular_file follows links, so a link to a regular file has to be ruled out
        // separately.
        if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        const auto written = entry.last_write_time(error);
        // The error is tested first because a failed last_write_time returns the earliest time
        // there is, not a real age.
        if (!error && now - written > kStale) fs::remove(entry.path(), error);
    }
}

TAtomicFileWriter::TAtomicFileWriter(std::string fileName, IFileOps& ops)
    : FOps(ops), FFileName(std::move(fileName)), FTargetName(LinkTarget(FFileName)) {
    // A file its owner made read-only stays as it is: a rename would replace
    // it all the same.
    struct stat st {};
    const bool exists = stat(FTargetName.c_str(), &st) == 0;
    if (exists && (st.st_mode & S_IWUSR) == 0)
        throw TException("Файл только для чтения, он не перезаписан: " + FFileName);
    std::string pattern = FTargetName + kTempSuffix + std::string(kTempUniqueLength, 'X');
    int error = 0;
    FHandle = FOps.CreateTemporary(pattern, error);
    if (FHandle < 0) throw TException("Cannot create file " + FFileName);
    // Taken only after creation, when the X's have been replaced by the real characters.
    FTempName = pattern;
    fchmod(FHandle, TargetMode(exists ? &st : nullptr));
}

TAtomicFileWriter::~TAtomicFileWriter() {
    if (!FCommitted) Discard();
}

void TAtomicFileWriter::Write(std::string_view bytes) {
    if (FHandle < 0) throw WriteError(FFileName, EBADF);
    while (!bytes.empty()) {
        int error = 0;
        const long n = FOps.Write(FHandle, bytes.data(), bytes.size(), error);
        if (n < 0) {
            // An interrupted call wrote nothing, so the same bytes are tried again.
            if (error == EINTR) continue;
            throw WriteError(FFileName, error);
        }
        // Without this, a call that makes no progress would repeat forever.
        if (n == 0) throw WriteError(FFileName, EIO);
        // A write may be short: if 4 of 10 bytes went out, the loop goes on with the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void TAtomicFileWriter::Prepare() {
    if (FPrepared || FCommitted) return;
    if (FHandle < 0) throw WriteError(FFileName, EBADF);
    int error = FOps.Sync(FHandle);
    const int closed = FOps.Close(FHandle);
    // The file is closed even when the sync failed, and the sync's error, being the first, is the
    // one reported.
    if (error == 0) error = closed;
    // Reset before Discard, which would otherwise close the handle a second time.
    FHandle = -1;
    if (error != 0) {
        Discard();
        throw WriteError(FFileName, error);
    }
    FPrepared = true;
}

void TAtomicFileWriter::Commit() {
    if (FCommitted) return;
    Prepare();
    if (const int error = FOps.Rename(FTempName, FTargetName); error != 0) {
        Discard();
        throw WriteError(FFileName, error);
    }
    // Set as soon as the rename succeeds, so that nothing thrown later makes the destructor remove
    // the temporary name.
    FCommitted = true;
    // Make the rename itself durable.
    FOps.SyncFolder(FolderOf(FTargetName));
    RemoveStaleTemporaries(FTargetName);
}

// Prepare has to come first, since the handle is closed there and not here. A later Commit returns
// without renaming.
void TAtomicFileWriter::Release() {
    FCommitted = true;
}

void TAtomicFileWriter::Discard() noexcept {
    if (FHandle >= 0) {
        FOps.Close(FHandle);
        FHandle = -1;
    }
    if (!FTempName.empty()) FOps.Remove(FTempName);
}

std::string LinkTarget(const std::string& fileName) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target = fileName;
    for (int hops = 0; hops < 40 && fs::is_symlink(target, error); ++hops) {
        const fs::path link = fs::read_symlink(target, error);
        if (error) break;
        // A relative link counts from the folder holding the link, not from the working directory.
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target.string();
}

void CopyFileAtomically(const std::string& from, const std::string& to) {
    // Everything is read before the writer exists, so a failed read leaves `to` untouched.
    const std::optional<std::string> bytes = ReadWholeFile(from);
    if (!bytes) throw TException("Не удалось прочитать файл: " + from);
    try {
        TAtomicFileWriter writer(to);
        writer.Write(*bytes);
        writer.Commit();
    } catch (const TException&) {
        throw TException("Не удалось записать файл: " + to);
    }
}
