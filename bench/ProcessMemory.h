#pragma once
// The memory this process holds, as the soak and the clipboard benchmarks
// print it.

// The resident set size in megabytes (VmRSS of /proc/self/status); 0 when
// it cannot be read.
double ResidentMegabytes();
