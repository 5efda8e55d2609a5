#include "dictionary/ui/rules/DlgBoxLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(DlgBoxLayout, ThreeButtonsAreCentredUnderAWideMessage) {
    const TDlgBoxLayout l = LayOutDlgBox({64, 400, 60, 75, 25, true, true});
    EXPECT_EQ(l.ClientWidth, 480);
    EXPECT_EQ(l.ClientHeight, 60 + 25 + 48);
    EXPECT_EQ(l.IconTop, (60 - 32) / 2 + 16);
    EXPECT_EQ(l.ButtonsTop, 92);
    EXPECT_EQ(l.YesLeft, (480 - 241) / 2);
    EXPECT_EQ(l.NoLeft, l.YesLeft + 83);
    EXPECT_EQ(l.CancelLeft, l.NoLeft + 83);
}

TEST(DlgBoxLayout, ButtonsNeverStartLeftOfOrJustRightOfTheMessage) {
    // One button under a narrow one-line message: centring gives 87, less
    // than 9 pixels right of the message at 80, so it starts at the message.
    const TDlgBoxLayout near = LayOutDlgBox({80, 169, 12, 75, 25, false, false});
    EXPECT_EQ(near.ClientHeight, 32 + 25 + 48);  // a short label counts as 32 high
    EXPECT_EQ(near.IconTop, 16);
    EXPECT_EQ(near.YesLeft, 80);
    EXPECT_EQ(near.NoLeft, -1);
    EXPECT_EQ(near.CancelLeft, -1);
    // Centring would put three buttons left of the message.
    EXPECT_EQ(LayOutDlgBox({64, 150, 20, 75, 25, true, true}).YesLeft, 64);
    // Nine pixels right of it is far enough.
    EXPECT_EQ(LayOutDlgBox({64, 141, 20, 75, 25, false, false}).YesLeft, 73);
    EXPECT_EQ(LayOutDlgBox({64, 139, 20, 75, 25, false, false}).YesLeft, 64);
}

}  // namespace
