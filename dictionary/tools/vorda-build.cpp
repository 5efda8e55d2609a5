// vorda-build: compiles dictionary source files into vorda.dic, vorda.idx,
// vorda.idz and the word table vorda.wrd.

#include <iostream>

#include "dictionary/tools/ToolCommands.h"

int main(int argc, char** argv) {
    return RunVordaBuild({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
