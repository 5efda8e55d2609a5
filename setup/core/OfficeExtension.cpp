#include "setup/core/OfficeExtension.h"

#include <cctype>
#include <sstream>
#include <string_view>

#include "setup/core/OfficeTrust.h"

namespace {

std::string UserInstallation(const std::string& profile) {
    return "-env:UserInstallation=" + FolderUrl(profile);
}

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return std::string(text);
}

// A message without the place in unopkg's source it was raised at
// ("… at ./desktop/source/…/dp_manager.cxx:973"), which tells the user
// nothing.
std::string WithoutSourcePlace(const std::string& message) {
    const std::size_t at = message.rfind(" at ");
    if (at == std::string::npos) return message;
    const std::string_view place = std::string_view(message).substr(at + 4);
    const std::size_t colon = place.rfind(':');
    if (colon == std::string_view::npos || colon + 1 == place.size() ||
        place.find(' ') != std::string_view::npos)
        return message;
    for (const char c : place.substr(colon + 1))
        if (!std::isdigit(static_cast<unsigned char>(c))) return message;
    return message.substr(0, at);
}

}  // namespace

std::vector<std::string> UnopkgAddArguments(const std::string& profile,
                                            const std::string& extension) {
    return {"add", "--suppress-license", "--force", UserInstallation(profile), extension};
}

std::vector<std::string> UnopkgRemoveArguments(const std::string& profile) {
    return {"remove", UserInstallation(profile), kExtensionId};
}

std::vector<std::string> UnopkgListArguments(const std::string& profile) {
    return {"list", UserInstallation(profile)};
}

bool ListsExtension(const std::string& output) {
    const std::string_view id = kExtensionId;
    for (std::size_t at = output.find(id); at != std::string::npos; at = output.find(id, at + 1)) {
        // The identifier itself, not one that merely begins or ends so.
        const std::size_t end = at + id.size();
        if ((at == 0 || !IsIdentifierChar(output[at - 1])) &&
            (end == output.size() || !IsIdentifierChar(output[end])))
            return true;
    }
    return false;
}

std::string UnopkgReason(const std::string& output, int exitCode) {
    constexpr std::string_view kError = "ERROR:";
    std::string reasons;
    std::string last;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const std::string text = Trimmed(line);
        if (text.empty()) continue;
        last = text;
        if (text.compare(0, kError.size(), kError) != 0) continue;
        const std::string message = WithoutSourcePlace(Trimmed(text.substr(kError.size())));
        // Its closing line says only that it failed.
        if (message.empty() || message == "unopkg failed.") continue;
        if (!reasons.empty()) reasons += '\n';
        reasons += message;
    }
    if (!reasons.empty()) return reasons;
    if (!last.empty()) return WithoutSourcePlace(last);
    return "unopkg завершилась с кодом " + std::to_string(exitCode) + ".";
}
