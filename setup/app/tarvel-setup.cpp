// tarvel-setup: installs the Church-Slavonic font Tarvel, the Writer
// template Tarvel.ott and the LibreOffice extension Tarvel.oxt for the
// current user.

#include <QString>

#include "platform/ProgramFolder.h"
#include "platform/qt/WindowProgram.h"
#include "setup/ui/SetupStart.h"

int main(int argc, char** argv) {
    return RunWindowProgram(
        argc, argv,
        {"tarvel-setup", "Tarvel Setup", "Tarvel",
         "Использование: tarvel-setup\nУстанавливает церковнославянский шрифт Tarvel "
         "(в $XDG_DATA_HOME/fonts),\nшаблон LibreOffice Writer Tarvel.ott (в папку шаблонов "
         "пользователя)\nи расширение LibreOffice Tarvel.oxt (программой unopkg, для "
         "пользователя).\nРядом с программой должны лежать Tarvel.ttf, Fontinst, Fontinst.inf, "
         "Tarvel.ott\nи Tarvel.oxt.\n",
         nullptr},
        [] { return StartSetup(QString::fromStdString(ProgramFolder()), CurrentSetupFolders()); });
}
