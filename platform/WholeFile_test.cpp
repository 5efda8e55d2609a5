#include "platform/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/TestSupport.h"

namespace {

// Every byte value, NUL among them, over more than one buffer of a stream.
std::string AllBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 256);
    return bytes;
}

TEST(WholeFile, ARegularFileIsReadToTheByte) {
    TTempFolder folder;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{3} << 20}) {
        const std::string bytes = AllBytes(size);
        EXPECT_EQ(ReadWholeFile(folder.Write("f.bin", bytes)), bytes) << size;
    }
}

// The kernel's files give their size as 0 and have text all the same.
TEST(WholeFile, AFileWhoseSizeIsNotItsLengthIsReadToItsEnd) {
    const std::optional<std::string> status = ReadWholeFile("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->rfind("Name:", 0), 0u) << *status;
    EXPECT_NE(status->find("VmRSS:"), std::string::npos);
}

TEST(WholeFile, WhatIsNoRegularFileReadsNothing) {
    TTempFolder folder;
    std::filesystem::create_directory(folder.File("sub"));
    EXPECT_EQ(ReadWholeFile(folder.File("sub")), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder.File("missing")), std::nullopt);
}

}  // namespace
