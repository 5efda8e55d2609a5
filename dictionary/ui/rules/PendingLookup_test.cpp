#include "dictionary/ui/rules/PendingLookup.h"

#include <gtest/gtest.h>

namespace {

TEST(PendingLookup, ABurstPostsOnceAndRunsWithTheLatestFlags) {
    TPendingLookup pending;
    EXPECT_FALSE(pending.Waiting());
    EXPECT_TRUE(pending.Offer(7));   // the first posts
    EXPECT_FALSE(pending.Offer(2));  // the rest only replace its flags
    EXPECT_FALSE(pending.Offer(7));
    EXPECT_FALSE(pending.Offer(2));
    EXPECT_TRUE(pending.Waiting());
    EXPECT_EQ(pending.Take(), 2);
    EXPECT_FALSE(pending.Waiting());
    EXPECT_EQ(pending.Take(), -1);  // a second message finds nothing to run
}

TEST(PendingLookup, ARequestAfterTheRunPostsAgain) {
    TPendingLookup pending;
    ASSERT_TRUE(pending.Offer(2));
    ASSERT_EQ(pending.Take(), 2);
    EXPECT_TRUE(pending.Offer(0));  // no flags is still a request
    EXPECT_TRUE(pending.Waiting());
    EXPECT_EQ(pending.Take(), 0);
}

}  // namespace
