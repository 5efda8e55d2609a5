// Dictionary files from the fuzzer: the input holds vorda.dic, vorda.idx and
// vorda.idz (two 32-bit lengths, then the three files' bytes); the
// dictionary is opened, indexed, and asked for headwords and a full-text
// search.

#include <cstring>

#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/WordDescriptor.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    std::uint32_t lengths[2];
    std::memcpy(lengths, data, sizeof lengths);
    const std::size_t dic = std::min<std::size_t>(lengths[0], size - 8);
    const std::size_t idx = std::min<std::size_t>(lengths[1], size - 8 - dic);
    const std::uint8_t* bytes = data + 8;
    InputFile(bytes, dic, "vorda.dic");
    InputFile(bytes + dic, idx, "vorda.idx");
    const std::string idz = InputFile(bytes + dic + idx, size - 8 - dic - idx, "vorda.idz");
    const std::string folder = idz.substr(0, idz.rfind('/'));
    try {
        TMainDictionary dictionary;
        dictionary.NotesFolder = folder + "/no-notes";
        dictionary.Open(folder + "/vorda.dic");
        dictionary.LoadIndex();
        for (int n = 0; n < std::min(dictionary.ArticleCount(), 50); ++n) {
            (void)dictionary.HeadwordText(n);
            (void)dictionary.ArticleView(n);
        }
        (void)dictionary.FindNearest("kocor");
        (void)dictionary.FindHeadword("\x08kocor");
        TWordList found;
        dictionary.FullTextSearch("\x08kocor", found, -1, nullptr);
    } catch (const TException&) {
    }
    return 0;
}
