// A DSL dictionary from the fuzzer: the input is the .dsl file (as the
// .dsl.dz when it starts as gzip data do, so that the dictzip path is read
// too). ReadDsl refuses it with TImportError or hands over cards that
// convert into articles our compiler takes (ImportCheck.h); format detection
// looks at the same bytes first, as vorda-build does.

#include <filesystem>

#include "dictionary/import/DslReader.h"
#include "dictionary/import/Gzip.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ImportCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = InputText(data, size);
    const char* name = IsGzip(bytes) ? "input.dsl.dz" : "input.dsl";
    const std::string file = InputFile(data, size, name);
    (void)LooksLikeDsl(file, bytes);
    TImportCheck check;
    try {
        ReadDsl(file, check.Sink());
    } catch (const TImportError&) {
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return 0;
}
