#include "setup/core/SetupFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<std::string> MissingSetupFile(const std::string& folder) {
    for (const char* name : kSetupFiles) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(std::filesystem::path(folder) / name, error))
            return std::string(name);
    }
    return std::nullopt;
}

std::optional<std::string> FindFileIgnoringCase(const std::string& folder,
                                                const std::string& name) {
    const std::string wanted = Lower(name);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kind;
        if (Lower(entry->path().filename().string()) == wanted && entry->is_regular_file(kind))
            return entry->path().string();
    }
    return std::nullopt;
}
