#include "dictionary/ui/rules/StoredHistory.h"

#include "platform/SettingsStore.h"

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// A headword's bytes as hexadecimal digits: the store keeps text, and a
// headword holds control bytes.
std::string Hex(const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

std::optional<std::string> Unhex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

}  // namespace

void SaveStoredHistory(TSettingsStore& store, const std::string& key,
                       const TStoredHistory& history) {
    std::string list;
    for (const std::string& headword : history.Headwords) {
        if (!list.empty()) list += ' ';
        list += Hex(headword);
    }
    store.CreateKey(key);
    store.WriteString(key, "LastDictionary", history.Dictionary);
    store.WriteString(key, "LastArticle", Hex(history.LastHeadword));
    store.WriteString(key, "History", list);
}

std::optional<TStoredHistory> LoadStoredHistory(const TSettingsStore& store,
                                                const std::string& key) {
    const auto dictionary = store.ReadString(key, "LastDictionary");
    const auto last = store.ReadString(key, "LastArticle");
    const auto list = store.ReadString(key, "History");
    if (!dictionary || !last || !list) return std::nullopt;
    TStoredHistory history{*dictionary, {}, {}};
    const auto lastBytes = Unhex(*last);
    if (!lastBytes) return std::nullopt;
    history.LastHeadword = *lastBytes;
    std::size_t pos = 0;
    while (pos < list->size()) {
        const std::size_t end = std::min(list->find(' ', pos), list->size());
        const auto headword = Unhex(list->substr(pos, end - pos));
        if (!headword) return std::nullopt;
        if (!headword->empty()) history.Headwords.push_back(*headword);
        pos = end + 1;
    }
    return history;
}
