#pragma once
// The command lines of vorda-build and vorda-dump, run on streams so that
// tests run them in-process; the programs are thin mains over these.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// vorda-build SOURCE... -o FOLDER: compiles the sources ("-" reads `in`)
// into the dictionary files of FOLDER; a bad source leaves FOLDER as it was.
// Answers the exit status (0, 1 failed, 2 wrong command line).
int RunVordaBuild(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err);

// vorda-dump FOLDER -o SOURCE ("-" for the standard output): writes the
// dictionary of FOLDER back as source.
int RunVordaDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
