/*
 * Cuts after the last slash or backslash first, so that a dot in a folder's name is never taken
 * for the extension's.
 */
#include "dictionary/ui/rules/FileNames.h"

std::string BareFileName(const std::string& text) {
    const auto slash = text.find_last_of("/\\");
    std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
    const auto dot = name.rfind('.');
    // A leading dot is part of the name: ".hidden" stays whole.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}
