#pragma once
// Replacing several files as one, so that a reader finds either all the old
// files or all the new ones, whatever kills or fails the writer. Every new
// file is written and flushed to a temporary file first; then a journal
// naming each temporary file and the file it replaces is put in place
// atomically (the commit point); then the files are renamed and the journal
// removed. Whoever opens the files next completes a journal that a killed
// writer left, since everything it names is already on disk.
//
// The journal is UTF-8 text: a comment line, then "<temporary><TAB><target>"
// per file, both absolute; a temporary file's name is always its target's
// with ".tmp-" and six characters after it, and no other entry is obeyed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/FileOps.h"

class TFileSetWriter {
public:
    // A set committed through the journal `journalName`, whose folder the
    // commit locks against other writers and completers of the same set.
    // `ops` must outlive the writer.
    explicit TFileSetWriter(std::string journalName, IFileOps& ops = SystemFileOps());

    // Writes the new content of `fileName` to its temporary file. Throws
    // TAtomicFileWriter's errors; nothing is replaced yet.
    void Add(const std::string& fileName, std::string_view bytes);

    // Replaces every added file. A failure before the journal is in place
    // leaves every old file as it was and no temporary file behind; a
    // failure after it is thrown all the same, and the next
    // CompleteFileSetCommit finishes the new set. Throws
    // TException("Stream write error: <file>: <the system's reason>"), and
    // TException("Не удалось завершить прерванную запись файлов: <journal>")
    // when a journal a killed writer left cannot be finished (the old set
    // then stays as that writer left it).
    void Commit();

private:
    std::string FJournalName;
    IFileOps& FOps;
    std::vector<std::unique_ptr<TAtomicFileWriter>> FFiles;
};

// Finishes the commit whose journal `journalName` a writer left (none is
// the usual case, and then nothing is touched). False when a journal is
// there and could not be completed (a folder the caller may not change, an
// entry it does not obey); the files are then left as they are.
bool CompleteFileSetCommit(const std::string& journalName, IFileOps& ops = SystemFileOps());
