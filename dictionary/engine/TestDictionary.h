#pragma once
// Fixtures for tests: temporary folders and small dictionaries written into
// them, so that no test depends on committed binaries.

#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/text/UnitVorda000.h"

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::string& Path() const { return FPath; }
    // Path of `name` inside the folder.
    std::string File(const std::string& name) const { return FPath + "/" + name; }

    // Writes `bytes` as the file `name` and answers its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // The bytes of the file `name` ("" when it is missing).
    std::string Read(const std::string& name) const;

private:
    std::string FPath;
};

// Writes a dictionary of `articles` (sorted into key order) as vorda.dic,
// vorda.idx and vorda.idz in `folder`; answers the path of vorda.dic.
std::string WriteTestDictionary(const TTempFolder& folder,
                                const std::vector<ArticleText>& articles);

// Little-endian 32-bit integers as file bytes.
std::string Uint32Bytes(const std::vector<std::uint32_t>& values);
