#include "platform/WholeFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Only a regular file: a folder reads nothing, a named pipe would wait.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return content;
}
