/*
 * Tests the command line in process: RunCli passes arguments to RunNestrelCli with string streams
 * in place of the terminal, and each test checks the status, the output or the error text it gets
 * back.
 */
#include "calendar/app/NestrelCli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct TResult {
    int Status;
    std::string Out;
    std::string Err;
};

TResult RunCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunNestrelCli(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(NestrelCli, Easter) {
    EXPECT_EQ(RunCli({"easter", "2003"}).Out, "old: 14.4.2003\nnew: 27.4.2003\ndaynumber: 2452757\n");
    EXPECT_EQ(RunCli({"easter", "2026"}).Out, "old: 30.3.2026\nnew: 12.4.2026\ndaynumber: 2461143\n");
    // Year 33 lies below 1901, so it is accepted only because --range widens the range first.
    EXPECT_EQ(RunCli({"--range", "1-3000", "easter", "33"}).Status, 0);
}

TEST(NestrelCli, RefusesWhatIsOutsideTheRange) {
    TResult r = RunCli({"easter", "1800"});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Err.rfind("Год 1800 вне рабочего диапазона 1901-2100", 0), 0u);
    // These fail at different points: no year, not a number, a range starting below 1, a range
    // with no dash, an unknown command.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"easter"}, {"easter", "x"}, {"--range", "0-10", "easter", "5"}, {"--range", "10"}, {"unknown"}}) {
        EXPECT_EQ(RunCli(args).Status, 2) << args.back();
    }
}

}  // namespace

namespace {

TEST(NestrelCli, DateInThreeStyles) {
    const std::string expected =
        "daynumber: 2451558\nweekday: 5\nworld: 1.5.7508\nold: 1.1.2000\nnew: 14.1.2000\n"
        "week: 33-ой седмицы по Пятидесятнице.\ntone: 7\nindiction: 60/15\nred: 0\n";
    // One day written three ways. World months start in September, so January is month 5, and its
    // year is 2000 + 5508 = 7508. The second call names no style and is read as new.
    EXPECT_EQ(RunCli({"--data", "/nonexistent", "date", "1.1.2000", "--style", "old"}).Out, expected);
    EXPECT_EQ(RunCli({"--data", "/nonexistent", "date", "14.1.2000"}).Out, expected);
    EXPECT_EQ(RunCli({"--data", "/nonexistent", "--style", "world", "date", "1.5.7508"}).Out, expected);
    // A Sunday is red even without data.
    EXPECT_NE(RunCli({"--data", "/nonexistent", "date", "13.12.2026"}).Out.find("red: 1\n"), std::string::npos);
    // A day past the month's end, day 0, month 13, no year, a letter for the day, and a year below
    // 1901.
    for (const char* bad : {"31.2.2000", "0.1.2000", "1.13.2000", "1.1", "x.1.2000", "1.1.1800"}) {
        EXPECT_EQ(RunCli({"date", bad}).Status, 2) << bad;
    }
}

TEST(NestrelCli, ReportsAndSearchAsText) {
    const TResult day = RunCli({"--data", "/nonexistent", "report", "day", "12.4.2026"});
    EXPECT_EQ(day.Status, 0) << day.Err;
    EXPECT_NE(day.Out.find("12 апреля 2026 года от Р.Х. по новому стилю"), std::string::npos);
    EXPECT_NE(day.Out.find("Неделя 1-я по Пасхе."), std::string::npos);
    const TResult rtf = RunCli({"--data", "/nonexistent", "report", "feasts", "1.1.2026", "--rtf"});
    EXPECT_EQ(rtf.Out.rfind("{\\rtf1\\ansi\\ansicpg1251", 0), 0u);
    const TResult search = RunCli({"--data", "/nonexistent", "search", "слово", "1.1.2026"});
    EXPECT_NE(search.Out.find("Ничего не найдено"), std::string::npos);
    EXPECT_EQ(RunCli({"report", "decade", "1.1.2026"}).Status, 2);
}

}  // namespace
