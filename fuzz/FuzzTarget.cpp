#include "fuzz/FuzzTarget.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

// The folder, removed with everything in it when the run ends normally; a
// crash leaves it beside its finding.
struct TProcessFolder {
    TProcessFolder()
        : Path((std::filesystem::temp_directory_path() / ("quell-fuzz-" + std::to_string(getpid())))
                   .string()) {
        std::filesystem::create_directories(Path);
    }
    ~TProcessFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    std::string Path;
};

}  // namespace

const std::string& FuzzFolder() {
    static const TProcessFolder folder;
    return folder.Path;
}

std::string InputFile(const std::uint8_t* data, std::size_t size, const char* name) {
    const std::string path = FuzzFolder() + "/" + name;
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}
