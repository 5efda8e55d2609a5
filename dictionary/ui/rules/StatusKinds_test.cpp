/*
 * Pins the status line's output for the seven kinds of report, and the quiet time before an error
 * beeps, using made-up tick values instead of a clock.
 */
#include "dictionary/ui/rules/StatusKinds.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusKinds, EachKindHasItsIconTextAndHelp) {
    struct Case {
        TStatusKind Kind;
        int Help;
        TStatusMessage Expected;
        bool Recorded;
    };
    // Clear is given a text and help context 5 and must drop both; Notice, InternalError, Hint and
    // Progress drop the help context 7.
    const Case cases[] = {
        {TStatusKind::Clear, 5, {-1, "", 0}, true},
        {TStatusKind::Info, 100, {0, " Готов", 100}, true},
        {TStatusKind::Notice, 7, {1, " Готов", 0}, true},
        {TStatusKind::Error, 210, {2, " Готов", 210}, true},
        {TStatusKind::InternalError, 7, {2, " Internal error: Готов", 0}, true},
        {TStatusKind::Hint, 7, {3, " Готов", 0}, false},
        {TStatusKind::Progress, 7, {4, " Готов...", 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeStatus(c.Kind, "Готов", c.Help), c.Expected) << c.Expected.Text;
        EXPECT_EQ(IsRecordedStatus(c.Kind), c.Recorded) << c.Expected.Text;
    }
    // An empty progress text stays empty, without the leading blank or the dots.
    EXPECT_EQ(MakeStatus(TStatusKind::Progress, ""), (TStatusMessage{4, "", 0}));
}

TEST(StatusKinds, AnErrorBeepsOnlyAfterASecondOfQuiet) {
    TErrorBeepRule rule;
    EXPECT_TRUE(rule.Changed(kErrorIcon, 5000));
    EXPECT_FALSE(rule.Changed(kErrorIcon, 5999));  // within a second of the last change
    EXPECT_FALSE(rule.Changed(kInfoIcon, 7000));   // not an error
    EXPECT_FALSE(rule.Changed(kErrorIcon, 7500));  // the info restarted the quiet time
    // 8500 - 7500 is exactly kQuietMs, which already counts as quiet.
    EXPECT_TRUE(rule.Changed(kErrorIcon, 8500));
}

}  // namespace
