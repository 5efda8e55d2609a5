// vorda: the Ancient Greek-Russian dictionary's window.

#include "dictionary/ui/VordaStart.h"
#include "platform/qt/WindowProgram.h"

// Registration switches are tried before any window program is set up. When RunVordaRegistration
// returns a value, that is the exit status and the dictionary does not start; an empty result
// means an ordinary start.
int main(int argc, char** argv) {
    if (const auto registered = RunVordaRegistration(argc, argv)) return *registered;
    // StartVorda goes in as a callable, so RunWindowProgram gets the arguments and the help text
    // before the dictionary is started.
    return RunWindowProgram(
        argc, argv,
        {"vorda", "Vorda", "Vorda",
         "Использование: vorda [--dict ФАЙЛ_ИЛИ_ПАПКА] [--message 4124|4125]"
         " [-regserver|-unregserver]\n"
         "Древнегреческо-русский словарь. Без --dict открывает vorda.dic рядом с "
         "программой;\nсправка — Help/Vorda.html там же. --message 4124 просит работающий "
         "словарь\n"
         "найти слово из буфера обмена и открыть статью, --message 4125 — открыть греческую\n"
         "таблицу.\n"
         "Работающий словарь — служба org.quell.Vorda сеанса D-Bus (README: «Driving Vorda\n"
         "from other programs»); -regserver записывает файл, по которому D-Bus запускает\n"
         "словарь для другой программы, -unregserver удаляет его.\n",
         kVordaCatalogue},
        [] { return StartVorda(); });
}
