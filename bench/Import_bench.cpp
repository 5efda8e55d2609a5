// vorda-build importing the dictionaries of other programs, run as a process
// the way a reader runs it: its wall time from start to exit (the output
// folder written) and its peak resident memory. The inputs are the dictd
// dictionary FreeDict Greek–Russian of the Debian package, when installed,
// and two synthetic lexica of 120,000 entries (the size of the big Greek
// ones): a DSL file in UTF-16LE and a TEI P4 file with Beta Code. Exits 1
// when a goal is missed.
//   import-bench [ENTRIES]   (the synthetic lexica's size; default 120000)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "bench/ImportInputs.h"
#include "testsupport/TestSupport.h"

namespace {

constexpr const char* kFreeDict = "/usr/share/dictd/freedict-ell-rus.index";
constexpr std::size_t kFreeDictEntries = 12853;
constexpr double kFreeDictSeconds = 2.0;
// "Seconds", not minutes, for a lexicon of the full size.
constexpr double kLexiconSeconds = 10.0;
constexpr double kPeakMegabytes = 300.0;

struct TRun : TChildRun {
    std::string Out, Err;
};

// Runs vorda-build with `args`, its output and errors into files of
// `folder`, and measures it from the fork to its exit.
TRun RunVordaBuild(const std::vector<std::string>& args, const TTempFolder& folder) {
    std::vector<std::string> argv = {VORDA_BUILD_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    TRun run;
    static_cast<TChildRun&>(run) = RunChild(argv, folder.File("stdout"), folder.File("stderr"));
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
