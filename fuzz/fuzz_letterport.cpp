// Letterport's one export on any text in each of its fonts.

#include <algorithm>
#include <cstring>

#include "fuzz/FuzzTarget.h"

extern "C" unsigned char Convert(const char* faceName, char* buffer);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const char* face : {"GraecaII", "Graeca", "unknown"}) {
        char buffer[300] = {};
        std::memcpy(buffer, data, std::min<std::size_t>(size, sizeof buffer - 1));
        Convert(face, buffer);
    }
    return 0;
}
