#pragma once
// vorda-cli: the dictionary engine from a terminal. Kept apart from main()
// so that tests run the very same commands.

#include <iosfwd>
#include <string>
#include <vector>

// Runs the command line `args` (without the program name); writes results to
// `out`, messages to `err`. Answers the exit status: 0 done, 1 failed, 2 bad
// arguments.
int RunVordaCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
