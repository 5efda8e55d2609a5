/*
 * Copies the preference fields to and from values under one key of the settings store. Loading
 * goes through three static readers, which replace a missing value with a default and hold
 * integers within a range; saving writes the fields as they stand, so the ranges are enforced on
 * reading alone. The value names are spelled out in both directions, so a renamed or added field
 * has to be changed in the load and in the save. Saving only fills the store object; the caller
 * still has to call the store's own Save for the values to reach its file.
 */
#include "dictionary/engine/UnitPreference.h"

#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"

namespace {

std::string PreferenceKey(const std::string& baseKey) {
    return baseKey + "\\Preference";
}

}  // namespace

std::string TPreference::UserFolder() {
    return ProgramFolder() + "/User/";
}

// The default passes through the same limits as a stored number, so the result lies in the range
// even when the caller's default does not. This relies on minimum <= maximum.
std::int32_t TPreference::ReadClampedInteger(const TSettingsStore& store, const std::string& key,
                                             const std::string& name, std::int32_t minimum,
                                             std::int32_t defaultValue, std::int32_t maximum) {
    const auto number = store.ReadNumber(key, name);
    // The cast makes a stored 0xFFFFFFFF into -1, which then ends at the minimum and not at the
    // maximum.
    const std::int32_t value = number ? static_cast<std::int32_t>(*number) : defaultValue;
    if (value > maximum) return maximum;
    if (value < minimum) return minimum;
    return value;
}

bool TPreference::ReadBoolean(const TSettingsStore& store, const std::string& key,
                              const std::string& name, bool defaultValue) {
    const auto number = store.ReadNumber(key, name);
    return number ? *number != 0 : defaultValue;
}

std::string TPreference::ReadString(const TSettingsStore& store, const std::string& key,
                                    const std::string& name, const std::string& defaultValue) {
    return store.ReadString(key, name).value_or(defaultValue);
}

void TPreference::LoadFromRegistry(const TSettingsStore& store, const std::string& baseKey) {
    const std::string key = PreferenceKey(baseKey);
    // No key and an empty key give different results: without the key ListFontSize stays at 14,
    // with an empty one it becomes 20.
    if (!store.KeyExists(key)) return;
    // Two defaults differ from the initial values on purpose: an existing key
    // without a bookmarks name means "no bookmarks file", and the list font
    // falls back to 20.
    CommonBookmarksFileName = ReadString(store, key, "CommonBookmarksFileName", "");
    CommonAutoLoadSave = ReadBoolean(store, key, "CommonAutoLoadSave", true);
    CommonWindowsSound = ReadBoolean(store, key, "CommonWindowsSound", false);
    CommonAutoExtendedSearch = ReadBoolean(store, key, "CommonAutoExtendedSearch", true);
    CommonBetaCodeInput = ReadBoolean(store, key, "CommonBetaCodeInput", false);
    // The field itself is the default here and for most integers below, so a missing value keeps
    // what the object holds now, which after an earlier load or a change need not be the initial
    // value. The booleans fall back to fixed values instead.
    CommonWordFontSize =
        ReadClampedInteger(store, key, "CommonWordFontSize", 8, CommonWordFontSize, 32);
    ListFontSize = ReadClampedInteger(store, key, "ListFontSize", 8, 20, 24);
    ListFontBold = ReadBoolean(store, key, "ListFontBold", false);
    ListWordsMaxCount =
        ReadClampedInteger(store, key, "ListWordsMaxCount", 10, ListWordsMaxCount, 99);
    ListGotoMaxCount = ReadClampedInteger(store, key, "ListGotoMaxCount", 3, ListGotoMaxCount, 99);
    ListSearchMaxCount =
        ReadClampedInteger(store, key, "ListSearchMaxCount", 1, ListSearchMaxCount, 99);
    TextFontSize = ReadClampedInteger(store, key, "TextFontSize", 8, TextFontSize, 24);
    TextAuthorSizePercent =
        ReadClampedInteger(store, key, "TextAuthorSizePercent", 50, TextAuthorSizePercent, 100);
    // A colour above the limit becomes 0xFFFFFF; it is not cut to its low 24 bits.
    TextAuthorColor =
        ReadClampedInteger(store, key, "TextAuthorColor", 0, TextAuthorColor, 0xFFFFFF);
    TextSignColor = ReadClampedInteger(store, key, "TextSignColor", 0, TextSignColor, 0xFFFFFF);
    TextEnumColor = ReadClampedInteger(store, key, "TextEnumColor", 0, TextEnumColor, 0xFFFFFF);
    CurrentNoteFile = ReadString(store, key, "CurrentNoteFile", "");
}

void TPreference::SaveToRegistry(TSettingsStore& store, const std::string& baseKey) const {
    const std::string key = PreferenceKey(baseKey);
    // The booleans pass through the int32 parameter as 0 or 1, which ReadBoolean turns back.
    const auto number = [&](const char* name, std::int32_t value) {
        store.WriteNumber(key, name, static_cast<std::uint32_t>(value));
    };
    store.CreateKey(key);
    store.WriteString(key, "CommonBookmarksFileName", CommonBookmarksFileName);
    number("CommonAutoLoadSave", CommonAutoLoadSave);
    number("CommonWindowsSound", CommonWindowsSound);
    number("CommonAutoExtendedSearch", CommonAutoExtendedSearch);
    number("CommonBetaCodeInput", CommonBetaCodeInput);
    number("CommonWordFontSize", CommonWordFontSize);
    number("ListFontSize", ListFontSize);
    number("ListFontBold", ListFontBold);
    number("ListWordsMaxCount", ListWordsMaxCount);
    number("ListGotoMaxCount", ListGotoMaxCount);
    number("ListSearchMaxCount", ListSearchMaxCount);
    number("TextFontSize", TextFontSize);
    number("TextAuthorSizePercent", TextAuthorSizePercent);
    number("TextAuthorColor", TextAuthorColor);
    number("TextSignColor", TextSignColor);
    number("TextEnumColor", TextEnumColor);
    store.WriteString(key, "CurrentNoteFile", CurrentNoteFile);
}
