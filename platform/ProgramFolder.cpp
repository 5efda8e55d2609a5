#include "platform/ProgramFolder.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

std::string ProgramPath() {
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof buffer)) return {};
    return std::string(buffer, static_cast<std::size_t>(n));
}

std::string ProgramFolder() {
    const std::string path = ProgramPath();
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ChangeFileExt(const std::string& path, const std::string& extension) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return path + extension;
    }
    return path.substr(0, dot) + extension;
}

std::string ExtractFileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string VordaDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string base = data && data[0] == '/'
                                 ? std::string(data)
                                 : std::string(home ? home : "") + "/.local/share";
    return base + "/Quell/Vorda";
}

std::string UserDataFolder(const std::string& folder) {
    const std::string marker = folder + "/" + kPortableMarkerName;
    if (access(marker.c_str(), F_OK) == 0 && access(folder.c_str(), W_OK) == 0)
        return folder + "/User";
    return VordaDataFolder() + "/User";
}

std::string UserFolderOfDictionary(const std::string& dicPath, const std::string& programFolder) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(dicPath, error).parent_path();
    if (std::filesystem::equivalent(folder, programFolder, error))
        return UserDataFolder(programFolder);
    if (access(folder.c_str(), W_OK) == 0) return folder.string() + "/User";
    return VordaDataFolder() + "/User-" + folder.filename().string();
}
