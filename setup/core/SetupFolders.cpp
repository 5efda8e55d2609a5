#include "setup/core/SetupFolders.h"

#include <cstdlib>

namespace {

std::string BaseFolder(const char* value, const std::string& fallback) {
    return value && value[0] == '/' ? std::string(value) : fallback;
}

}  // namespace

TSetupFolders SetupFolders(const char* configHome, const char* dataHome, const std::string& home) {
    const std::string profile = BaseFolder(configHome, home + "/.config") + "/libreoffice/4";
    const std::string office = profile + "/user";
    return {office + "/template", profile, office + "/registrymodifications.xcu",
            BaseFolder(dataHome, home + "/.local/share") + "/fonts"};
}

TSetupFolders CurrentSetupFolders() {
    const char* home = std::getenv("HOME");
    return SetupFolders(std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_DATA_HOME"),
                        home ? home : "");
}
