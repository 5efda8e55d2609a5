// nestrel-cli: the terminal front end of the church calendar.

#include <ctime>
#include <iostream>

#include "calendar/cli/NestrelCli.h"
#include "platform/SettingsStore.h"
#include "platform/Terminal.h"

int main(int argc, char** argv) {
    return RunGuarded("nestrel-cli", std::cerr, [&] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_year counts from 1900, so 126 there means 2026. The settings are read before the
        // command line, as the defaults that its options then override.
        const TCalendarSettings settings =
            ReadCalendarSettings(TSettingsStore(), local.tm_year + 1900);
        return RunNestrelCli({argv + 1, argv + argc}, settings, std::cout, std::cerr);
    });
}
