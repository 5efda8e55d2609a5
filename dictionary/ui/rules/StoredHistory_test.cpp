/*
 * Checks that a stored history survives a round trip through the settings file, and that missing
 * or damaged values give nullopt instead of a partial history.
 */
#include "dictionary/ui/rules/StoredHistory.h"

#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "testsupport/TestSupport.h"

namespace {

const std::string kKey = "Software\\Quell\\Vorda\\Vorda";

TEST(StoredHistory, ReadsBackWhatWasWrittenThroughTheFile) {
    TTempFolder folder;
    // The headwords hold a control byte, a byte above 127 and a blank, which must come back
    // unchanged.
    const TStoredHistory written{
        "/home/reader/λεξικό/vorda.dic", "\x08lo\xC3gor", {"\x08lo\xC3gor", "\x08legw", "a b"}};
    {
        TSettingsStore store(folder.File("r.reg"));
        SaveStoredHistory(store, kKey, written);
        ASSERT_TRUE(store.Save());
    }
    // A second store on the same path has to get the values from the saved file.
    const TSettingsStore store(folder.File("r.reg"));
    EXPECT_EQ(LoadStoredHistory(store, kKey), written);
}

TEST(StoredHistory, NothingOrDamagedValuesGiveNothing) {
    TTempFolder folder;
    TSettingsStore store(folder.File("r.reg"));
    EXPECT_EQ(LoadStoredHistory(store, kKey), std::nullopt);
    // No last headword and an empty history are valid values, not damage.
    SaveStoredHistory(store, kKey, {"d", "", {}});
    ASSERT_NE(LoadStoredHistory(store, kKey), std::nullopt);
    for (const char* damaged : {"0G", "123", "08 zz"}) {
        SCOPED_TRACE(damaged);
        store.WriteString(kKey, "History", damaged);
        EXPECT_EQ(LoadStoredHistory(store, kKey), std::nullopt);
    }
}

}  // namespace
