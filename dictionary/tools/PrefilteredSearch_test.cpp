// The full-text search that reads only the articles its prefilter points at
// against the one that reads every article: on the sample dictionary and a
// synthetic one, with notes, for many search strings made from the articles'
// own words (whole, cut, with wildcards, groups, exact, in phrases, in
// capitals) and from random letters, the two must give the same hits in the
// same order, the same outcomes and continuations, the same progress
// reports, and stop at the same place when the user cancels.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/engine/LetterPairCounts.h"
#include "dictionary/engine/SearchProgress.h"
#include "dictionary/engine/SearchRun.h"
#include "dictionary/engine/TestDictionary.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/engine/WordDescriptor.h"
#include "dictionary/tools/DictionarySource.h"
#include "dictionary/tools/SyntheticDictionary.h"
#include "platform/WholeFile.h"

namespace {

// (article, SelStart, SelLength, notes file) of a result.
using THit = std::tuple<int, int, int, std::string>;

// Everything a search run shows its caller.
struct TRunRecord {
    std::vector<THit> Hits;
    std::vector<int> Percents;
    TSearchStop Stop = TSearchStop::EndOfDictionary;
    int LastFound = -1;

    bool operator==(const TRunRecord&) const = default;
};

void PrintTo(const TRunRecord& record, std::ostream* out) {
    *out << "stop " << static_cast<int>(record.Stop) << ", last found " << record.LastFound << ", "
         << record.Percents.size() << " reports, hits:";
    for (const auto& [article, start, length, note] : record.Hits)
        *out << " (" << article << ' ' << start << ' ' << length << (note.empty() ? "" : " ")
             << note << ')';
}

bool IsGreekLetter(unsigned char b) {
    return (b >= 'A' && b <= 'Y') || (b >= 'a' && b <= 'y');
}
bool IsGreekWordByte(unsigned char b) {
    return IsGreekLetter(b) || (b >= 0xC0 && b <= 0xDC);
}
bool IsRussianLetter(unsigned char b) {
    return b >= 0xC0;
}

// Search strings made from a dictionary's own words.
class TQueryMaker {
public:
    TQueryMaker(const TMainDictionary& dictionary, std::uint32_t seed)
        : FDictionary(dictionary), FRandom(seed) {}

    // A search string: the language code and one or two words.
    std::string Next() {
        for (;;) {
            const std::string_view text =
                FDictionary.ArticleView(Below(FDictionary.ArticleCount()));
            if (text.empty()) continue;
            std::size_t at = Below(static_cast<int>(text.size()));
            const auto b = static_cast<unsigned char>(text[at]);
            const bool greek = IsGreekLetter(b);
            if (!greek && b < 0xE0) continue;
            const auto inWord = [&](std::size_t i) {
                const auto c = static_cast<unsigned char>(text[i]);
                return greek ? IsGreekWordByte(c) : IsRussianLetter(c);
            };
            while (at > 0 && inWord(at - 1)) --at;
            std::size_t end = at;
            while (end < text.size() && inWord(end)) ++end;
            std::string word(text.substr(at, end - at));
            // The next word of the same script, for a phrase.
            std::size_t next = end;
            while (next < text.size() && text[next] == ' ') ++next;
            std::size_t nextEnd = next;
            while (nextEnd < text.size() && inWord(nextEnd)) ++nextEnd;
            const std::string second(text.substr(next, nextEnd - next));
            const std::string marker = greek ? "\x08" : "\x07";
            const std::string made = Vary(Letters(word, greek), word, second, greek);
            if (!made.empty()) return marker + made;
        }
    }

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }

    // The word without its diacritic codes.
    static std::string Letters(const std::string& word, bool greek) {
        std::string letters;
        for (const char c : word)
            if (!greek || IsGreekLetter(static_cast<unsigned char>(c))) letters.push_back(c);
        return letters;
    }

