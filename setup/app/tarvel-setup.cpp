// tarvel-setup: installs the Church-Slavonic font Tarvel and the Writer
// template Tarvel.ott for the current user.

#include <QString>

#include "platform/ProgramFolder.h"
#include "platform/qt/WindowProgram.h"
#include "setup/ui/SetupStart.h"

int main(int argc, char** argv) {
    return RunWindowProgram(
        argc, argv,
        {"tarvel-setup", "Tarvel Setup", "Tarvel",
         "Использование: tarvel-setup\nУстанавливает церковнославянский шрифт Tarvel "
         "(в $XDG_DATA_HOME/fonts)\nи шаблон LibreOffice Writer Tarvel.ott (в папку шаблонов "
         "пользователя).\nРядом с программой должны лежать Tarvel.ttf, Fontinst, Fontinst.inf "
         "и Tarvel.ott.\n",
         nullptr},
        [] { return StartSetup(QString::fromStdString(ProgramFolder()), CurrentSetupFolders()); });
}
