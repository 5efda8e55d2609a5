#pragma once
// How a window program runs: --help and --version answered on the terminal,
// then a QApplication in the user's language, with nothing thrown ending it
// without a word.

#include <functional>

struct TWindowProgram {
    const char* Program;          // the file name, before messages on stderr
    const char* ApplicationName;  // QApplication's name
    const char* Title;            // the title of the message box of a failure
    const char* Help;             // what --help prints
    const char* Catalogue;        // its own translations ("vorda"), nullptr: none
};

// Answers --help and --version without a window; otherwise makes the
// application, installs the translations of the system's locale and runs
// `start` in it, and answers its exit code. An
// exception that escapes `start` is shown in a message box and on stderr,
// and the program ends with 1.
int RunWindowProgram(int& argc, char** argv, const TWindowProgram& program,
                     const std::function<int()>& start);
