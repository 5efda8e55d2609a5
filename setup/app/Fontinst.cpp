// Fontinst: copies the fonts that Fontinst.inf beside it names into the
// user's font folder and refreshes fontconfig's cache of that folder.

#include <iostream>

#include "platform/Exception.h"
#include "platform/ProgramFolder.h"
#include "platform/Terminal.h"
#include "setup/core/FontInstall.h"
#include "setup/core/SetupFolders.h"

int main(int argc, char** argv) {
    if (const auto answered = AnswerHelpOrVersion(
            {argv + 1, argv + argc}, "Fontinst",
            "Использование: Fontinst\nУстанавливает шрифты, названные в Fontinst.inf рядом с "
            "программой,\nв папку шрифтов пользователя ($XDG_DATA_HOME/fonts).\n",
            std::cout))
        return *answered;
    const std::string fontFolder = CurrentSetupFolders().Fonts;
    try {
        const std::string folder = ProgramFolder();
        InstallFonts(ReadFontinstInf(folder + "/Fontinst.inf"), folder, fontFolder);
    } catch (const TException& e) {
        std::cerr << "Fontinst: " << e.what() << '\n';
        return kExitFailed;
    }
    // The font is in place either way; the cache only makes it known sooner.
    if (!RefreshFontCache(fontFolder))
        std::cerr << "Fontinst: не удалось обновить кэш шрифтов (fc-cache " << fontFolder << ")\n";
    return kExitDone;
}
