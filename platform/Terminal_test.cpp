/*
 * Checks the terminal helpers against tables of cases, with string streams standing in for the
 * output and error streams. The expected texts are compared whole, so a change of wording or a
 * missing newline in the helpers fails here.
 */
#include "platform/Terminal.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "platform/Exception.h"

namespace {

TEST(Terminal, WholeNumbersOnly) {
    // The refused rows each break a different rule: nothing to parse, a tail after the digits, a
    // leading space, a plus sign, and a value one above the largest 32-bit int.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"2026", 2026},
        {"-5", -5},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {" 1", std::nullopt},
        {"+1", std::nullopt},
        {"2147483648", std::nullopt},  // beyond int
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
}

TEST(Terminal, EveryFailureBecomesAMessageAndAStatus) {
    const struct {
        const char* name;
        std::function<int()> run;
        int status;
        const char* message;
    } cases[] = {
        {"done", [] { return 0; }, kExitDone, ""},
        {"usage", []() -> int { throw TUsageError{"Нужен год"}; }, kExitUsage,
         "Нужен год\nСправка: tool --help\n"},
        {"our failure", []() -> int { throw TException("Нарушена структура данных"); }, kExitFailed,
         "Нарушена структура данных\n"},
        {"any other", []() -> int { throw std::out_of_range("vector"); }, kExitFailed, "vector\n"},
        {"not even an exception", []() -> int { throw 5; }, kExitFailed, "Внутренняя ошибка\n"},
    };
    for (const auto& c : cases) {
        // A fresh stream for each row keeps one row's message out of the next comparison.
        std::ostringstream err;
        EXPECT_EQ(RunGuarded("tool", err, c.run), c.status) << c.name;
        EXPECT_EQ(err.str(), c.message) << c.name;
    }
}

TEST(Terminal, HelpAndVersion) {
    const struct {
        std::vector<std::string> args;
        std::optional<int> status;
        const char* out;
    } cases[] = {
        {{"--help"}, kExitDone, "help\n"},
        {{"-h", "x"}, kExitDone, "help\n"},
        {{"x", "--version"}, kExitDone, "tool 1.0.0\n"},
        {{"x"}, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(AnswerHelpOrVersion(c.args, "tool", "help\n", out), c.status);
        EXPECT_EQ(out.str(), c.out);
    }
}

}  // namespace
