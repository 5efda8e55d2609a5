/*
 * Checks the limits applied when window geometry is loaded and what a save leaves in the store.
 * The cases share one design geometry and a desktop of 1024 by 768, so the expected numbers follow
 * from these two.
 */
#include "dictionary/ui/rules/WindowState.h"

#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "testsupport/TestSupport.h"

namespace {

constexpr const char* kKey = "Software\\Quell\\Vorda";
// The panel width 0 shows that LeftWidth is not taken from the design: without the key it becomes
// 640 / 3 = 213.
const TWindowGeometry kDesign{false, 100, 80, 640, 480, 0};
constexpr TDesktopSize kDesktop{1024, 768};

// Writes just the given values under a fresh key and loads from the same store object, without
// saving a file.
TWindowGeometry Load(const std::vector<std::pair<std::string, std::uint32_t>>& values) {
    TTempFolder folder;
    TSettingsStore store(folder.File("r.reg"));
    store.CreateKey(kKey);
    for (const auto& [name, value] : values) store.WriteNumber(kKey, name, value);
    return LoadWindowGeometry(store, kKey, kDesign, kDesktop);
}

TEST(WindowState, WithoutTheKeyTheDesignGeometryApplies) {
    TTempFolder folder;
    const TSettingsStore store(folder.File("r.reg"));
    EXPECT_EQ(LoadWindowGeometry(store, kKey, kDesign, kDesktop),
              (TWindowGeometry{false, 100, 80, 640, 480, 213}));
}

TEST(WindowState, StoredValuesAreLimitedToTheDesktop) {
    struct Case {
        std::vector<std::pair<std::string, std::uint32_t>> Stored;
        TWindowGeometry Expected;
    };
    // In the first row Width is cut to 1024, which leaves 0 as the one possible Left, so the
    // design's 100 gives way. 0xFFFFFFF0 is -16 as a signed number and is raised to 0. A window
    // 600 wide limits its panel to 100 ... 536. The maximized row ignores the stored Width and
    // measures the panel against 1024.
    const Case cases[] = {
        {{{"Width", 5000}, {"Height", 100}}, {false, 0, 80, 1024, 200, 341}},
        {{{"Left", 70000}, {"Top", 0xFFFFFFF0u}}, {false, 384, 0, 640, 480, 213}},
        {{{"Width", 600}, {"LeftWidth", 10}}, {false, 100, 80, 600, 480, 100}},
        {{{"Width", 600}, {"LeftWidth", 590}}, {false, 100, 80, 600, 480, 536}},
        {{{"Maximize", 1}, {"Width", 300}, {"LeftWidth", 400}}, {true, 100, 80, 640, 480, 400}},
    };
    for (const Case& c : cases) EXPECT_EQ(Load(c.Stored), c.Expected);
}

TEST(WindowState, AMaximizedWindowKeepsTheStoredGeometry) {
    TTempFolder folder;
    TSettingsStore store(folder.File("r.reg"));
    SaveWindowGeometry(store, kKey, {false, 10, 20, 500, 400, 150}, "/opt/vorda/vorda");
    // The second save must change Maximize and LeftWidth but leave Left 10 and Width 500 from the
    // first.
    SaveWindowGeometry(store, kKey, {true, 0, 0, 1024, 768, 300}, "/opt/vorda/vorda");
    EXPECT_EQ(store.ReadString(kKey, "AppPath"), "/opt/vorda/vorda");
    EXPECT_EQ(store.ReadString(kKey, "AppSearch"), "4124");
    EXPECT_EQ(store.ReadNumber(kKey, "Maximize"), 1u);
    EXPECT_EQ(store.ReadNumber(kKey, "Width"), 500u);
    EXPECT_EQ(store.ReadNumber(kKey, "Left"), 10u);
    EXPECT_EQ(store.ReadNumber(kKey, "LeftWidth"), 300u);
}

}  // namespace
