/*
 * Checks typed input and displayed headwords against exact internal bytes and exact error
 * messages. The tables pair a typed form with the bytes it must become, so a change in the letter
 * mapping, the sigma rule or the choice of language shows up as a byte difference. Refusals are
 * caught by exception type and compared by their full text.
 */
#include "dictionary/text/TypedText.h"

#include <gtest/gtest.h>

#include "testsupport/TestSupport.h"

namespace {

// The accent is a prefix byte before its letter, so precomposed and decomposed "λόγος" must both
// give "k\xC0ocor".
TEST(TypedText, GreekWordsInUnicodeOrInTheTranscription) {
    const struct {
        const char* name;
        std::string typed;
        std::string internal;
    } cases[] = {
        {"transcription", "logo~", "kocor"},
        {"Unicode with tonos", "λόγος", "k\xC0ocor"},
        {"decomposed accent", "λο\xCC\x81γος", "k\xC0ocor"},
        {"capital", "Λόγος", "K\xC0ocor"},
        {"a sigma that ends the word is final", "λογοσ", "kocor"},
        {"so is a capital one", "ΛΟΓΟΣ", "KOCOr"},
        {"a sigma inside a word is not", "σοφια", "sovia"},
        {"the transcription says which sigma it means", "logos", "kocos"},
    };
    for (const auto& c : cases) EXPECT_EQ(TypedGreek(c.typed), c.internal) << c.name;
}

// The refused character is quoted whole even when it takes several bytes, as ж does.
TEST(TypedText, NotGreekNamesWhereItStops) {
    const struct {
        std::string typed;
        const char* message;
    } cases[] = {
        {"λόγοςж", "В слове «λόγοςж» не греческий знак: «ж»"},
        {"λό1", "В слове «λό1» не греческий знак: «1»"},
    };
    for (const auto& c : cases) {
        try {
            TypedGreek(c.typed);
            // Reached only when nothing was thrown; without it a word wrongly accepted would pass
            // unnoticed.
            ADD_FAILURE() << c.typed << " was taken";
        } catch (const TNotGreekException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // '%' is neither a Greek letter nor one of the pattern signs.
    EXPECT_THROW(TypedPattern("λό%"), TNotGreekException);
    // A character Windows-1251 lacks is no wildcard in a Russian word.
    try {
        SearchString({"сл漢во"});
        ADD_FAILURE() << "taken";
    } catch (const TNotRussianException& e) {
        EXPECT_STREQ(e.what(), "В слове «сл漢во» знак вне кодировки Windows-1251: «漢»");
    }
    EXPECT_EQ(SearchString({"сл?во"}), "\x07" + Cp("сл?во"));  // a typed '?' still is one
}

TEST(TypedText, SearchStringTakesItsLanguageFromTheFirstLetter) {
    // Each expected string starts with the language byte, \x07 for Russian or \x08 for Greek. Some
    // literals are split because a hex escape takes in every hex digit that follows: "\xC3" joined
    // to "a" would be read as one escape.
    const struct {
        const char* name;
        std::vector<std::string> words;
        std::string search;
    } cases[] = {
        {"Greek in the transcription", {"logo*"}, "\x08koco*"},
        {"Greek in Unicode with pattern signs",
         {"λόγ?ς", "(ἀ)"},
         "\x08k\xC0oc?r (\xC3"
         "a)"},
        {"Russian", {"слово", "дело"}, "\x07" + Cp("слово дело")},
        {"a leading sign decides nothing", {"*слово"}, "\x07" + Cp("*слово")},
        {"a Greek phrase in one argument",
         {"ἐν ἀρχῇ"},
         "\x08\xC3"
         "em \xC3"
         "aqw\xD0"
         "g"},
        {"a Russian phrase in one argument", {"слово дело"}, "\x07" + Cp("слово дело")},
        {"a sigma before a wildcard may go on", {"λογοσ*"}, "\x08kocos*"},
    };
    for (const auto& c : cases) EXPECT_EQ(SearchString(c.words), c.search) << c.name;
}

// The byte \x01 has no Greek form, so even the readable 'k' beside it is shown as 6B.
TEST(TypedText, HeadwordsAreShownInGreekOrAsBytes) {
    EXPECT_EQ(ShownHeadword("k\xC0ocor"), "λόγος");
    EXPECT_EQ(ShownHeadword("k\x01"), "6B 01");
    EXPECT_EQ(HexBytes(std::string("a\xC0g", 3)), "61 C0 67");
}

}  // namespace
