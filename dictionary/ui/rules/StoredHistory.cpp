/*
 * Writes the reader's place to the settings store as three strings and reads it back. Headwords go
 * through HexBytes on the way out and Unhex on the way in, with commas between those of the
 * history. Loading is all or nothing: one missing or damaged value discards the rest.
 */
#include "dictionary/ui/rules/StoredHistory.h"

#include "dictionary/text/TypedText.h"
#include "platform/SettingsStore.h"

namespace {

// A headword's bytes as HexBytes writes them ("08 6C 6F"): the store keeps
// text, and a headword holds control bytes. Nullopt for damaged digits.
std::optional<std::string> Unhex(const std::string& hex) {
    // Lower-case digits are refused too, so "6c" counts as damaged.
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 3) {
        // Each step takes two digits and the blank after them; the last pair may end the string.
        // "123" fails because its third character is not a blank.
        if (i + 1 >= hex.size() || (i + 2 < hex.size() && hex[i + 2] != ' ')) return std::nullopt;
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
        // A comma cannot occur among hex digits and blanks, so it separates headwords without
        // escaping.
        if (!list.empty()) list += ',';
        list += HexBytes(headword);
    }
    store.CreateKey(key);
    store.WriteString(key, "LastDictionary", history.Dictionary);
    store.WriteString(key, "LastArticle", HexBytes(history.LastHeadword));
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
        // Without a further comma, find gives npos and min turns it into the list's length. For
        // "08 6C,61" the pieces end at 5 and 8; pos then becomes 9 and the loop stops.
        const std::size_t end = std::min(list->find(',', pos), list->size());
        const auto headword = Unhex(list->substr(pos, end - pos));
        if (!headword) return std::nullopt;
        // Unhex turns an empty piece into an empty string, not nullopt, so such a piece is skipped
        // rather than taken as damage.
        if (!headword->empty()) history.Headwords.push_back(*headword);
        pos = end + 1;
    }
    return history;
}
