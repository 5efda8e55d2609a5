/*
 * Checks that the busy flag stays set through nested guards and clears once, also when an
 * exception ends the operation. The listener of TObservedFlag records what the flag says at each
 * release.
 */
#include "dictionary/ui/rules/BusyFlag.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// The listener captures this, so an object has to stay where it was built.
struct TObservedFlag {
    TBusyFlag Flag;
    std::vector<bool> SeenAtRelease;  // IsSet() as the listener saw it
    TObservedFlag() {
        Flag.OnReleased = [this] { SeenAtRelease.push_back(Flag.IsSet()); };
    }
};

}  // namespace

TEST(BusyFlag, NestedGuardsClearOnlyWithTheLastAndTellOnce) {
    TObservedFlag observed;
    EXPECT_FALSE(observed.Flag.IsSet());
    {
        TBusyGuard outer(observed.Flag);
        EXPECT_TRUE(observed.Flag.IsSet());
        {
            TBusyGuard inner(observed.Flag);
            EXPECT_TRUE(observed.Flag.IsSet());
        }
        EXPECT_TRUE(observed.Flag.IsSet());
        EXPECT_TRUE(observed.SeenAtRelease.empty());
    }
    EXPECT_FALSE(observed.Flag.IsSet());
    // The listener runs once, and already sees the flag clear.
    EXPECT_EQ(observed.SeenAtRelease, std::vector<bool>{false});
}

TEST(BusyFlag, AnOperationThatThrowsLeavesTheFlagClear) {
    TObservedFlag observed;
    const auto failing = [&] {
        TBusyGuard busy(observed.Flag);
        throw std::runtime_error("Нарушена структура данных");
    };
    // The exception is caught outside the lambda, so unwinding has already destroyed the guard
    // when the checks below run.
    EXPECT_THROW(failing(), std::runtime_error);
    EXPECT_FALSE(observed.Flag.IsSet());
    EXPECT_EQ(observed.SeenAtRelease.size(), 1u);
    // The next operation holds it again.
    TBusyGuard next(observed.Flag);
    EXPECT_TRUE(observed.Flag.IsSet());
}
