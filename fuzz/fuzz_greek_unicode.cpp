// Unicode Greek to internal Greek and back: whatever converts comes back
// as the same internal text.

#include <cstdlib>

#include "dictionary/text/GreekUnicode.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string internal;
    std::size_t error = 0;
    if (!UnicodeToGreek(InputText(data, size), internal, error)) return 0;
    std::string again;
    if (!UnicodeToGreek(GreekToUnicode(internal), again, error) || again != internal) std::abort();
    return 0;
}
