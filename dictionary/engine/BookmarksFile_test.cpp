/*
 * Checks the bookmarks reader and writer through real files in a temporary folder: one test makes
 * a round trip and pins the leading bytes, the other feeds a hand-built version 0 stream.
 */
#include "dictionary/engine/BookmarksFile.h"

#include <gtest/gtest.h>

#include "dictionary/engine/TestDictionary.h"

namespace {

TEST(BookmarksFile, WrittenAndReadBack) {
    TTempFolder folder;
    TWordDescriptor plain(7, "kocor");
    plain.SetSelection(3, 2);
    // The literal is split because a hex escape takes every hex digit after it, and 'a' is one.
    TWordDescriptor hit(24173,
                        "\xC3"
                        "a");
    hit.SetHitSelection(10, 4);
    hit.SetNote("\xEC\xEE\xE8", true);
    WriteBookmarksFile(folder.File("b.bmr"), {&plain, &hit});
    EXPECT_EQ(folder.Read("b.bmr").substr(0, 19),
              "\x06\x0E"
              "VordaBookmarks\x02\x01\x01");
    const TBookmarks read = ReadBookmarksFile(folder.File("b.bmr"));
    EXPECT_EQ(read.Version, 1);
    ASSERT_EQ(read.Items.size(), 2u);
    EXPECT_EQ(read.Items[0]->SelStart, 3);
    EXPECT_EQ(read.Items[1]->Index, 24173);
    EXPECT_EQ(read.Items[1]->NoteFile, "\xEC\xEE\xE8");
    EXPECT_TRUE(read.Items[1]->InNote);
    EXPECT_EQ(read.Items[1]->SelStart, 0);  // a hit selection is not stored
    EXPECT_EQ(read.Items[1]->SelLength, 0);
    EXPECT_FALSE(read.Items[1]->HitSelection);
}

TEST(BookmarksFile, VersionZeroIsRenumbered) {
    TTempFolder folder;
    // The explicit lengths keep the zero bytes, which would end a plain literal early. The index
    // bytes 6D 5E are 0x5E6D = 24173, low byte first, and come back as 24178.
    folder.Write("old.bmr",
                 "\x06\x0E"
                 "VordaBookmarks" +
                     std::string("\x02\x00\x01", 3) + "\x03\x6D\x5E" +
                     "\x06\x01"
                     "a\x08\x06" +
                     std::string(1, '\0') + "\x02\x01\x02\x02" + std::string(1, '\0'));
    const TBookmarks read = ReadBookmarksFile(folder.File("old.bmr"));
    EXPECT_EQ(read.Version, 0);
    ASSERT_EQ(read.Items.size(), 1u);
    EXPECT_EQ(read.Items[0]->Index, 24178);
}

}  // namespace
