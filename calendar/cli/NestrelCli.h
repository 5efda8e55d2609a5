#pragma once
// nestrel-cli: the church calendar from a terminal. Kept apart from main()
// so that tests run the very same commands.

#include <iosfwd>
#include <string>
#include <vector>

#include "calendar/core/CalendarSettings.h"

// Runs the command line `args` (without the program name) with the user's
// `settings` as defaults for what the options leave open. Answers 0 when
// done, 1 on failure, 2 for bad arguments.
int RunNestrelCli(const std::vector<std::string>& args, const TCalendarSettings& settings,
                  std::ostream& out, std::ostream& err);
