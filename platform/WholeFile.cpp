#include "platform/WholeFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Only a regular file: a folder reads nothing, a named pipe would wait.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // One read into a string of the file's size: growing it a character at
    // a time would copy a big dictionary several times and hold it twice.
    std::string content(error ? 0 : static_cast<std::size_t>(size), '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    // A file that grew since its size was taken is read to its new end.
    if (in) content.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return content;
}
