/*
 * Parses a terminal program's arguments and turns its outcome into an exit status; nothing here
 * ends the process, so the caller has to return the status.
 */
#include "platform/Terminal.h"

#include <charconv>
#include <exception>

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The end check refuses leftovers: "12a" yields 12 but stops at 'a'. from_chars itself takes
    // no leading space or '+'.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

int RunGuarded(const std::string& program, std::ostream& err, const std::function<int()>& run) {
    try {
        return run();
    } catch (const TUsageError& e) {
        err << e.Message << "\nСправка: " << program << " --help\n";
        return kExitUsage;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return kExitFailed;
    } catch (...) {
        err << "Внутренняя ошибка\n";
        return kExitFailed;
    }
}

std::optional<int> AnswerHelpOrVersion(const std::vector<std::string>& args,
                                       const std::string& program, const std::string& help,
                                       std::ostream& out) {
    // The first match decides: "--version --help" prints only the version.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << help;
            return kExitDone;
        }
        if (arg == "--version") {
            out << program << ' ' << kSuiteVersion << '\n';
            return kExitDone;
        }
    }
    return std::nullopt;
}
