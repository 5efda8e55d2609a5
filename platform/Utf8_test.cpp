#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, IsCheckedToTheByte) {
    const struct {
        std::string text;
        bool utf8;
        std::size_t badAt;
    } cases[] = {
        {"plain", true, 0},
        {"ελληνικά \xEF\xBF\xBD", true, 0},  // U+FFFD itself is a character
        {"ab\xFF", false, 2},
        {"a\xC3", false, 1},         // cut in a character
        {"a\xC0\xAF", false, 1},     // an overlong form
        {"\xED\xA0\x80", false, 0},  // a surrogate
    };
    for (const auto& c : cases) {
        std::size_t badAt = 0;
        EXPECT_EQ(IsUtf8(c.text, &badAt), c.utf8) << c.text;
        EXPECT_EQ(badAt, c.badAt) << c.text;
    }
}

}  // namespace
