/*
 * Builds a dictionary image from the given articles and writes it into a test's temporary folder,
 * and packs integers into bytes for tests that need raw file contents.
 */
#include "dictionary/engine/TestDictionary.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "dictionary/engine/DictionaryWriter.h"

std::string WriteTestDictionary(const TTempFolder& folder,
                                const std::vector<ArticleText>& articles) {
    const std::string path = folder.File("vorda.dic");
    WriteDictionaryImage(path, BuildDictionaryImage(articles));
    return path;
}

std::string Uint32Bytes(const std::vector<std::uint32_t>& values) {
    std::string out;
    for (const std::uint32_t v : values) {
        // Lowest byte first whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    return out;
}
