#include "setup/core/FontInstall.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"

extern char** environ;

std::vector<std::string> ReadFontinstInf(const std::string& path) {
    const std::optional<TIniFile> inf = TIniFile::Load(path);
    if (!inf) throw TException("Не удалось прочитать файл: " + path);
    const TIniSection* section = inf->Section("Fontinst");
    const std::vector<std::string> fonts =
        section ? section->Texts("Font") : std::vector<std::string>{};
    if (fonts.empty()) throw TException("В файле " + path + " не указан ни один шрифт");
    for (const std::string& font : fonts) {
        // A name, not a path: the instructions cannot reach outside the folder.
        if (font.empty() || font == "." || font == ".." || font.find('/') != std::string::npos)
            throw TException("В файле " + path + " неверное имя шрифта: " + font);
    }
    return fonts;
}

void InstallFonts(const std::vector<std::string>& fonts, const std::string& programFolder,
                  const std::string& fontFolder) {
    std::error_code error;
    std::filesystem::create_directories(fontFolder, error);
    for (const std::string& font : fonts)
        CopyFileAtomically(programFolder + "/" + font, fontFolder + "/" + font);
}

bool RefreshFontCache(const std::string& fontFolder) {
    std::string program = "fc-cache";
    std::string folder = fontFolder;
    char* arguments[] = {program.data(), folder.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "fc-cache", nullptr, nullptr, arguments, environ) != 0) return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
