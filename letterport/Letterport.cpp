// The library's one export: Convert(faceName, buffer).

#include <cstring>
#include <memory>

#include "letterport/Convertor.h"

namespace {

using namespace letterport;

// The fonts this library knows, by exact face name.
struct TConvertorEntry {
    const char* FaceName;
    std::unique_ptr<TConvertor> (*Create)();
};

const TConvertorEntry kConvertors[] = {
    {"GraecaII", [] { return std::unique_ptr<TConvertor>(new TGraecaII()); }},
};

}  // namespace

// Re-encodes the NUL-terminated text in `buffer` (at most 250 bytes, typed in
// the font `faceName`) into 0x08 and internal Greek, written back into
// `buffer`. Non-zero on success; zero for an unknown face or a failure, the
// buffer then untouched.
extern "C" __attribute__((visibility("default"))) unsigned char Convert(const char* faceName,
                                                                        char* buffer) {
    if (faceName == nullptr || buffer == nullptr) return 0;
    for (const TConvertorEntry& entry : kConvertors) {
        if (std::strcmp(entry.FaceName, faceName) != 0) continue;
        try {
            // Work on a copy cut to the library's limit, so that an overlong
            // input is never read past 250 bytes.
            char input[TConvertor::kMaxLength + 1] = {};
            std::strncpy(input, buffer, TConvertor::kMaxLength);
            std::unique_ptr<TConvertor> convertor = entry.Create();
            convertor->Run(input);
            std::memcpy(buffer, input, std::strlen(input) + 1);
            return 1;
        } catch (...) {
            return 0;
        }
    }
    return 0;
}
