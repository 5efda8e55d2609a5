/*
 * Cuts one input into consecutive slices, writes each as a dictionary file, and returns their
 * folder with the header's last number.
 */
#include "fuzz/DictionaryInput.h"

#include <algorithm>
#include <cstring>

#include "fuzz/FuzzTarget.h"

TDictionaryInput WriteDictionaryInput(const std::uint8_t* data, std::size_t size) {
    // Bytes missing from a short header keep these defaults; an empty input gives -1 as
    // continuation point.
    std::uint32_t header[4] = {0, 0, 0, 0xFFFFFFFFu};
    const std::size_t headerSize = std::min(size, sizeof header);
    std::memcpy(header, data, headerSize);
    const std::uint8_t* bytes = data + headerSize;
    std::size_t left = size - headerSize;
    const char* const names[] = {"vorda.dic", "vorda.idx", "vorda.idz"};
    std::string path;
    for (int i = 0; i < 3; ++i) {
        // With 10 bytes left, a length of 50 becomes 10.
        const std::size_t length = std::min<std::size_t>(header[i], left);
        path = InputFile(bytes, length, names[i]);
        bytes += length;
        left -= length;
    }
    InputFile(bytes, left, "vorda.wrd");
    return {path.substr(0, path.rfind('/')), static_cast<std::int32_t>(header[3])};
}
