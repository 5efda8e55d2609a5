/*
 * Linux only: reads the process's own status text from procfs.
 */
#include "bench/ProcessMemory.h"

#include <fstream>
#include <string>

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // stod skips the leading blanks and ignores the unit, so 204800 kB gives 200.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // in kB
    return 0;
}
