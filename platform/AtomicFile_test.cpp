/*
 * Runs the writer on real files through its default file operations and checks three things: what
 * the target holds, what the exception says, and how many entries remain in the folder. The
 * fixture only names the target, so each test first puts there the file, link or folder it needs,
 * or nothing at all.
 */
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Exception.h"
#include "platform/WholeFile.h"
#include "testsupport/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = temp.Path();
        target = (folder / "file.dat").string();
    }

    // An unreadable file reads as empty, so the tests compare against non-empty text.
    static std::string Read(const std::string& name) { return ReadWholeFile(name).value_or(""); }
    // Counts the top level only: a subfolder is one entry, whatever it holds.
    std::size_t EntriesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    }

    TTempFolder temp;
    fs::path folder;
    std::string target;
};

TEST_F(AtomicFileTest, CommitReplacesTheOldContent) {
    std::ofstream(target) << "old";
    TAtomicFileWriter writer(target);
    writer.Write("new ");
    writer.Write("content");
    EXPECT_EQ(Read(target), "old");  // not visible before the commit
    writer.Commit();
    EXPECT_EQ(Read(target), "new content");
    // The writer is still alive here, so the single entry shows that the rename itself used up the
    // temporary file.
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFileTest, AWriterDroppedBeforeCommitLeavesTheOldFileAndNoLitter) {
    std::ofstream(target) << "old";
    {
        // The inner block ends the writer's life before the checks, which makes its destructor do
        // the cleaning.
        TAtomicFileWriter writer(target);
        writer.Write("half written");
    }
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFileTest, AMissingFolderIsReportedWithTheFileName) {
    const std::string name = (folder / "absent" / "x.not").string();
    try {
        TAtomicFileWriter writer(name);
        FAIL() << "created a file in a missing folder";
    } catch (const TException& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + name);
    }
}

// A failed commit names the file and the system's reason, and leaves
// nothing behind.
// A killed writer's temporary file goes with the next successful save of the
// same file; one still being written, and other files, stay.
TEST_F(AtomicFileTest, TheNextCommitRemovesWhatAKilledWriterLeft) {
    const auto write = [](const fs::path& path) { std::ofstream(path) << "x"; };
    // Six characters follow the suffix here, as in a real temporary name. `longer` has seven, and
    // `other` belongs to a different target.
    const fs::path stale = folder / "file.dat.tmp-AbC123";
    const fs::path fresh = folder / "file.dat.tmp-XyZ789";
    const fs::path other = folder / "other.dat.tmp-AbC123";
    const fs::path longer = folder / "file.dat.tmp-AbC1234";
    for (const fs::path& path : {stale, fresh, other, longer}) write(path);
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Only `fresh` keeps its present time, inside the ten-minute limit. The other two survivors
    // are an hour old, so their names alone must save them.
    for (const fs::path& path : {stale, other, longer}) fs::last_write_time(path, hourAgo);

    TAtomicFileWriter writer(target);
    writer.Write("content");
    writer.Commit();
    EXPECT_FALSE(fs::exists(stale));
    for (const fs::path& path : {fresh, other, longer}) EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_EQ(Read(target), "content");
}

// A file kept elsewhere behind a link (a dotfiles folder) is written there;
// the link stays a link.
TEST_F(AtomicFileTest, AFileBehindLinksIsWrittenWhereTheyLead) {
    fs::create_directories(folder / "dotfiles");
    const fs::path real = folder / "dotfiles" / "real.dat";
    std::ofstream(real) << "old";
    // The chain takes two hops: file.dat leads to dotfiles/middle.dat, whose text "real.dat"
    // counts from dotfiles and so ends at dotfiles/real.dat. Resolved from the test folder, the
    // second hop would miss the file.
    fs::create_symlink("dotfiles/middle.dat", target);
    fs::create_symlink("real.dat", folder / "dotfiles" / "middle.dat");
    TAtomicFileWriter writer(target);
    writer.Write("new");
    writer.Commit();
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(Read(real.string()), "new");
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(EntriesInFolder(), 2u);  // the link and the folder: no litter
}

TEST_F(AtomicFileTest, AFailedCommitSaysWhichFileAndWhy) {
    // The folder is writable by its owner, so the constructor accepts it and the failure comes
    // only at the rename.
    fs::create_directories(folder / "file.dat" / "inside");  // a rename cannot replace it
    TAtomicFileWriter writer(target);
    writer.Write("content");
    try {
        writer.Commit();
        FAIL() << "a folder was replaced by a file";
    } catch (const TException& e) {
        EXPECT_EQ(std::string(e.what()), "Stream write error: " + target + ": Is a directory");
    }
    EXPECT_TRUE(fs::is_directory(target));
    // The failed commit has already removed the temporary file, though the writer is still in
    // scope.
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFileTest, AReadOnlyFileIsRefusedAndKept) {
    std::ofstream(target) << "old";
    // Mode 0444 lacks the owner's write bit. The constructor looks at that bit rather than trying
    // to open the file, so the refusal does not depend on who runs the test.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    try {
        TAtomicFileWriter writer(target);
        FAIL() << "a writer was made for a read-only file";
    } catch (const TException& e) {
        EXPECT_EQ(std::string(e.what()), "Файл только для чтения, он не перезаписан: " + target);
    }
    EXPECT_EQ(Read(target), "old");
    // The refusal comes before any temporary file is created, so there is nothing to clean up.
    EXPECT_EQ(EntriesInFolder(), 1u);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::owner_write, fs::perms::none);
}

}  // namespace
