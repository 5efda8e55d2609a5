// A TEI lexicon and an XDXF dictionary from the fuzzer: the input is read
// both as the content of a TEI file (ReadTeiContent) and as an XDXF file
// (ReadXdxf). Each reader refuses it with TImportError or hands over
// entries that convert into articles our compiler takes (ImportCheck.h);
// format detection looks at the same bytes first, as vorda-build does.

#include "dictionary/import/TeiReader.h"
#include "dictionary/import/XdxfReader.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ImportCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = InputText(data, size);
    const std::string file = InputFile(data, size, "input.xdxf");
    (void)LooksLikeTei(file, bytes);
    (void)LooksLikeXdxf(file, bytes);
    TImportCheck tei;
    try {
        ReadTeiContent(bytes, "input.xml", tei.Sink());
    } catch (const TImportError&) {
    }
    TImportCheck xdxf;
    try {
        ReadXdxf(file, xdxf.Sink());
    } catch (const TImportError&) {
    }
    return 0;
}
