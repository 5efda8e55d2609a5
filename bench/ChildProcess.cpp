/*
 * Starts a program with redirected output, waits for its end and turns the kernel's account of it
 * into seconds and megabytes.
 */
#include "bench/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

extern char** environ;

TChildRun RunChild(const std::vector<std::string>& argv, const std::string& outFile,
                   const std::string& errFile, const std::vector<std::string>& environment) {
    // The pointers passed to the spawn call lead into these writable copies, which must stay
    // unchanged until it returns.
    std::vector<std::string> words = argv;
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::vector<std::string> settings = environment;
    std::vector<char*> variables;
    // Put before the inherited variables, so a lookup that stops at the first match finds the
    // caller's value.
    for (std::string& setting : settings) variables.push_back(setting.data());
    for (char** variable = environ; *variable != nullptr; ++variable)
        variables.push_back(*variable);
    variables.push_back(nullptr);

    // posix_spawn, not fork: a copy of a large parent's page tables would
    // be counted in the child's time.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    TChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    // A program that could not be started gives the default result: not exited, with the figures
    // at zero.
    if (failed != 0) return run;
    int status = 0;
    rusage usage{};
    // Counts this child alone, not earlier ones as a total over children would.
    wait4(child, &status, 0, &usage);
    run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    run.CpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
    // False after a signal or a non-zero status, though the times and memory are filled in.
    run.Exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
