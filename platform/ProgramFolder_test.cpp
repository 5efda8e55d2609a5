#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, NamesTheRunningExecutable) {
    EXPECT_EQ(ExtractFileName(ProgramPath()), "platform_test");
    EXPECT_EQ(ProgramFolder() + "/platform_test", ProgramPath());
}

TEST(ProgramFolder, ChangeFileExt) {
    const struct {
        const char* path;
        const char* ext;
        const char* expected;
    } cases[] = {
        {"/opt/vorda/vorda.dic", ".idx", "/opt/vorda/vorda.idx"},
        {"/opt/vorda/vorda", ".dic", "/opt/vorda/vorda.dic"},
        {"/opt/v.1/vorda", ".dic", "/opt/v.1/vorda.dic"},  // a dot in a folder is no extension
        {"a.b.c", ".d", "a.b.d"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChangeFileExt(c.path, c.ext), c.expected) << c.path;
}

}  // namespace
