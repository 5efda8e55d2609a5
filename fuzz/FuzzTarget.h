#pragma once
// What every fuzz target shares: libFuzzer's entry point, and the input as
// text or as a file for the readers that take a file name.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Each target defines it: runs one input through a reader of outside data.
// Expected failures (the readers' TException) are part of the contract and
// caught; anything else — a crash, a sanitizer report, another exception —
// is a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

inline std::string_view InputText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own for the files of the inputs, removed at exit.
const std::string& FuzzFolder();

// The input written to a file of this process's own, for readers that open
// files; the same path every call, so that a run leaves one file behind.
std::string InputFile(const std::uint8_t* data, std::size_t size, const char* name);
