#pragma once
// What the terminal front ends share: their exit statuses, the usage error,
// whole-number arguments, and the guard that turns every failure into a
// message on the error stream and a status, so that no exception leaves a
// terminal program.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // the command could not be done
inline constexpr int kExitUsage = 2;   // the command line was wrong

// A wrong command line; the message says what was expected.
struct TUsageError {
    std::string Message;
};

// `text` as a whole decimal number (an optional '-' and digits only, within
// the int range), or nothing.
std::optional<int> ParseInt(std::string_view text);

// The suite's version, which every program's --version prints.
inline constexpr const char* kSuiteVersion = "1.0.0";

// When `args` ask for --help (-h) or --version, prints the help or
// "<program> <version>" on `out` and answers kExitDone; else nothing.
std::optional<int> AnswerHelpOrVersion(const std::vector<std::string>& args,
                                       const std::string& program, const std::string& help,
                                       std::ostream& out);

// Runs `run` and answers its status. A TUsageError prints its message and
// "Справка: <program> --help" and answers kExitUsage; any other exception
// prints its message and answers kExitFailed.
int RunGuarded(const std::string& program, std::ostream& err, const std::function<int()>& run);
