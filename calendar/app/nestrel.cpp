// nestrel: the church calendar's window.

#include <iostream>

#include "calendar/ui/NestrelStart.h"
#include "platform/Terminal.h"
#include "platform/qt/WindowProgram.h"

int main(int argc, char** argv) {
    // A window program with no command line of its own answers these two.
    if (const auto answered = AnswerHelpOrVersion(
            {argv + 1, argv + argc}, "nestrel",
            "Использование: nestrel\nЦерковный календарь в трех стилях. Данные — папка Calendar "
            "рядом с программой, помощь — Help/Index.html.\n",
            std::cout))
        return *answered;
    return RunWindowProgram(argc, argv, {"nestrel", "Nestrel Calendar", "Нестрель"},
                            [] { return startCalendar(); });
}
