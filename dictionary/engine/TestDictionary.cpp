#include "dictionary/engine/TestDictionary.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "dictionary/engine/DictionaryWriter.h"

TTempFolder::TTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorda-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    FPath = pattern;
}

TTempFolder::~TTempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

std::string TTempFolder::Write(const std::string& name, const std::string& bytes) const {
    const std::string path = File(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
    return path;
}

std::string TTempFolder::Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string WriteTestDictionary(const TTempFolder& folder,
                                const std::vector<ArticleText>& articles) {
    const std::string path = folder.File("vorda.dic");
    WriteDictionaryImage(path, BuildDictionaryImage(articles));
    return path;
}

std::string Uint32Bytes(const std::vector<std::uint32_t>& values) {
    std::string out;
    for (const std::uint32_t v : values) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    return out;
}
