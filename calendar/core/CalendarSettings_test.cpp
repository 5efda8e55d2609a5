/*
 * Checks how the settings are read, written and replaced by defaults, with a registry file in a
 * temporary folder. StoreWith fills a store object that is used as it is, while one test saves its
 * store and reads the file through a second one. The current year is passed in as 2026, so the
 * results do not depend on the clock.
 */
#include "calendar/core/CalendarSettings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/SettingsStore.h"
#include "testsupport/TestSupport.h"

namespace {

// GoogleTest makes a new fixture object for each test, so temp is built anew and folder is set
// again from it.
class CalendarSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { folder = temp.Path(); }

    // A store holding `values` (name, text) under the calendar's key.
    TSettingsStore StoreWith(const std::vector<std::pair<std::string, std::string>>& values) {
        // Save is not called here: the values reach the reader through the returned object.
        TSettingsStore store(folder + "/registry.reg");
        for (const auto& [name, value] : values)
            store.WriteString(kCalendarSettingsKey, name, value);
        return store;
    }

    TTempFolder temp;
    std::string folder;
};

TEST_F(CalendarSettingsTest, DefaultsWhenNothingIsStored) {
    const TCalendarSettings s = ReadCalendarSettings(StoreWith({}), 2026);
    EXPECT_EQ(s.Style, CalendarStyle::Old);
    EXPECT_EQ(s.FirstWeekday, 7);
    EXPECT_EQ(s.FontName, "System");
    EXPECT_EQ(s.FontSize, 10);
    EXPECT_FALSE(s.ShowIndiction);
    EXPECT_EQ(s.MinYear, 1901);
    EXPECT_EQ(s.MaxYear, 2100);
    EXPECT_FALSE(s.Left.has_value());
}

TEST_F(CalendarSettingsTest, WrittenSettingsReadBackAfterSave) {
    TCalendarSettings s;
    s.Style = CalendarStyle::New;
    s.FirstWeekday = 1;
    s.WindowState = 2;
    // The half checks that a fraction survives; it fits the six digits the writer keeps.
    s.Height = 7000.5;
    s.Left = 120;
    s.FontName = "DejaVu Serif";
    s.FontSize = 14;
    s.FontBold = true;
    s.ShowAllStyles = true;
    s.LastDir = "/home/reader/";
    s.MinYear = 1;
    s.MaxYear = 3000;
    {
        // The inner block ends the first store before a second one opens the same file, so the
        // values checked below have to come from what Save wrote.
        TSettingsStore store(folder + "/registry.reg");
        WriteCalendarSettings(store, s, true);
        ASSERT_TRUE(store.Save());
    }
    const TCalendarSettings r =
        ReadCalendarSettings(TSettingsStore(folder + "/registry.reg"), 2026);
    EXPECT_EQ(r.Style, CalendarStyle::New);
    EXPECT_EQ(r.FirstWeekday, 1);
    EXPECT_EQ(r.WindowState, 2);
    EXPECT_DOUBLE_EQ(r.Height, 7000.5);
    EXPECT_EQ(r.Left, 120);
    EXPECT_EQ(r.FontName, "DejaVu Serif");
    EXPECT_EQ(r.FontSize, 14);
    EXPECT_FALSE(r.FontBold);  // every run starts without bold
    EXPECT_TRUE(r.ShowAllStyles);
    EXPECT_EQ(r.LastDir, "/home/reader/");
    EXPECT_EQ(r.MinYear, 1);
    EXPECT_EQ(r.MaxYear, 3000);
}

TEST_F(CalendarSettingsTest, GeometryOfAMaximizedWindowIsKept) {
    TSettingsStore store = StoreWith({{"Height", "5000"}});
    TCalendarSettings s;
    s.Height = 9999;
    // With normalWindow false the writer skips the geometry, so 9999 must not replace the stored
    // 5000.
    WriteCalendarSettings(store, s, false);
    EXPECT_EQ(store.ReadString(kCalendarSettingsKey, "Height"), "5000");
}

TEST_F(CalendarSettingsTest, OddValuesFallBackToDefaults) {
    // Each row lists stored texts and the expected result. Calendar 7 is no style, "yes" is
    // neither a truth word nor a number, and WindowState 1 is read as normal. 1500.9 and 2500abc
    // keep their leading whole numbers. -5 is below the current year but also below 1, so both
    // years go back to the default.
    const struct {
        std::vector<std::pair<std::string, std::string>> Values;
        CalendarStyle Style;
        int Min, Max;
        bool Indiction;
        int WindowState;
    } cases[] = {
        {{{"Calendar", "3"}, {"ShowIndiction", "True"}}, CalendarStyle::New, 1901, 2100, true, 0},
        {{{"Calendar", "7"}, {"ShowIndiction", "yes"}, {"WindowState", "1"}},
         CalendarStyle::Old,
         1901,
         2100,
         false,
         0},
        {{{"MinYear", "1500.9"}, {"MaxYear", "2500abc"}}, CalendarStyle::Old, 1500, 2500, false, 0},
        // The range must hold the current year.
        {{{"MinYear", "2030"}, {"MaxYear", "2020"}}, CalendarStyle::Old, 1901, 2100, false, 0},
        {{{"MinYear", "-5"}, {"MaxYear", "9000"}}, CalendarStyle::Old, 1901, 2100, false, 0},
        {{{"MinYear", "x"}, {"Calendar", ""}, {"WindowState", "2"}},
         CalendarStyle::Old,
         1901,
         2100,
         false,
         2},
    };
    for (const auto& c : cases) {
        const TCalendarSettings s = ReadCalendarSettings(StoreWith(c.Values), 2026);
        const std::string where = c.Values.front().first + "=" + c.Values.front().second;
        EXPECT_EQ(s.Style, c.Style) << where;
        EXPECT_EQ(s.MinYear, c.Min) << where;
        EXPECT_EQ(s.MaxYear, c.Max) << where;
        EXPECT_EQ(s.ShowIndiction, c.Indiction) << where;
        EXPECT_EQ(s.WindowState, c.WindowState) << where;
    }
}

TEST(CalendarRange, TheDialogsRule) {
    EXPECT_EQ(CheckedRange("1", "3000", 2026), std::make_pair(1, 3000));
    EXPECT_EQ(CheckedRange(" 1900.7", "2100", 2026), std::make_pair(1900, 2100));
    // One row for each way to fail: a minimum below 1, a maximum above 3000, a maximum equal to
    // the current year, a minimum equal to it, an empty text, and texts without a number.
    for (const auto& [min, max] : std::vector<std::pair<const char*, const char*>>{{"0", "3000"},
                                                                                   {"1", "3001"},
                                                                                   {"1901", "2026"},
                                                                                   {"2026", "2100"},
                                                                                   {"", "2100"},
                                                                                   {"x", "y"}}) {
        EXPECT_FALSE(CheckedRange(min, max, 2026).has_value()) << min << "-" << max;
    }
}

}  // namespace