    std::string RandomLetters(bool greek) {
        std::string letters;
        for (int i = 2 + Below(5); i > 0; --i)
            letters.push_back(static_cast<char>(greek ? 'a' + Below(25) : 0xE0 + Below(32)));
        return letters;
    }

    std::string Vary(const std::string& w, const std::string& raw, const std::string& second,
                     bool greek) {
        if (w.empty()) return {};
        const int n = static_cast<int>(w.size());
        const int i = Below(n);
        const int j = i + 1 + Below(n - i);
        switch (Below(11)) {
            case 0:
                return w;
            case 1:
                return w.substr(0, j) + "*";
            case 2:
                return "*" + w.substr(i);
            case 3:
                return "*" + w.substr(i, j - i) + "*";
            case 4:
                return n < 2 ? w : w.substr(0, i) + "?" + w.substr(i + 1);
            case 5:
                return w.substr(0, i) + "(" + w.substr(i, j - i) + ")" + w.substr(j);
            case 6:
                return w.substr(0, i) + "[" + w[i] + RandomLetters(greek).front() + "]" +
                       w.substr(i + 1);
            case 7:
                return "!" + raw;
            case 8:
                return second.empty() ? w : w + " " + Letters(second, greek);
            case 9:
                return RandomLetters(greek);
            default: {
                std::string capitals = w;
                for (char& c : capitals)
                    c = static_cast<char>(static_cast<unsigned char>(c) & ~0x20);
                return capitals;
            }
        }
    }

    const TMainDictionary& FDictionary;
    std::mt19937 FRandom;
};

class PrefilteredSearch : public ::testing::Test {
protected:
    void Open(const std::string& file) {
        dictionary.NotesFolder = folder.File("User");
        dictionary.Open(file);
        dictionary.LoadIndex();
    }

    // Notes on every 37th article: the text of another article, so that
    // they hold words searched for; two files, so that an article may have
    // two notes.
    void AddNotes() {
        std::filesystem::create_directories(dictionary.NotesFolder);
        for (const char* name : {"b", "a"}) {
            TUserDictionary file(nullptr, name, true, dictionary.NotesFolder);
            for (int n = name[0] == 'a' ? 0 : 74; n < dictionary.ArticleCount(); n += 37)
                file.CreateNote(n)->SetText(
                    std::string(dictionary.ArticleView((n * 7) % dictionary.ArticleCount())));
            file.Save();
        }
        dictionary.LoadNoteFiles();
        ASSERT_EQ(dictionary.NoteFiles.Count(), 2);
    }

    // One run from after `continueAfter`; the prefiltered one when asked.
    // The user cancels at the `cancelAt`th progress report (0: never).
    TRunRecord Run(const std::string& s, int continueAfter, std::size_t maxCount, bool prefiltered,
                   int cancelAt) {
        TSearchRun run(s);
        EXPECT_TRUE(run.Valid()) << s;
        std::optional<TSearchPrefilter> filter;
        if (prefiltered) {
            // Every word gets its prefilter here, however common its letters.
            filter = run.BestPrefilter(dictionary.LetterPairs(run.Slot(0).IsGreek), 1.0);
            EXPECT_TRUE(filter.has_value()) << s;
        }
        TRunRecord record;
        bool cancelled = false;
        TSearchProgress progress;
        progress.ShowPercent = [&](int percent) { record.Percents.push_back(percent); };
        progress.HandlePending = [&] {
            if (static_cast<int>(record.Percents.size()) == cancelAt) cancelled = true;
        };
        TWordList list;
        const TSearchOutcome outcome = run.Run(dictionary, continueAfter + 1, maxCount, list,
                                               &progress, cancelled, filter ? &*filter : nullptr);
        for (int i = 0; i < list.Count(); ++i) {
            const TWordDescriptor& d = *list[i].Descriptor;
            record.Hits.emplace_back(d.Index, d.SelStart, d.SelLength, d.NoteFile);
        }
        record.Stop = outcome.Stop;
        record.LastFound = outcome.LastFound;
        return record;
    }

