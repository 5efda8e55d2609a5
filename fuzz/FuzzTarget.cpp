#include "fuzz/FuzzTarget.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

const std::string& FuzzFolder() {
    static const std::string folder = [] {
        const auto path =
            std::filesystem::temp_directory_path() / ("quell-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
}

std::string InputFile(const std::uint8_t* data, std::size_t size, const char* name) {
    const std::string path = FuzzFolder() + "/" + name;
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}
