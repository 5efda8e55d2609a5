#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "dictionary/engine/SearchProgress.h"
#include "dictionary/engine/SearchRun.h"
#include "dictionary/engine/TestDictionary.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UnitPreference.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/engine/WordDescriptor.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "testsupport/TestSupport.h"

namespace {

std::string Rus(const char* utf8) {
    return "\x07" + Cp(utf8);
}

// (article, SelStart, SelLength, notes file) of every result.
using THit = std::tuple<int, int, int, std::string>;

class SearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteTestDictionary(folder,
                            {
                                "aaa " + Rus("слово речь, слово, речь"),
                                "bbb \x08k\xC0ocor vik\xC0okocor kocij\xC0or " + Rus("речь"),
                                "ccc \x05" + Rus("речь") + "\x03 " + Cp("речь"),
                                "ddd " + Rus("а а б"),
                                "eee " + Rus("ёлка"),
                                "fff \x08K\xC0ocor",
                                "ggg \x08kocor",
                            });
        dictionary.NotesFolder = folder.File("User");
        dictionary.Open(folder.File("vorda.dic"));
        dictionary.LoadIndex();
        dictionary.SetPreference(&preference);
        preference.ListSearchMaxCount = 99;
    }

    // Searches from the top, or after where the last search stopped.
    std::vector<THit> Search(const std::string& s, bool continueSearch = false) {
        TWordList list;
        const TSearchOutcome outcome =
            dictionary.FullTextSearch(s, list, continueSearch ? lastFound : -1, nullptr);
        lastFound = outcome.LastFound;
        stop = outcome.Stop;
        std::vector<THit> hits;
        for (int i = 0; i < list.Count(); ++i) {
            const TWordDescriptor& d = *list[i].Descriptor;
            EXPECT_TRUE(d.HitSelection);
            EXPECT_EQ(d.Headword, dictionary.HeadwordText(d.Index));
            hits.emplace_back(d.Index, d.SelStart, d.SelLength, d.NoteFile);
        }
        return hits;
    }

    TTempFolder folder;
    TMainDictionary dictionary;
    TPreference preference;
    int lastFound = -1;  // where the window or the terminal would continue
    TSearchStop stop = TSearchStop::EndOfDictionary;
};

TEST_F(SearchTest, SearchStringsAndWords) {
    // Invalid strings.
    for (const std::string& s : {std::string("\x08"), std::string("xkocor"),
                                 std::string("\x08kocor  mai"), std::string("\x08*"),
                                 std::string("\x07"
                                             "123"),
                                 std::string()}) {
        EXPECT_FALSE(TSearchRun(s).Valid()) << s;
    }
    const TSearchRun trailing("\x08kocor ");
    EXPECT_TRUE(trailing.Valid());  // one trailing space is harmless
    EXPECT_EQ(trailing.WordCount(), 1);
    const TSearchRun nine(
        "\x08"
        "a b c d e f g h i");
    EXPECT_TRUE(nine.Valid());
    EXPECT_EQ(nine.WordCount(), 8);  // the ninth word is ignored

    TSearchParm slot;
    TSearchRun::ParseWord(
        "\x08!K\xC0ocor(\xC0"
        "b)*[x\xC4"
        "a",
        slot);
    ASSERT_EQ(slot.Count, 4);
    EXPECT_TRUE(slot.Exact);
    EXPECT_EQ(slot.Parts[0].Text, "K\xC0ocor");  // the acute stands before a vowel: kept
    EXPECT_EQ(slot.Parts[1].Text, "b");          // before a consonant: dropped
    EXPECT_EQ(slot.Parts[1].Kind, '(');
    EXPECT_EQ(slot.Parts[2].Kind, '*');
    EXPECT_EQ(slot.Parts[3].Text,
              "x\xC4"
              "a");  // a group runs to the end of the word
    EXPECT_EQ(slot.Longest, 0);

    TSearchRun::ParseWord("\x08K\xC0ocor", slot);
    EXPECT_EQ(slot.Parts[0].Text, "kocor");  // other words: capitals lowered, diacritics dropped
    TSearchRun::ParseWord(Rus("ЁЛКА"), slot);
    EXPECT_EQ(slot.Parts[0].Text, Cp("лка"));  // Ё is no letter
    TSearchRun::ParseWord(Rus("ab*cd"), slot);
    EXPECT_EQ(slot.Count, 1);  // Latin letters are nothing in a Russian word
    EXPECT_EQ(slot.Longest, -1);

    std::string many = "\x08";
    for (int i = 0; i < 25; ++i) many += "a*";
    TSearchRun::ParseWord(many, slot);
    EXPECT_EQ(slot.Count, 20);  // parts beyond the twentieth are lost
}

