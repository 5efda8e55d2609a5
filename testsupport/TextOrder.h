#pragma once
// Checks that parts of a document come in a given order. Comparing two
// find() results directly passes when the later part is missing (npos is
// the largest position), so every part must be found for the check to pass.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

// Success when each of `parts` occurs in `text`, each after the end of the
// one before it; otherwise a failure naming the part that is missing or out
// of place. Use as EXPECT_TRUE(AppearInOrder(text, {"first", "second"})).
::testing::AssertionResult AppearInOrder(std::string_view text,
                                         const std::vector<std::string_view>& parts);
