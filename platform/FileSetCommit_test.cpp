#include "platform/FileSetCommit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/Exception.h"
#include "testsupport/FaultyFileOps.h"
#include "testsupport/TestSupport.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kNames = {"set.a", "set.b", "set.c"};

// A folder holding the old set of three files.
class TSetFolder {
public:
    TSetFolder() {
        for (const std::string& name : kNames) temp.Write(name, "old " + name);
    }

    // Replaces the three files through `ops`; what the writer threw, if
    // anything ("kill" for a simulated kill).
    std::string CommitNewSet(IFileOps& ops) {
        try {
            TFileSetWriter writer(Journal(), ops);
            for (const std::string& name : kNames) writer.Add(temp.File(name), "new " + name);
            writer.Commit();
        } catch (const TException& e) {
            return e.what();
        } catch (const TSimulatedKill&) {
            return "kill";
        }
        return {};
    }

    // "old" or "new" when the three files are all of one set, else what
    // was found.
    std::string WhichSet() const {
        for (const char* generation : {"old ", "new "}) {
            bool all = true;
            for (const std::string& name : kNames)
                all = all && temp.Read(name) == generation + name;
            if (all) return std::string(generation, 3);
        }
        std::string found;
        for (const std::string& name : kNames) found += name + "=" + temp.Read(name) + "; ";
        return found;
    }

    bool HoldsOnlyTheSet() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(temp.Path()))
            names.insert(entry.path().filename().string());
        return names == std::set<std::string>(kNames.begin(), kNames.end());
    }

    std::string Journal() const { return temp.File("set.commit"); }

    TTempFolder temp;
};

TEST(FileSetCommitTest, ACommitReplacesEveryFileAndLeavesNothingBeside) {
    TSetFolder folder;
    TFaultyFileOps counting;
    EXPECT_EQ(folder.CommitNewSet(counting), "");
    EXPECT_EQ(folder.WhichSet(), "new");
    EXPECT_TRUE(folder.HoldsOnlyTheSet());
    // Three data files and the journal were renamed: one commit, not three.
    EXPECT_EQ(counting.Count(TFileCall::Rename), 4);
}

// A failure or a kill at every single call a commit makes: a reader then
// finds one whole set, never a mix, once it has completed what the writer
// left. A failure is reported naming the file, unless it came after the
// new set was whole (a folder that could not be flushed); a failure (not a
// kill) leaves nothing beside the set.
TEST(FileSetCommitTest, EveryFailingOrKilledCallLeavesOneWholeSet) {
    TFaultyFileOps counting;
    TSetFolder dry;
    ASSERT_EQ(dry.CommitNewSet(counting), "");
    const std::vector<TFaultCase> faults = EveryFault(counting);
    for (const TFaultCase& fault : faults) {
        SCOPED_TRACE(fault.Name());
        TSetFolder folder;
        TFaultyFileOps ops(fault);
        const std::string outcome = folder.CommitNewSet(ops);
        ASSERT_TRUE(ops.Struck());
        ASSERT_TRUE(CompleteFileSetCommit(folder.Journal()));
        const std::string after = folder.WhichSet();
        EXPECT_TRUE(after == "old" || after == "new") << after;
        if (fault.Fault == TFault::Kill) {
            EXPECT_EQ(outcome, "kill");
        } else {
            if (outcome.empty())
                EXPECT_EQ(after, "new");
            else
                EXPECT_NE(outcome.find(folder.temp.Path()), std::string::npos) << outcome;
            EXPECT_TRUE(folder.HoldsOnlyTheSet());
        }
    }
    EXPECT_GT(faults.size(), 30u);
}

TEST(FileSetCommitTest, TheNextCommitFinishesAKilledOneFirst) {
    TSetFolder folder;
    // Dies at the third rename: the journal and the first file are in place.
    TFaultyFileOps killer(TFileCall::Rename, 3, TFault::Kill);
    ASSERT_EQ(folder.CommitNewSet(killer), "kill");
    ASSERT_EQ(folder.temp.Read("set.a"), "new set.a");
    ASSERT_EQ(folder.temp.Read("set.b"), "old set.b");
    TFileSetWriter writer(folder.Journal());
    writer.Add(folder.temp.File("set.a"), "newer set.a");
    writer.Commit();
    EXPECT_EQ(folder.temp.Read("set.a"), "newer set.a");
    EXPECT_EQ(folder.temp.Read("set.b"), "new set.b");
    EXPECT_EQ(folder.temp.Read("set.c"), "new set.c");
    EXPECT_TRUE(folder.HoldsOnlyTheSet());
}

TEST(FileSetCommitTest, AJournalNotOfOurMakingIsNotObeyed) {
    TTempFolder temp;
    const std::string victim = temp.Write("victim", "keep me");
    temp.Write("other", "intruder");
    temp.Write("victim.tmp-abcdef", "intruder");
    for (const std::string& journal :
         std::vector<std::string>{temp.File("other") + "\t" + victim + "\n",
                                  "garbage without a tab\n", "victim.tmp-abcdef\tvictim\n"}) {
        temp.Write("set.commit", journal);
        EXPECT_FALSE(CompleteFileSetCommit(temp.File("set.commit"))) << journal;
        EXPECT_EQ(temp.Read("victim"), "keep me");
        EXPECT_TRUE(fs::exists(temp.File("set.commit")));
    }
    // A writer does not put its set over one it cannot finish.
    TFileSetWriter writer(temp.File("set.commit"));
    writer.Add(temp.File("victim"), "new");
    try {
        writer.Commit();
        FAIL() << "committed over a journal it could not finish";
    } catch (const TException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Не удалось завершить прерванную запись файлов: " + temp.File("set.commit"));
    }
    EXPECT_EQ(temp.Read("victim"), "keep me");
}

TEST(FileSetCommitTest, NoJournalIsNothingToDo) {
    TSetFolder folder;
    EXPECT_TRUE(CompleteFileSetCommit(folder.Journal()));
    EXPECT_EQ(folder.WhichSet(), "old");
    EXPECT_TRUE(folder.HoldsOnlyTheSet());
}

}  // namespace
