// vorda-cli: the terminal front end of the dictionary.

#include <iostream>

#include "dictionary/cli/VordaCli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunVordaCli(args, std::cout, std::cerr);
}
