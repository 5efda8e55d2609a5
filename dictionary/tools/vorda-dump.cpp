// vorda-dump: writes a dictionary back as source that vorda-build compiles
// into the same files.

#include <iostream>

#include "dictionary/tools/ToolCommands.h"

int main(int argc, char** argv) {
    return RunVordaDump({argv + 1, argv + argc}, std::cout, std::cerr);
}
