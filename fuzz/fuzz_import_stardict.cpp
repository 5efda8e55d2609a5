// A StarDict dictionary from the fuzzer. The input is three 32-bit
// little-endian lengths (of the .ifo, the .idx and the .dict), those files'
// bytes, and the rest as the .syn (none when nothing is left); lengths
// beyond the input are cut to what is there. An .idx or .dict that starts as
// gzip data do is written as .idx.gz or .dict.dz. ReadStarDict refuses the
// files with TImportError or hands over entries that convert into articles
// our compiler takes (ImportCheck.h).

#include <algorithm>
#include <filesystem>

#include "dictionary/import/Gzip.h"
#include "dictionary/import/StarDictReader.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ImportCheck.h"

namespace {

// Takes a 32-bit little-endian number from the start of `rest` (missing
// bytes count as zeros).
std::uint32_t TakeLength(std::string_view& rest) {
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint32_t byte = i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0;
        length |= byte << (8 * i);
    }
    rest.remove_prefix(std::min<std::size_t>(rest.size(), 4));
    return length;
}

// Takes `length` bytes from the start of `rest`, or what is left.
std::string_view TakePart(std::string_view& rest, std::uint32_t length) {
    const std::string_view part = rest.substr(0, length);
    rest.remove_prefix(part.size());
    return part;
}

void WritePart(std::string_view part, const std::string& base, const char* plain,
               const char* zipped) {
    std::error_code ignored;
    std::filesystem::remove(base + plain, ignored);
    std::filesystem::remove(base + zipped, ignored);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(part.data());
    InputFile(bytes, part.size(),
              IsGzip(part) ? ("input" + std::string(zipped)).c_str()
                           : ("input" + std::string(plain)).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest = InputText(data, size);
    const std::uint32_t ifoLength = TakeLength(rest);
    const std::uint32_t idxLength = TakeLength(rest);
    const std::uint32_t dictLength = TakeLength(rest);
    const std::string_view ifo = TakePart(rest, ifoLength);
    const std::string_view idx = TakePart(rest, idxLength);
    const std::string_view dict = TakePart(rest, dictLength);
    const std::string base = FuzzFolder() + "/input";
    WritePart(idx, base, ".idx", ".idx.gz");
    WritePart(dict, base, ".dict", ".dict.dz");
    std::error_code ignored;
    std::filesystem::remove(base + ".syn", ignored);
    if (!rest.empty())
        InputFile(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size(), "input.syn");
    const std::string ifoFile =
        InputFile(reinterpret_cast<const std::uint8_t*>(ifo.data()), ifo.size(), "input.ifo");
    (void)LooksLikeStarDictIfo(ifoFile, ifo);
    TImportCheck check;
    try {
        ReadStarDict(ifoFile, check.Sink());
    } catch (const TImportError&) {
    }
    return 0;
}
