#pragma once
// Runs a program as a child process and measures it the way `time` does:
// wall time from the fork to its exit, and the processor time and peak
// memory the kernel counted for it.

#include <string>
#include <vector>

struct TChildRun {
    bool Exited = false;    // with status 0
    double Seconds = 0;     // wall
    double CpuSeconds = 0;  // user and system
    double PeakMegabytes = 0;
};

// Runs argv[0] (a path, or a name looked up in PATH) with the rest as its
// arguments, its output and errors into the files named ("/dev/null" to drop
// them), with `environment` ("NAME=value") added to this process's.
TChildRun RunChild(const std::vector<std::string>& argv, const std::string& outFile,
                   const std::string& errFile, const std::vector<std::string>& environment = {});
