/*
 * Checks the settings key, the fitting of widths and what a load takes from the store, with the
 * store on a file in a temporary folder. The layout tests load into fresh Bars(), so a difference
 * from the designed values shows what the load changed.
 */
#include "dictionary/ui/rules/ControlBarLayout.h"

#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "testsupport/TestSupport.h"

namespace {

constexpr const char* kKey = "Software\\Quell\\Vorda\\FormVorda\\ControlBar";

// The widths start at 0, which AdjustWidths cannot give for these buttons (its least is 3), so a
// width of 0 shows that no fitting ran.
std::vector<TToolBarState> Bars() {
    return {{"ToolBarMenu", true, 0, 0, 0, {{"btnMenuVorda", true, 50}, {"btnMenuHelp", true, 30}}},
            {"ToolBarMain",
             true,
             0,
             30,
             0,
             {{"btnSearchText", true, 23}, {"btnSearchTextContinue", true, 23}}}};
}

TEST(ControlBarLayout, TheKeyFollowsCompanyTitleOwnerAndBar) {
    EXPECT_EQ(ControlBarRegistryKey("Quell", "Vorda", "FormVorda", "ControlBar"), kKey);
    EXPECT_EQ(ControlBarRegistryKey("", "Vorda", "FormVorda", "ControlBar"),
              "Software\\Vorda\\FormVorda\\ControlBar");
    EXPECT_EQ(ControlBarRegistryKey("Quell", "Vorda", "", "Bar"),
              "Software\\Quell\\Vorda\\ControlBar");
    EXPECT_EQ(ControlBarRegistryKey("Quell", "Vorda", "FormVorda", ""),
              "Software\\Quell\\Vorda\\FormVorda");
}

TEST(ControlBarLayout, AHiddenButtonShrinksItsBarAndStaysHiddenAfterARestart) {
    TTempFolder folder;
    TSettingsStore store(folder.File("r.reg"));
    auto bars = Bars();
    AdjustWidths(bars);
    // 3 + 50 + 30; hiding the button of 50 below leaves 3 + 30 = 33.
    EXPECT_EQ(bars[0].Width, 83);
    bars[0].Buttons[0].Visible = false;
    AdjustWidths(bars);
    EXPECT_EQ(bars[0].Width, 33);
    bars[1].Left = 40;
    bars[1].Top = 0;
    SaveControlBarLayout(store, kKey, bars);
    EXPECT_EQ(store.ReadNumber(kKey, "ToolBarMenuWidth"), 33u);

    auto again = Bars();
    LoadControlBarLayout(store, kKey, again);
    EXPECT_FALSE(again[0].Buttons[0].Visible);
    EXPECT_EQ(again[0].Width, 33);
    EXPECT_EQ(again[1].Left, 40);
    EXPECT_EQ(again[1].Top, 0);
    // With Top 0 the main bar joins the menu's row, and its Left of 40 puts it after the menu at
    // 0.
    EXPECT_EQ(ControlBarRows(again), (std::vector<std::vector<int>>{{0, 1}}));
}

TEST(ControlBarLayout, MissingValuesLeaveTheirItemsAsDesigned) {
    TTempFolder folder;
    TSettingsStore store(folder.File("r.reg"));
    store.CreateKey(kKey);
    store.WriteNumber(kKey, "ToolBarMainTop", 0);          // a top without a left
    store.WriteNumber(kKey, "ToolBarMenuLeft", 90);        // a left without a top
    store.WriteString(kKey, "ToolBarMainVisible", "yes");  // not a number
    auto bars = Bars();
    LoadControlBarLayout(store, kKey, bars);
    // Left is looked up first, and a bar without one is skipped before its Top is read, so the
    // stored 0 has no effect.
    EXPECT_EQ(bars[1].Top, 30);
    EXPECT_TRUE(bars[1].Visible);
    EXPECT_EQ(bars[0].Left, 90);
    EXPECT_EQ(bars[0].Top, 0);
    EXPECT_EQ(ControlBarRows(bars), (std::vector<std::vector<int>>{{0}, {1}}));

    auto untouched = Bars();
    LoadControlBarLayout(TSettingsStore(folder.File("none.reg")), kKey, untouched);
    EXPECT_EQ(untouched[0].Width, 0);  // without the key nothing changes, not even widths
}

}  // namespace
