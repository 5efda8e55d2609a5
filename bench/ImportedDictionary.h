#pragma once
// The largest dictionary a reader imports: the synthetic DSL lexicon of
// 120,000 cards that the import benchmark reads (bench/ImportInputs.h),
// imported by vorda-build into a temporary folder as a reader imports it.

#include <cstddef>
#include <string>

#include "testsupport/TestSupport.h"

class TImportedDictionary {
public:
    static constexpr std::size_t kCards = 120000;

    // Writes the lexicon and runs `vordaBuild` on it; the lexicon itself is
    // removed once imported. Throws std::runtime_error with vorda-build's
    // output when the import fails.
    explicit TImportedDictionary(const std::string& vordaBuild);

    // The imported vorda.dic; its index and word table lie beside it.
    std::string FileName() const { return FFolder.File("dictionary/vorda.dic"); }

private:
    TTempFolder FFolder;
};
