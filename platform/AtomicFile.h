#pragma once
// Replacing a file so that it is never seen half written: the new content
// goes to a temporary file beside the target, which is renamed over the
// target only once everything has been written and flushed to disk. A
// writer dropped before `Commit` removes its temporary file and leaves the
// old file as it was; what a killed writer left is removed by the next
// successful commit of the same file. A file reached through symbolic links
// is written where the links lead, and the links stay.

#include <string>
#include <string_view>

#include "platform/FileOps.h"

class TAtomicFileWriter {
public:
    // Creates the temporary file beside `fileName`.
    // Throws TException("Cannot create file <fileName>") when it cannot, and
    // TException("Файл только для чтения, он не перезаписан: <fileName>")
    // when the file exists without its owner's write permission.
    // `ops` (the system's calls unless a test puts its own) must outlive it.
    explicit TAtomicFileWriter(std::string fileName, IFileOps& ops = SystemFileOps());
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    // Appends bytes. Throws TException("Stream write error: <fileName>:
    // <the system's reason>") on failure.
    void Write(std::string_view bytes);

    // Flushes the temporary file to disk and closes it, leaving the target
    // as it was. Throws the same write error on failure (the temporary file
    // is then removed). Calling it again does nothing.
    void Prepare();

    // Prepares, then renames the temporary file over the target. Throws the
    // same write error on failure (the target is then untouched). Calling
    // it twice is an error of the caller and is ignored.
    void Commit();

    // Hands the prepared temporary file over to a caller that renames it
    // itself: the writer no longer removes it.
    void Release();

    const std::string& FileName() const { return FFileName; }
    // The file the rename replaces (FileName with its links followed).
    const std::string& TargetName() const { return FTargetName; }
    // The temporary file beside the target that holds the new content.
    const std::string& TempName() const { return FTempName; }

private:
    void Discard() noexcept;

    IFileOps& FOps;
    std::string FFileName;
    std::string FTargetName;  // where the links from FFileName lead
    std::string FTempName;
    int FHandle = -1;
    bool FPrepared = false;
    bool FCommitted = false;
};

// Removes what writers of `fileName` killed before their commit left beside
// it: temporary files of our naming untouched for ten minutes (a writer
// still at work keeps its own fresh).
void RemoveStaleTemporaries(const std::string& fileName);

// Whether `name` is what a writer of `target` names its temporary file.
bool IsTemporaryOf(const std::string& name, const std::string& target);

// The folder a file's name is in ("." for a bare name), for SyncFolder.
std::string FolderOf(const std::string& fileName);

// The file a chain of symbolic links from `fileName` ends at (the name itself
// when it is no link; at most 40 links are followed). A rename over a link
// would replace the link, so whoever replaces a file writes there.
std::string LinkTarget(const std::string& fileName);

// Replaces (or creates) `to` with the bytes of `from` through a
// TAtomicFileWriter. Throws TException("Не удалось прочитать файл: <from>")
// or TException("Не удалось записать файл: <to>").
void CopyFileAtomically(const std::string& from, const std::string& to);
