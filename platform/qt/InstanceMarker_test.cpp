#include "platform/qt/InstanceMarker.h"

#include <gtest/gtest.h>
#include <unistd.h>

TEST(InstanceMarker, SeenWhileHeldAndGoneAfter) {
    const std::string name = "QUELLTEST" + std::to_string(getpid());
    EXPECT_FALSE(TInstanceMarker::IsHeld(name));
    {
        TInstanceMarker marker(name);
        TInstanceMarker second(name);  // a second instance starts normally
        EXPECT_TRUE(TInstanceMarker::IsHeld(name));
    }
    EXPECT_FALSE(TInstanceMarker::IsHeld(name));
}
