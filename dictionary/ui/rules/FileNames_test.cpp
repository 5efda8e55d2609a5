/*
 * Runs BareFileName over a table of paths and names, among them those that leave nothing or have
 * nothing to cut.
 */
#include "dictionary/ui/rules/FileNames.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNames, TheBareNameDropsFolderAndExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"c:\\temp\\my notes.not", "my notes"},
        {"/home/reader/Vorda/User/Мои.not", "Мои"},
        {"plain", "plain"},
        {"two.dots.not", "two.dots"},
        {".hidden", ".hidden"},
        {"folder/", ""},
        {"", ""},
    };
    // The input is streamed so that a failure names its row.
    for (const auto& [text, bare] : cases) EXPECT_EQ(BareFileName(text), bare) << text;
}

}  // namespace
