#pragma once
// The system's millisecond tick, for measuring short intervals.

#include <cstdint>

// Milliseconds since an arbitrary fixed point; wraps around like the
// Windows tick, so compare differences, never absolute values.
std::uint32_t GetTickCount();
