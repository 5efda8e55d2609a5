// nestrel: the church calendar's window.

#include "calendar/ui/NestrelStart.h"
#include "platform/qt/WindowProgram.h"

// The lambda that starts the calendar is handed over with the names, usage text and catalogue;
// RunWindowProgram's result is the exit status.
int main(int argc, char** argv) {
    return RunWindowProgram(
        argc, argv,
        {"nestrel", "Nestrel Calendar", "Нестрель",
         "Использование: nestrel\nЦерковный календарь в трех стилях. Данные — папка Calendar "
         "рядом с программой, помощь — Help/Index.html.\n",
         kNestrelCatalogue},
        [] { return startCalendar(); });
}
