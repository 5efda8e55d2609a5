#pragma once
// An exclusive lock on a folder between cooperating programs: whoever
// replaces a set of files in it, or reads a file, changes it and writes it
// back, holds it meanwhile. The lock is flock(2) on the folder itself, so
// nothing is left behind; a folder that cannot be opened is not locked
// (a reader of a folder it may not change has nothing to keep apart).

#include <string>

class TFolderLock {
public:
    // Waits until the lock on `folder` is ours.
    explicit TFolderLock(const std::string& folder);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

private:
    int FHandle;
};
