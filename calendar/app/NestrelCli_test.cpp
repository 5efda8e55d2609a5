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
    EXPECT_EQ(RunCli({"--range", "1-3000", "easter", "33"}).Status, 0);
}

TEST(NestrelCli, RefusesWhatIsOutsideTheRange) {
    TResult r = RunCli({"easter", "1800"});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Err.rfind("Год 1800 вне рабочего диапазона 1901-2100", 0), 0u);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"easter"}, {"easter", "x"}, {"--range", "0-10", "easter", "5"}, {"--range", "10"}, {"unknown"}}) {
        EXPECT_EQ(RunCli(args).Status, 2) << args.back();
    }
}

}  // namespace
