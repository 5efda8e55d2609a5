#include "dictionary/engine/DictionaryWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/engine/ReleaseManifest.h"
#include "dictionary/engine/UnitDictionary.h"
#include "platform/Exception.h"
#include "platform/ProgramFolder.h"
#include "testsupport/FaultyFileOps.h"
#include "testsupport/TestSupport.h"

namespace {

// One generation of a dictionary: its articles and its word table, each
// marked with `tag` so that a mix of two generations shows.
struct TGeneration {
    explicit TGeneration(const std::string& tag) {
        for (const char* head : {"alpha", "beta", "gamma"})
            Articles.push_back(std::string(head) + " " + tag);
        for (int i = 0; i < TRussianWordTable::kRows; ++i) Words.push_back(tag + std::to_string(i));
    }
    std::vector<ArticleText> Articles;
    std::vector<std::string> Words;
};

const TGeneration kOld("old"), kNew("new-and-longer");

// What a reader finds in `folder`: the tag of the generation whose every
// article, word row and manifest size it reads, or what went wrong.
std::string WhatAReaderFinds(const std::string& folder) {
    try {
        const std::string dic = folder + "/vorda.dic";
        TMainDictionary dictionary;
        dictionary.Open(dic);  // finishes a cut-short write first
        for (const std::string& file :
             {dic, ChangeFileExt(dic, ".idx"), ChangeFileExt(dic, ".idz")})
            CheckInstalledFile(file, nullptr);
        dictionary.LoadIndex();
        for (const TGeneration* generation : {&kOld, &kNew}) {
            bool all = dictionary.ArticleCount() == 3;
            for (int n = 0; all && n < 3; ++n)
                all = dictionary.GetArticleText(n) == generation->Articles[n];
            TRussianWordTable words;
            all = all && words.Load(ChangeFileExt(dic, ".wrd")) &&
                  words.Row(7) == generation->Words[7];
            if (all) return generation == &kOld ? "old" : "new";
        }
        return "a mix of the two";
    } catch (const TException& e) {
        return e.what();
    }
}

TEST(DictionaryWriter, AFolderIsWrittenWithAManifestThatMatches) {
    TTempFolder folder;
    WriteDictionaryFolder(folder.Path(), BuildDictionaryImage(kOld.Articles), kOld.Words);
    EXPECT_EQ(WhatAReaderFinds(folder.Path()), "old");
    WriteDictionaryFolder(folder.Path(), BuildDictionaryImage(kNew.Articles), kNew.Words);
    EXPECT_EQ(WhatAReaderFinds(folder.Path()), "new");
    const auto manifest = ReadReleaseManifest(folder.Path());
    ASSERT_TRUE(manifest.has_value());
    EXPECT_EQ(manifest->at("vorda.dic"), std::filesystem::file_size(folder.File("vorda.dic")));
    EXPECT_FALSE(std::filesystem::exists(DictionaryJournal(folder.File("vorda.dic"))));
}

// Whatever call of the write fails or is killed, the next reader finds the
// old dictionary or the new one, whole, with a manifest that agrees.
TEST(DictionaryWriter, AWriteCutShortAtAnyCallLeavesOneWholeDictionary) {
    const TDictionaryImage image = BuildDictionaryImage(kNew.Articles);
    TFaultyFileOps counting;
    {
        TTempFolder dry;
        WriteDictionaryFolder(dry.Path(), image, kNew.Words, counting);
    }
    const std::vector<TFaultCase> faults = EveryFault(counting);
    for (const TFaultCase& fault : faults) {
        SCOPED_TRACE(fault.Name());
        TTempFolder folder;
        WriteDictionaryFolder(folder.Path(), BuildDictionaryImage(kOld.Articles), kOld.Words);
        TFaultyFileOps ops(fault);
        try {
            WriteDictionaryFolder(folder.Path(), image, kNew.Words, ops);
        } catch (const TException&) {
        } catch (const TSimulatedKill&) {
        }
        ASSERT_TRUE(ops.Struck());
        const std::string found = WhatAReaderFinds(folder.Path());
        EXPECT_TRUE(found == "old" || found == "new") << found;
    }
    EXPECT_GT(faults.size(), 50u);
}

}  // namespace
