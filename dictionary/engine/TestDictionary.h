#pragma once
// Fixtures for the dictionary's tests: small dictionaries written into
// temporary folders, so that no test depends on committed binaries, and an
// error box that records what it was asked to show.

#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/engine/ErrorBox.h"
#include "dictionary/text/UnitVorda000Markup.h"
#include "testsupport/TestSupport.h"

// An error box that keeps every message it is asked to show.
class TRecordingErrorBox : public IErrorBox {
public:
    void ErrorBox(const std::string& message) override { Shown.push_back(message); }
    std::vector<std::string> Shown;
};

// Writes a dictionary of `articles` (sorted into key order) as vorda.dic,
// vorda.idx and vorda.idz in `folder`; answers the path of vorda.dic.
std::string WriteTestDictionary(const TTempFolder& folder,
                                const std::vector<ArticleText>& articles);

// Little-endian 32-bit integers as file bytes.
std::string Uint32Bytes(const std::vector<std::uint32_t>& values);