TEST_F(SearchTest, FindHeadword) {
    EXPECT_EQ(dictionary.FindHeadword("\x08"
                                      "bbb"),
              1);
    EXPECT_EQ(dictionary.FindHeadword("\x08"
                                      "bb"),
              1);  // the nearest headword
    EXPECT_EQ(dictionary.FindHeadword("\x08"
                                      "Bbb"),
              1);
    EXPECT_EQ(dictionary.FindHeadword("\x08"
                                      "bb*"),
              -1);  // a wildcard
    EXPECT_EQ(dictionary.FindHeadword(Rus("речь")), -1);
}

// A whole word typed with σ at its end is the word that ends in ς, though
// a longer word shares all its other letters and comes first.
TEST(FindHeadwordFinalSigma, AWordTypedWithATrailingSigmaFindsItsFinalSigma) {
    TTempFolder folder;
    WriteTestDictionary(folder, {"kocoeidgr " + Rus("словесный"), "kocor " + Rus("слово"),
                                 "kocos " + Rus("не слово")});
    TMainDictionary dictionary;
    dictionary.Open(folder.File("vorda.dic"));
    dictionary.LoadIndex();
    EXPECT_EQ(dictionary.FindHeadword("\x08kocos"), 2);  // an exact σ still wins
    EXPECT_EQ(dictionary.FindHeadword("\x08koco"), 0);
    WriteTestDictionary(folder, {"kocoeidgr " + Rus("словесный"), "kocor " + Rus("слово")});
    TMainDictionary again;
    again.Open(folder.File("vorda.dic"));
    again.LoadIndex();
    EXPECT_EQ(again.FindHeadword("\x08kocos"), 1);
    EXPECT_EQ(again.FindHeadword("\x08kocoss"), 0);  // not a word's end: the nearest
}

