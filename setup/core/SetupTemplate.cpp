/*
 * Copies, unlocks and deletes the template on disk, with failed writes and deletions reported as
 * TException.
 */
#include "setup/core/SetupTemplate.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "setup/core/SetupFiles.h"

void MakeWritableForOwner(const std::string& path) {
    struct stat st {};
    // Keeps the other permission bits: 0444 becomes 0644.
    if (stat(path.c_str(), &st) == 0) chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR);
}

void InstallTemplate(const std::string& source, const std::string& folder) {
    const std::string target =
        FindFileIgnoringCase(folder, kTemplateName).value_or(folder + "/" + kTemplateName);
    // The error is dropped because the copy below then fails on its own and names the file.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    CopyFileAtomically(source, target);
}

void RemoveTemplate(const std::string& path) {
    if (unlink(path.c_str()) != 0) throw TException("Не удалось удалить файл: " + path);
}
