/*
 * Tests the mapped file against real files in a temporary folder: what an open, empty, absent or
 * unsuitable file leaves in the object, and whether bytes written through the view reach the file.
 * Two kinds of failure are kept apart, the silent one where the system refuses to open the file
 * and the one that throws after it was opened.
 */
#include "dictionary/engine/TvkMapFile.h"

#include <gtest/gtest.h>

#include "dictionary/engine/TestDictionary.h"

namespace {

TEST(TvkMapFile, MapsAWholeFileReadOnly) {
    TTempFolder folder;
    const std::string name = folder.Write("data.bin", "hello");
    TTvkMapFile file;
    file.Open(name, true, TCreationDisposition::OpenExisting);
    ASSERT_NE(file.Memory(), nullptr);
    EXPECT_EQ(file.Size(), 5u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.Memory()), file.Size()), "hello");
    EXPECT_EQ(file.FileName(), name);
    EXPECT_EQ(file.WritableMemory(), nullptr);
    // The second file has 2 bytes, so a size still 5 shows that the first mapping was kept.
    file.Open(folder.Write("other.bin", "xy"), true, TCreationDisposition::OpenExisting);
    EXPECT_EQ(file.Size(), 5u);  // already open: nothing happens
    file.Close();
    EXPECT_EQ(file.Memory(), nullptr);
    EXPECT_EQ(file.Size(), 0u);
    EXPECT_EQ(file.FileName(), "");
    file.Close();  // harmless on a closed object
}

TEST(TvkMapFile, EmptyFileOpensWithoutAMapping) {
    TTempFolder folder;
    TTvkMapFile file;
    file.Open(folder.Write("empty", ""), true, TCreationDisposition::OpenExisting);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Size(), 0u);
    EXPECT_EQ(file.Memory(), nullptr);
}

TEST(TvkMapFile, AFileThatCannotBeOpenedLeavesTheObjectClosed) {
    TTempFolder folder;
    TTvkMapFile file;
    EXPECT_NO_THROW(file.Open(folder.File("absent"), true, TCreationDisposition::OpenExisting));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Memory(), nullptr);
}

TEST(TvkMapFile, AFolderCannotBeMapped) {
    TTempFolder folder;
    TTvkMapFile file;
    try {
        // The system lets a folder be opened for reading, so this gets past the silent failure and
        // is refused by the check for a regular file.
        file.Open(folder.Path(), true, TCreationDisposition::OpenExisting);
        FAIL() << "mapped a folder";
    } catch (const std::exception& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("Не могу открыть файл ", 0), 0u) << message;
        EXPECT_EQ(message.find('/'), std::string::npos) << "the name goes without its folder";
    }
    // Open closes the descriptor before it throws.
    EXPECT_FALSE(file.IsOpen());
}

TEST(TvkMapFile, WritableFileGrowsAndKeepsWhatWasWritten) {
    TTempFolder folder;
    const std::string name = folder.File("grow.bin");
    {
        TTvkMapFile file;
        file.Open(name, false, TCreationDisposition::CreateAlways);
        ASSERT_TRUE(file.IsOpen());
        // The new file is empty and has no view, so there is nothing to write to until SetSize
        // maps its 4 bytes.
        file.SetSize(4);
        ASSERT_NE(file.WritableMemory(), nullptr);
        std::copy_n("abcd", 4, file.WritableMemory());
        // Makes the destructor at the end of this block flush the view before the file is read
        // back.
        file.SetModified(true);
    }
    EXPECT_EQ(folder.Read("grow.bin"), "abcd");
}

}  // namespace
