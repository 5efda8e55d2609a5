#pragma once
// The dictionary program's preferences: one object with the fields under the
// names of their registry values, the initial values, the limits, and the
// reading and writing of the settings store (key Software\Quell\Vorda,
// subkey Preference).

#include <cstdint>
#include <string>

#include "dictionary/text/UnitVorda000Render.h"

class TSettingsStore;

inline constexpr const char* kVordaKey = "Software\\Quell\\Vorda";

class TPreference {
public:
    // Every field at its initial value.
    TPreference() = default;
    TPreference(const TPreference&) = default;
    TPreference& operator=(const TPreference&) = default;
    void Assign(const TPreference& other) { *this = other; }

    // Reads the fields from `baseKey`\Preference; without that key nothing
    // changes. Missing or mistyped values take their defaults, numbers are
    // limited to their ranges; nothing is reported.
    void LoadFromRegistry(const TSettingsStore& store, const std::string& baseKey = kVordaKey);
    // Writes every field into `baseKey`\Preference (the store saves them).
    void SaveToRegistry(TSettingsStore& store, const std::string& baseKey = kVordaKey) const;

    // The sizes and colours the article renderer reads.
    TRenderOptions RenderOptions() const {
        return {TextFontSize, TextAuthorSizePercent, static_cast<std::uint32_t>(TextAuthorColor),
                static_cast<std::uint32_t>(TextSignColor),
                static_cast<std::uint32_t>(TextEnumColor)};
    }

    // The user data folder: the program's folder and "User", with a trailing
    // separator. Bookmarks and notes files lie there.
    static std::string UserFolder();

    // The registry readers (also used for the window state).
    static std::int32_t ReadClampedInteger(const TSettingsStore& store, const std::string& key,
                                           const std::string& name, std::int32_t minimum,
                                           std::int32_t defaultValue, std::int32_t maximum);
    static bool ReadBoolean(const TSettingsStore& store, const std::string& key,
                            const std::string& name, bool defaultValue);
    static std::string ReadString(const TSettingsStore& store, const std::string& key,
                                  const std::string& name, const std::string& defaultValue);

    std::string CommonBookmarksFileName = "Default";
    bool CommonAutoLoadSave = true;
    bool CommonWindowsSound = false;
    // A word without a headword of its own is looked for among the forms of
    // words (the extended search) at once.
    bool CommonAutoExtendedSearch = true;
    // Greek in the search line is typed in Beta Code ("lo/gos") rather than
    // in the Vorda000 transcription.
    bool CommonBetaCodeInput = false;
    std::int32_t CommonWordFontSize = 20;
    std::int32_t ListFontSize = 14;
    bool ListFontBold = false;
    std::int32_t ListWordsMaxCount = 40;
    std::int32_t ListGotoMaxCount = 16;
    std::int32_t ListSearchMaxCount = 8;
    std::int32_t TextFontSize = 20;
    std::int32_t TextAuthorSizePercent = 76;
    std::int32_t TextAuthorColor = 0x800000;
    std::int32_t TextSignColor = 0x008000;
    std::int32_t TextEnumColor = 0xFF0000;
    std::string CurrentNoteFile;
};