TEST_F(SearchTest, WordsAndWildcards) {
    const struct {
        std::string search;
        std::vector<THit> hits;
    } cases[] = {
        {"\x08kocor", {{1, 5, 6, ""}, {5, 5, 6, ""}, {6, 5, 5, ""}}},
        {"\x08*kocor", {{1, 5, 6, ""}, {1, 12, 10, ""}, {5, 5, 6, ""}, {6, 5, 5, ""}}},
        {"\x08koc*", {{1, 5, 6, ""}, {1, 23, 8, ""}, {5, 5, 6, ""}, {6, 5, 5, ""}}},
        {"\x08!K\xC0ocor", {{5, 5, 6, ""}}},
        {Rus("речь"), {{0, 11, 4, ""}, {0, 24, 4, ""}, {1, 33, 4, ""}, {2, 12, 4, ""}}},
        {Rus("РЕЧЬ"), {{0, 11, 4, ""}, {0, 24, 4, ""}, {1, 33, 4, ""}, {2, 12, 4, ""}}},
        {Rus("!РЕЧЬ"), {}},
        {Rus("ёлка"), {{4, 6, 3, ""}}},
        {Rus("слово речь"), {{0, 5, 10, ""}}},  // the comma breaks the second pair
        {Rus("а б"), {}},                       // after a mismatch the word is not tried again
        {Rus("а а"), {{3, 5, 3, ""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Search(c.search), c.hits) << Windows1251ToUtf8(c.search);
}

TEST_F(SearchTest, InvalidSearchStringFailsBeforeAnyScan) {
    TWordList list;
    try {
        dictionary.FullTextSearch("\x05kocor", list, 3, nullptr);
        FAIL();
    } catch (const TException& e) {
        EXPECT_STREQ(e.what(), "Недопустимая строка для поиска");
    }
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(SearchTest, RunsStopAtTheListSizeAndContinue) {
    preference.ListSearchMaxCount = 1;
    // The article in which the list fills up is scanned to its end.
    EXPECT_EQ(Search(Rus("речь")), (std::vector<THit>{{0, 11, 4, ""}, {0, 24, 4, ""}}));
    EXPECT_EQ(lastFound, 0);
    EXPECT_EQ(stop, TSearchStop::ListFull);
    EXPECT_FALSE(dictionary.Cancelled);  // a full list is not the user's Cancel
    EXPECT_EQ(Search(Rus("речь"), true), (std::vector<THit>{{1, 33, 4, ""}}));
    EXPECT_EQ(Search(Rus("речь"), true), (std::vector<THit>{{2, 12, 4, ""}}));
    EXPECT_EQ(lastFound, 2);
    EXPECT_EQ(Search(Rus("речь"), true), (std::vector<THit>{}));
    EXPECT_EQ(lastFound, -1);  // nothing left: the next run starts over
    EXPECT_EQ(stop, TSearchStop::EndOfDictionary);
    EXPECT_EQ(Search(Rus("речь"), true).size(), 2u);
}

TEST_F(SearchTest, AContinuationPointOutsideTheDictionaryStartsFromTheTop) {
    preference.ListSearchMaxCount = 1;
    for (const int stored : {7, 1000, 0x7FFFFFFF, -2, -0x7FFFFFFF - 1}) {
        lastFound = stored;
        EXPECT_EQ(Search(Rus("речь"), true).front(), THit(0, 11, 4, "")) << stored;
    }
    lastFound = 6;  // the last article: nothing after it
    EXPECT_EQ(Search(Rus("речь"), true), std::vector<THit>{});
}

TEST_F(SearchTest, NotesOfTwoFilesAreSearchedAndNoPhraseSpansTwoTexts) {
    for (const char* name : {"b", "a"}) {
        TUserDictionary file(nullptr, name, true, dictionary.NotesFolder);
        TUserArticle* note = file.CreateNote(0);
        note->SetText(Rus("моя речь"));
        TUserArticle* greek = file.CreateNote(6);
        greek->SetText("mai");
        std::filesystem::create_directories(dictionary.NotesFolder);
        file.Save();
    }
    dictionary.LoadNoteFiles();
    ASSERT_EQ(dictionary.NoteFiles.Count(), 2);
    EXPECT_EQ(dictionary.FirstNoteOf(0)->Owner()->Name(), "b");  // loaded later, first in the chain
    const std::vector<THit> hits = Search(Rus("речь"));
    ASSERT_EQ(hits.size(), 6u);
    EXPECT_EQ(hits[2], THit(0, 5, 4, "b"));
    EXPECT_EQ(hits[3], THit(0, 5, 4, "a"));
    // Article 6 ends with "kocor", its notes begin with "mai": not a phrase.
    EXPECT_EQ(Search("\x08kocor mai"), std::vector<THit>{});
    EXPECT_EQ(Search("\x08mai").size(), 2u);
}

TEST_F(SearchTest, ProgressAndCancel) {
    struct TRecorder {
        std::vector<int> Percents;
        int Pending = 0;
    } recorder;
    TSearchProgress recording;
    recording.ShowPercent = [&](int percent) { recorder.Percents.push_back(percent); };
    recording.HandlePending = [&] { ++recorder.Pending; };
    TWordList list;
    EXPECT_EQ(dictionary.FullTextSearch(Rus("речь"), list, -1, &recording).Stop,
              TSearchStop::EndOfDictionary);
    EXPECT_EQ(recorder.Percents, std::vector<int>{0});  // every 1,000 articles, the first included
    EXPECT_EQ(recorder.Pending, 1);
    EXPECT_EQ(list.Count(), 4);
    // Cancel pressed while the dialog processes its messages: the run ends
    // after the article it was in.
    TSearchProgress cancelling;
    cancelling.HandlePending = [this] { dictionary.Cancelled = true; };
    list.Clear();
    const TSearchOutcome outcome = dictionary.FullTextSearch(Rus("речь"), list, -1, &cancelling);
    EXPECT_EQ(outcome.Stop, TSearchStop::Cancelled);
    EXPECT_EQ(outcome.LastFound, -1);
    EXPECT_EQ(list.Count(), 2);  // article 0's two hits
    // The next search starts afresh.
    list.Clear();
    dictionary.FullTextSearch(Rus("речь"), list, -1, nullptr);
    EXPECT_EQ(list.Count(), 4);
}

TEST(SearchLongWords, AWordLongerThanTheBufferIsCutForComparison) {
    TTempFolder folder;
    const std::string longWord(3000, 'k');
    WriteTestDictionary(folder, {"aaa \x08" + longWord + " mai", "bbb"});
    TMainDictionary dictionary;
    dictionary.Open(folder.File("vorda.dic"));
    dictionary.LoadIndex();
    TWordList list;
    dictionary.FullTextSearch("\x08kkk*", list, -1, nullptr);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].Descriptor->SelLength, 3000);  // the selection covers the whole word
    list.Clear();
    dictionary.FullTextSearch("\x08mai", list, -1, nullptr);
    EXPECT_EQ(list.Count(), 1);
}

TEST(SearchSmallDictionary, OneArticleIsSearchedToo) {
    TTempFolder folder;
    WriteTestDictionary(folder, {"aaa " + Rus("речь")});
    TMainDictionary dictionary;
    dictionary.Open(folder.File("vorda.dic"));
    dictionary.LoadIndex();
    TWordList list;
    dictionary.FullTextSearch(Rus("речь"), list, -1, nullptr);
    EXPECT_EQ(list.Count(), 1);
}

TEST(WordDescriptor, ListKeyAndEquals) {
    TWordDescriptor a(5,
                      "\xC3"
                      "Ab-[c]_d");
    EXPECT_EQ(a.ListKey(), "abcd");
    TWordDescriptor b(5, "other");
    b.SetSelection(3, 4);
    EXPECT_TRUE(a.Equals(b));
    b.SetNote("notes", true);
    EXPECT_FALSE(a.Equals(b));
}

}  // namespace
