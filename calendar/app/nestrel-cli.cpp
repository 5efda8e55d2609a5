// nestrel-cli: the terminal front end of the church calendar.

#include <iostream>

#include "calendar/app/NestrelCli.h"

int main(int argc, char** argv) { return RunNestrelCli({argv + 1, argv + argc}, std::cout, std::cerr); }
