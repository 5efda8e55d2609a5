// vorda-build importing the dictionaries of other programs, run as a process
// the way a reader runs it: its wall time from start to exit (the output
// folder written) and its peak resident memory. The inputs are the dictd
// dictionary FreeDict Greek–Russian of the Debian package, when installed,
// and two synthetic lexica of 120,000 entries (the size of the big Greek
// ones): a DSL file in UTF-16LE and a TEI P4 file with Beta Code. Exits 1
// when a goal is missed.
//   import-bench [ENTRIES]   (the synthetic lexica's size; default 120000)

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/ImportInputs.h"
#include "testsupport/TestSupport.h"

namespace {

constexpr const char* kFreeDict = "/usr/share/dictd/freedict-ell-rus.index";
constexpr std::size_t kFreeDictEntries = 12853;
constexpr double kFreeDictSeconds = 2.0;
// "Seconds", not minutes, for a lexicon of the full size.
constexpr double kLexiconSeconds = 10.0;
constexpr double kPeakMegabytes = 300.0;

struct TRun {
    bool Exited = false;  // with status 0
    double Seconds = 0;
    double CpuSeconds = 0;  // user and system: what the wall time is when the machine is idle
    double PeakMegabytes = 0;
    std::string Out, Err;
};

// Runs vorda-build with `args`, its output and errors into files of
// `folder`, and measures it from the fork to its exit.
TRun RunVordaBuild(const std::vector<std::string>& args, const TTempFolder& folder) {
    const std::string outFile = folder.File("stdout"), errFile = folder.File("stderr");
    std::vector<char*> argv;
    std::string binary = VORDA_BUILD_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> words = args;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    TRun run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    if (child < 0) {
        run.Err = "fork failed";
        return run;
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    run.CpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
    run.Exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.Out = folder.Read("stdout");
    run.Err = folder.Read("stderr");
    return run;
}

// The entries vorda-build says it read ("… из N записей …").
std::optional<std::size_t> EntriesRead(const std::string& out) {
    const auto from = out.find(" из ");
    if (from == std::string::npos) return std::nullopt;
    return std::strtoul(out.c_str() + from + std::string(" из ").size(), nullptr, 10);
}

double FileMegabytes(const std::string& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<double>(size) / (1024.0 * 1024.0);
}

// Imports `input` and prints a row; false when the import failed, read
// another number of entries, or missed a goal.
bool Measure(const char* what, const std::string& input, std::size_t entries, double maxSeconds,
             const TTempFolder& folder) {
    const std::string output = folder.File("out");
    std::filesystem::remove_all(output);
    const TRun run = RunVordaBuild({input, "-o", output}, folder);
    const std::optional<std::size_t> read = EntriesRead(run.Out);
    const bool written = std::filesystem::exists(output + "/vorda.dic");
    const bool fast = run.Seconds < maxSeconds;
    const bool small = run.PeakMegabytes < kPeakMegabytes;
    std::printf("%-30s %8zu %8.1f %8.2f %7.2f %8.1f   < %4.1f s, < %3.0f MB  %s\n", what, entries,
                FileMegabytes(input), run.Seconds, run.CpuSeconds, run.PeakMegabytes, maxSeconds,
                kPeakMegabytes, fast && small ? "ok" : "MISSED");
    if (!run.Exited || !written || read != entries) {
        std::printf("  vorda-build failed or read %zu entries, not %zu:\n%s%s\n", read.value_or(0),
                    entries, run.Out.c_str(), run.Err.c_str());
        return false;
    }
    return fast && small;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t entries = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 120000;
    TTempFolder folder;
    std::printf("%-30s %8s %8s %8s %7s %8s   %s\n", "vorda-build of", "entries", "file MB",
                "wall s", "cpu s", "peak MB", "goal (wall, peak)");
    bool met = true;
    if (std::filesystem::exists(kFreeDict))
        met &= Measure("FreeDict ell-rus (dictd)", kFreeDict, kFreeDictEntries, kFreeDictSeconds,
                       folder);
    else
        std::printf("%s: not installed (apt install dict-freedict-ell-rus)\n", kFreeDict);

    const std::string dsl = folder.File("lexicon.dsl");
    WriteSyntheticDsl(dsl, entries);
    met &= Measure("synthetic DSL, UTF-16LE", dsl, entries, kLexiconSeconds, folder);
    std::filesystem::remove(dsl);

    const std::string tei = folder.File("lexicon.xml");
    WriteSyntheticTei(tei, entries);
    met &= Measure("synthetic TEI P4, Beta Code", tei, entries, kLexiconSeconds, folder);
    std::filesystem::remove(tei);
    return met ? 0 : 1;
}
