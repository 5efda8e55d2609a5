/*
 * Runs AppearInOrder over a table of texts and parts, checking both the verdict and the exact
 * failure message, so a change of wording there must be made here too.
 */
#include "testsupport/TextOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AppearInOrder, FailsUnlessEveryPartIsThereInItsOrder) {
    // In "x y x" the matches are at 0, 2 and 4, each search starting after the last match. In "x
    // y" the third search starts at 3, the end, and fails; x does occur at 0, so the message
    // speaks of order, not of a missing part.
    const struct {
        const char* name;
        std::string_view text;
        std::vector<std::string_view> parts;
        bool holds;
        const char* message;  // what a failure says
    } cases[] = {
        {"in order", "Easter, then the feast", {"Easter", "feast"}, true, ""},
        {"no parts", "anything", {}, true, ""},
        {"reversed",
         "the feast, then Easter",
         {"Easter", "feast"},
         false,
         "\"feast\" does not come after \"Easter\""},
        {"later part missing", "Easter only", {"Easter", "feast"}, false, "\"feast\" is missing"},
        {"earlier part missing",
         "the feast only",
         {"Easter", "feast"},
         false,
         "\"Easter\" is missing"},
        // A part found only inside the one before it is not after it.
        {"overlapping", "abc", {"abc", "bc"}, false, "\"bc\" does not come after \"abc\""},
        {"repeated part", "x y x", {"x", "y", "x"}, true, ""},
        {"repeated part once", "x y", {"x", "y", "x"}, false, "\"x\" does not come after \"y\""},
    };
    for (const auto& c : cases) {
        const ::testing::AssertionResult result = AppearInOrder(c.text, c.parts);
        EXPECT_EQ(static_cast<bool>(result), c.holds) << c.name;
        // A success carries an empty message, hence the "" in the rows that hold.
        EXPECT_EQ(std::string(result.message()), c.message) << c.name;
    }
}

}  // namespace
