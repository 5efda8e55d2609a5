#pragma once
// Where Setup puts what it installs: LibreOffice's template folder of the
// user (for the template), the user's LibreOffice profile (where unopkg
// installs the extension), LibreOffice's settings file of the user (where an
// earlier Setup made the template folder a trusted location) and the user's
// font folder.

#include <string>

struct TSetupFolders {
    std::string Templates;       // $XDG_CONFIG_HOME/libreoffice/4/user/template
    std::string OfficeProfile;   // $XDG_CONFIG_HOME/libreoffice/4, the folder holding user/
    std::string OfficeSettings;  // $XDG_CONFIG_HOME/libreoffice/4/user/registrymodifications.xcu
    std::string Fonts;           // $XDG_DATA_HOME/fonts
};

// The folders for the given XDG_CONFIG_HOME and XDG_DATA_HOME; one that is
// unset, empty or relative takes its default under `home` (.config,
// .local/share).
TSetupFolders SetupFolders(const char* configHome, const char* dataHome, const std::string& home);

// The folders of this process's environment.
TSetupFolders CurrentSetupFolders();