    // Both ways, `queries` search strings, each continued up to four times;
    // answers how many of the runs found something.
    int CompareBothWays(int queries, std::uint32_t seed) {
        TQueryMaker maker(dictionary, seed);
        std::mt19937 random(seed);
        int found = 0;
        for (int q = 0; q < queries; ++q) {
            const std::string s = maker.Next();
            if (!TSearchRun(s).Valid()) continue;
            const std::size_t maxCount = std::vector<std::size_t>{1, 3, 99}[random() % 3];
            const int cancelAt = random() % 4 == 0 ? 1 + static_cast<int>(random() % 3) : 0;
            int continueAfter = -1;
            for (int round = 0; round < 4; ++round) {
                const TRunRecord every = Run(s, continueAfter, maxCount, false, cancelAt);
                const TRunRecord prefiltered = Run(s, continueAfter, maxCount, true, cancelAt);
                EXPECT_EQ(prefiltered, every) << "query " << q << " round " << round;
                if (prefiltered != every) return found;
                found += every.Hits.empty() ? 0 : 1;
                if (every.Stop != TSearchStop::ListFull) break;
                continueAfter = every.LastFound;
            }
        }
        return found;
    }

    TTempFolder folder;
    TMainDictionary dictionary;
};

TEST_F(PrefilteredSearch, SampleDictionaryGivesTheSameRunsAsReadingEveryArticle) {
    const TCompiledDictionary compiled =
        CompileDictionarySources({{SAMPLE_SOURCE, ReadWholeFile(SAMPLE_SOURCE).value_or("")}});
    WriteDictionaryImage(folder.File("vorda.dic"), BuildDictionaryImage(compiled.Articles),
                         &compiled.Words);
    Open(folder.File("vorda.dic"));
    AddNotes();
    const int found = CompareBothWays(1500, 31);
    // Most strings are made of the articles' words: the runs find something.
    EXPECT_GT(found, 800);
}

TEST_F(PrefilteredSearch, SyntheticDictionaryGivesTheSameRunsAsReadingEveryArticle) {
    const TSyntheticDictionary synthetic = MakeSyntheticDictionary(4500, 5);
    WriteDictionaryImage(folder.File("vorda.dic"), BuildDictionaryImage(synthetic.Articles),
                         &synthetic.Words);
    Open(folder.File("vorda.dic"));
    AddNotes();
    const int found = CompareBothWays(400, 77);
    EXPECT_GT(found, 200);
}

// Words split by '-' and brackets, written in capitals or with diacritic
// codes between their letters, still hold the letter pair the prefilter
// looks for.
TEST_F(PrefilteredSearch, WordsWithBytesBetweenTheirLettersAreFound) {
    const std::string padding = " \x07" + std::string(200, '\xEE');
    WriteTestDictionary(folder, {
                                    "aaa \x08l\xC1o\xC0g\xC3o\xC1\xC2r" + padding,
                                    "bbb \x08L-[o]GOR" + padding,
                                    "ccc \x07\xF0\xE5-\xF7[\xFC]" + padding,
                                    "ddd \x07\xD0\xC5\xD7\xDC" + padding,
                                });
    Open(folder.File("vorda.dic"));
    for (const auto& [s, article] :
         std::vector<std::pair<std::string, int>>{{"\x08logor", 0},
                                                  {"\x08logor", 1},
                                                  {"\x07\xF0\xE5\xF7\xFC", 2},
                                                  {"\x07\xF0\xE5\xF7\xFC", 3}}) {
        const TRunRecord every = Run(s, -1, 99, false, 0);
        const TRunRecord prefiltered = Run(s, -1, 99, true, 0);
        EXPECT_EQ(prefiltered, every);
        EXPECT_NE(std::find_if(every.Hits.begin(), every.Hits.end(),
                               [&](const THit& hit) { return std::get<0>(hit) == article; }),
                  every.Hits.end())
            << "article " << article;
    }
}

}  // namespace
