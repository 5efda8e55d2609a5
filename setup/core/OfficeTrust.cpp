#include "setup/core/OfficeTrust.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/WholeFile.h"

namespace {

constexpr std::string_view kItemStart =
    "<item oor:path=\"/org.openoffice.Office.Common/Security/Scripting\"><prop "
    "oor:name=\"SecureURL\"";
constexpr std::string_view kItemEnd = "</prop></item>";
constexpr std::string_view kItemsEnd = "</oor:items>";

// A new settings file, as LibreOffice starts one.
const std::string kEmptySettings =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
    "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n</oor:items>\n";

// The <it> entries of a SecureURL value.
std::vector<std::string> Locations(std::string_view item) {
    std::vector<std::string> locations;
    for (std::size_t at = item.find("<it>"); at != std::string_view::npos;
         at = item.find("<it>", at)) {
        const std::size_t end = item.find("</it>", at);
        if (end == std::string_view::npos) break;
        locations.emplace_back(item.substr(at + 4, end - at - 4));
        at = end;
    }
    return locations;
}

std::string Item(const std::vector<std::string>& locations) {
    std::string value;
    for (const std::string& location : locations) value += "<it>" + location + "</it>";
    return std::string(kItemStart) + " oor:op=\"fuse\">" +
           (value.empty() ? "<value/>" : "<value>" + value + "</value>") + std::string(kItemEnd);
}

}  // namespace

std::string FolderUrl(const std::string& folder) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char c : folder) {
        if (std::isalnum(c) ||
            std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

std::string WithTrustedLocation(const std::string& text, const std::string& url, bool trusted) {
    std::string settings = text.empty() ? kEmptySettings : text;
    const std::size_t itemsEnd = settings.rfind(kItemsEnd);
    if (itemsEnd == std::string::npos) throw TException("Это не файл настроек LibreOffice");
    std::vector<std::string> locations;
    std::size_t start = settings.find(kItemStart);
    std::size_t length = 0;
    if (start != std::string::npos) {
        // The item lies within the items: one that ends past their end would
        // take the file's own end with it when it is replaced.
        const std::size_t end = settings.find(kItemEnd, start);
        if (end == std::string::npos || end + kItemEnd.size() > itemsEnd)
            throw TException("Это не файл настроек LibreOffice");
        length = end + kItemEnd.size() - start;
        locations = Locations(std::string_view(settings).substr(start, length));
    }
    const auto found = std::find(locations.begin(), locations.end(), url);
    if (trusted == (found != locations.end())) return text;  // nothing to change
    // Every entry of the folder goes: one left behind would keep it trusted.
    if (trusted)
        locations.push_back(url);
    else
        locations.erase(std::remove(found, locations.end(), url), locations.end());
    if (start == std::string::npos) return settings.insert(itemsEnd, Item(locations) + "\n");
    return settings.replace(start, length, Item(locations));
}

void SetTrustedLocation(const std::string& settingsFile, const std::string& url, bool trusted) {
    // A file that is there but cannot be read is left alone: taking it for
    // empty would replace all the word processor's settings.
    const std::optional<std::string> read = ReadWholeFile(settingsFile);
    std::error_code missing;
    if (!read && std::filesystem::exists(settingsFile, missing))
        throw TException("Не удалось прочитать файл: " + settingsFile);
    const std::string text = read.value_or("");
    std::string changed;
    try {
        changed = WithTrustedLocation(text, url, trusted);
    } catch (const TException& e) {
        throw TException(std::string(e.what()) + ": " + settingsFile);
    }
    if (changed == text) return;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(settingsFile).parent_path(), error);
    try {
        TAtomicFileWriter writer(settingsFile);
        writer.Write(changed);
        writer.Commit();
    } catch (const TException&) {
        throw TException("Не удалось записать файл: " + settingsFile);
    }
}
