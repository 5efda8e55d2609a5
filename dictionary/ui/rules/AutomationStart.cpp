/*
 * Recognises the start switches and keeps the D-Bus activation file. RegisterActivation() writes
 * the text that ActivationFileText() builds, and UnregisterActivation() removes the file. Both
 * take the file name from the caller, who must pass the same one to each, as ActivationFilePath()
 * composes it. Failures to write or remove are thrown as TException.
 */
#include "dictionary/ui/rules/AutomationStart.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/WholeFile.h"

namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    // The cast matters: toupper is undefined for negative values, which bytes beyond ASCII have
    // where char is signed.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Characters the bus's command-line parser takes literally outside quotes.
bool IsPlainPathCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("/._-+,:@%=").find(c) != std::string_view::npos;
}

// `word` for the bus's shell-like parser: as it is when plain, else in
// single quotes, inside which nothing is special but the quote itself.
std::string Quoted(const std::string& word) {
    // An empty word is quoted too, as '', or it would vanish from the command line.
    if (!word.empty() && std::all_of(word.begin(), word.end(), IsPlainPathCharacter)) return word;
    std::string quoted = "'";
    // A quote inside the word closes the quoted part, adds an escaped quote and opens it again:
    // it's becomes 'it'\''s'.
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::optional<TStartMode> StartModeSwitch(std::string_view argument) {
    // The length test also guards the read of argument[0]. Only one leading sign is removed, so
    // "--automation" is no switch.
    if (argument.size() < 2 || (argument[0] != '-' && argument[0] != '/')) return std::nullopt;
    const std::string name = Upper(argument.substr(1));
    if (name == "REGSERVER") return TStartMode::RegServer;
    if (name == "UNREGSERVER") return TStartMode::UnregServer;
    if (name == "AUTOMATION" || name == "EMBEDDING") return TStartMode::Automation;
    return std::nullopt;
}

std::string ActivationFilePath(const char* dataHome, const std::string& home) {
    const std::string base =
        dataHome && dataHome[0] == '/' ? std::string(dataHome) : home + "/.local/share";
    return base + "/dbus-1/services/" + kVordaServiceName + ".service";
}

std::string ActivationFileText(const std::string& programPath) {
    // Quoting would not help here, since the file's format gives each key a single line.
    if (programPath.find_first_of("\r\n") != std::string::npos)
        throw TException("Путь к программе содержит перевод строки: " + programPath);
    return std::string("[D-BUS Service]\nName=") + kVordaServiceName +
           "\nExec=" + Quoted(programPath) + " -automation\n";
}

void RegisterActivation(const std::string& fileName, const std::string& programPath) {
    // Built before the disk is touched, so a path with a line break throws its own message and
    // leaves no new folders behind.
    const std::string text = ActivationFileText(programPath);
    if (ReadWholeFile(fileName) == text) return;
    const std::string failure = "Не удалось записать файл регистрации: " + fileName;
    std::error_code error;
    // Folders that already exist are no error.
    std::filesystem::create_directories(std::filesystem::path(fileName).parent_path(), error);
    if (error) throw TException(failure);
    try {
        TAtomicFileWriter writer(fileName);
        writer.Write(text);
        writer.Commit();
    } catch (const TException&) {
        // Replaces the writer's own message with one that names the registration file.
        throw TException(failure);
    }
}

void UnregisterActivation(const std::string& fileName) {
    std::error_code error;
    // For a missing file remove() returns false but sets no error, so only `error` is tested and
    // its result is ignored.
    std::filesystem::remove(fileName, error);
    if (error) throw TException("Не удалось удалить файл регистрации: " + fileName);
}
