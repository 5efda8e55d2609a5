#pragma once
// The input layout of the targets that read a whole dictionary: four 32-bit
// little-endian numbers (the lengths of vorda.dic, vorda.idx and vorda.idz,
// then a stored full-text continuation point), the three files' bytes, and
// the rest as the word table vorda.wrd. Lengths beyond the input are cut to
// what is there.

#include <cstddef>
#include <cstdint>
#include <string>

// Where the input's files were written, and the continuation point it holds.
struct TDictionaryInput {
    std::string Folder;          // holds vorda.dic, .idx, .idz and .wrd
    std::int32_t ContinueAfter;  // as the terminal reads it from its settings
};

// Writes the input's four files into a folder of this process's own.
TDictionaryInput WriteDictionaryInput(const std::uint8_t* data, std::size_t size);
