#include "platform/FileSetCommit.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "platform/Exception.h"
#include "platform/FolderLock.h"
#include "platform/WholeFile.h"

namespace {

constexpr char kJournalHeader[] =
    "# files replaced as one: temporary file, then the file it replaces";

struct TJournalEntry {
    std::string Temporary;
    std::string Target;
};

std::string Absolute(const std::string& name) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(name, error);
    return error ? name : path.lexically_normal().string();
}

// The journal's entries; nullopt when one of them is not a rename we would
// have written (a damaged or foreign file is not obeyed).
std::optional<std::vector<TJournalEntry>> ParseJournal(const std::string& text) {
    std::vector<TJournalEntry> entries;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) return std::nullopt;
        TJournalEntry entry{line.substr(0, tab), line.substr(tab + 1)};
        if (entry.Target.empty() || entry.Target[0] != '/' ||
            !IsTemporaryOf(entry.Temporary, entry.Target))
            return std::nullopt;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Renames what the journal names and removes it; the caller holds the lock.
bool CompleteLocked(const std::string& journalName, IFileOps& ops) {
    const std::optional<std::string> text = ReadWholeFile(journalName);
    if (!text) {
        struct stat st {};
        return lstat(journalName.c_str(), &st) != 0 && errno == ENOENT;
    }
    const std::optional<std::vector<TJournalEntry>> entries = ParseJournal(*text);
    if (!entries) return false;
    std::set<std::string> folders;
    for (const TJournalEntry& entry : *entries) {
        const int error = ops.Rename(entry.Temporary, entry.Target);
        // A missing temporary file was renamed before the writer stopped.
        if (error != 0 && error != ENOENT) return false;
        folders.insert(FolderOf(entry.Target));
    }
    for (const std::string& folder : folders) ops.SyncFolder(folder);
    if (ops.Remove(journalName) != 0) return false;
    ops.SyncFolder(FolderOf(journalName));
    return true;
}

}  // namespace

TFileSetWriter::TFileSetWriter(std::string journalName, IFileOps& ops)
    : FJournalName(Absolute(journalName)), FOps(ops) {}

void TFileSetWriter::Add(const std::string& fileName, std::string_view bytes) {
    FFiles.push_back(std::make_unique<TAtomicFileWriter>(Absolute(fileName), FOps));
    FFiles.back()->Write(bytes);
}

void TFileSetWriter::Commit() {
    TFolderLock lock(FolderOf(FJournalName));
    // A set a killed writer left half renamed is finished first, so that
    // this one starts from a whole set.
    if (!CompleteLocked(FJournalName, FOps))
        throw TException("Не удалось завершить прерванную запись файлов: " + FJournalName);

    std::string journal = std::string(kJournalHeader) + "\n";
    for (const auto& file : FFiles) {
        file->Prepare();
        journal += file->TempName() + "\t" + file->TargetName() + "\n";
    }
    {
        TAtomicFileWriter writer(FJournalName, FOps);
        writer.Write(journal);
        writer.Commit();
    }
    // From here on the new set is the one on disk: its temporary files
    // belong to the journal, and a failure is finished by the next reader.
    for (const auto& file : FFiles) file->Release();
    std::set<std::string> folders;
    for (const auto& file : FFiles) {
        if (const int error = FOps.Rename(file->TempName(), file->TargetName()); error != 0)
            throw TException("Stream write error: " + file->FileName() + ": " +
                             std::strerror(error));
        folders.insert(FolderOf(file->TargetName()));
    }
    for (const std::string& folder : folders) FOps.SyncFolder(folder);
    // The set is whole now; a journal that stays behind names only renames
    // already done, and the next completion removes it.
    FOps.Remove(FJournalName);
    FOps.SyncFolder(FolderOf(FJournalName));
    for (const auto& file : FFiles) RemoveStaleTemporaries(file->TargetName());
}

bool CompleteFileSetCommit(const std::string& journalName, IFileOps& ops) {
    struct stat st {};
    if (lstat(journalName.c_str(), &st) != 0) return errno == ENOENT;
    TFolderLock lock(FolderOf(Absolute(journalName)));
    return CompleteLocked(journalName, ops);
}
