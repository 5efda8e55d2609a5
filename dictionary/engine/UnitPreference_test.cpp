/*
 * Checks loading in three situations: no key at all, a key with missing or out-of-range values,
 * and values written by a save. Each store lives in a file of a temporary folder, so no real
 * settings are touched. The key is spelled out in full here, which also pins the default base key
 * and its subkey.
 */
#include "dictionary/engine/UnitPreference.h"

#include <gtest/gtest.h>

#include "dictionary/engine/TestDictionary.h"
#include "platform/SettingsStore.h"

namespace {

const std::string kKey = "Software\\Quell\\Vorda\\Preference";

TEST(Preference, InitialValuesWithoutAKey) {
    TTempFolder folder;
    TSettingsStore store(folder.File("r.reg"));
    TPreference preference;
    preference.LoadFromRegistry(store);
    EXPECT_EQ(preference.ListFontSize, 14);
    EXPECT_EQ(preference.CommonBookmarksFileName, "Default");
    EXPECT_EQ(preference.ListSearchMaxCount, 8);
    EXPECT_EQ(preference.TextAuthorColor, 0x800000);
}

TEST(Preference, ReadingRulesAndLimits) {
    TTempFolder folder;
    TSettingsStore store(folder.File("r.reg"));
    // Writing this one value makes the key exist, so the load no longer returns early and the
    // missing values take their defaults.
    store.WriteNumber(kKey, "TextFontSize", 30);
    TPreference preference;
    preference.LoadFromRegistry(store);
    EXPECT_EQ(preference.TextFontSize, 24);
    EXPECT_EQ(preference.ListFontSize, 20);  // a missing value's default, not the initial 14
    EXPECT_EQ(preference.CommonBookmarksFileName,
              "");  // an existing key without a name: no bookmarks file
    EXPECT_TRUE(preference.CommonAutoLoadSave);

    // The second load goes into the same object. 1 is the lowest value allowed and is kept, while
    // 0 for ListGotoMaxCount is raised to 3.
    store.WriteNumber(kKey, "ListSearchMaxCount", 1);
    store.WriteNumber(kKey, "ListGotoMaxCount", 0);
    store.WriteNumber(kKey, "TextAuthorColor", 0x1000000);
    store.WriteNumber(kKey, "TextSignColor", 0xFFFFFFFF);  // -1 as a 32-bit number
    store.WriteString(kKey, "ListWordsMaxCount",
                      "50");  // a string is not a number: the current value
    // Any number but 0 reads as true.
    store.WriteNumber(kKey, "CommonWindowsSound", 7);
    preference.LoadFromRegistry(store);
    EXPECT_EQ(preference.ListSearchMaxCount, 1);
    EXPECT_EQ(preference.ListGotoMaxCount, 3);
    EXPECT_EQ(preference.TextAuthorColor, 0xFFFFFF);
    EXPECT_EQ(preference.TextSignColor, 0);
    EXPECT_EQ(preference.ListWordsMaxCount, 40);
    EXPECT_TRUE(preference.CommonWindowsSound);
}

TEST(Preference, SavedValuesReadBack) {
    TTempFolder folder;
    TPreference preference;
    preference.CurrentNoteFile = "мои заметки";
    preference.TextEnumColor = 0x123456;
    preference.ListFontBold = true;
    {
        // The first store is saved and gone before the second opens the file, so the values must
        // come from disk.
        TSettingsStore store(folder.File("r.reg"));
        preference.SaveToRegistry(store);
        ASSERT_TRUE(store.Save());
    }
    TSettingsStore store(folder.File("r.reg"));
    TPreference copy;
    copy.LoadFromRegistry(store);
    EXPECT_EQ(copy.CurrentNoteFile, "мои заметки");
    EXPECT_EQ(copy.TextEnumColor, 0x123456);
    EXPECT_TRUE(copy.ListFontBold);
    EXPECT_EQ(copy.CommonBookmarksFileName, "Default");
    // The 14 was written by the save; had the value been missing, the load would have given 20.
    EXPECT_EQ(copy.ListFontSize, 14);
}

TEST(Preference, UserFolderIsBesideTheProgram) {
    // Only the last six characters are compared, since the folder before them depends on where the
    // test program lies.
    EXPECT_EQ(TPreference::UserFolder().substr(TPreference::UserFolder().size() - 6), "/User/");
}

}  // namespace
