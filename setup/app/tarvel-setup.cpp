// tarvel-setup: installs the Church-Slavonic font Tarvel and the Writer
// template Tarvel.ott for the current user.

#include <QString>
#include <iostream>

#include "platform/ProgramFolder.h"
#include "platform/Terminal.h"
#include "platform/qt/WindowProgram.h"
#include "setup/ui/SetupStart.h"

int main(int argc, char** argv) {
    if (const auto answered = AnswerHelpOrVersion(
            {argv + 1, argv + argc}, "tarvel-setup",
            "Использование: tarvel-setup\nУстанавливает церковнославянский шрифт Tarvel "
            "(в $XDG_DATA_HOME/fonts)\nи шаблон LibreOffice Writer Tarvel.ott (в папку шаблонов "
            "пользователя).\nРядом с программой должны лежать Tarvel.ttf, Fontinst, Fontinst.inf "
            "и Tarvel.ott.\n",
            std::cout))
        return *answered;
    return RunWindowProgram(argc, argv, {"tarvel-setup", "Tarvel Setup", "Tarvel"}, [] {
        return StartSetup(QString::fromStdString(ProgramFolder()), CurrentSetupFolders());
    });
}
