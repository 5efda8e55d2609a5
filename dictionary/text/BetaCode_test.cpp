// Beta Code read into Greek: the conventions of both its schools, the marks
// in any order, the sigmas, the capitals and punctuation; in a search, the
// pattern signs beside the breathings; and the message that names what
// cannot be read.

#include "dictionary/text/BetaCode.h"

#include <gtest/gtest.h>

namespace {

TEST(BetaCode, ReadsWordsAsUnicodeGreek) {
    const struct {
        const char* Beta;
        const char* Greek;
    } cases[] = {
        {"lo/gos", "λόγος"},
        {"LO/GOS", "λόγος"},  // capitals of the TLG: small Greek letters
        {"a)nh/r", "ἀνήρ"},
        {"a)/nqrwpos", "ἄνθρωπος"},
        {"tw=|", "τῷ"},
        {"tw|=", "τῷ"},  // marks in any order
        {"*)aqhnai=os", "Ἀθηναῖος"},
        {"*a)qhnai=os", "Ἀθηναῖος"},  // the marks after the capital's letter
        {"*(/omhros", "Ὅμηρος"},
        {"*pla/twn", "Πλάτων"},
        {"ui(o/s", "υἱός"},
        {"ou)=s", "οὖς"},
        {"a)i+/ssw", "ἀΐσσω"},
        {"prosbai/nw", "προσβαίνω"},  // medial sigma before a consonant
        {"s1", "σ"},
        {"ei)s2", "εἰς"},
        {"ei)j", "εἰς"},
        {"lo/gos3", "λόγος"},  // the lunate, a sigma as its place makes it
        {"r(h/twr", "ῥήτωρ"},
        {"e)/fh: ti/;", "ἔφη\u00b7 τί;"},
        {"a)ll'", "ἀλλ’"},
        {"a)gaqo/s, kalo/s.", "ἀγαθός, καλός."},
        {"kai\\", "καὶ"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadBetaCode(c.Beta), c.Greek) << c.Beta;
}

TEST(BetaCode, KeepsTheSearchSignsInAPattern) {
    const struct {
        const char* Beta;
        const char* Greek;
    } cases[] = {
        {"*logos", "*λογος"},                            // '*' before a letter: the wildcard
        {"lo/g*", "λόγ*"},        {"*)aqhn*", "Ἀθην*"},  // before a breathing: a capital
        {"a(/gio(s)", "ἅγιο(ς)"},                        // a breathing, then an optional part
        {"lo(g)os", "λο(γ)ος"},                          // letters alone in brackets: optional
        {"w?rd", "ω?ρδ"},         {"lo[gk]os", "λο[γκ]ος"},
        {"!lo/gos", "!λόγος"},    {"a)nti-", "ἀντι-"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadBetaCode(c.Beta, true), c.Greek) << c.Beta;
}

TEST(BetaCode, NamesTheCharacterItCannotRead) {
    const struct {
        const char* Beta;
        std::size_t Offset;
        const char* Message;
    } cases[] = {
        {"lo#gos", 2, "В слове «lo#gos» знак вне Beta Code: «#»"},
        {"/logos", 0, "В слове «/logos» знак «/» не стоит после буквы"},
        {"a) (b", 3, "В слове «a) (b» знак «(» не стоит после буквы"},
        {"log5os", 3, "В слове «log5os» знак вне Beta Code: «5»"},
        {"*", 0, "В слове «*» знак вне Beta Code: «*»"},
        {"*)", 0, "В слове «*)» знак вне Beta Code: «*»"},
        {"*#a", 1, "В слове «*#a» знак вне Beta Code: «#»"},
        {"λόγος", 0, "В слове «λόγος» знак вне Beta Code: «\xce»"},
    };
    for (const auto& c : cases) {
        try {
            ReadBetaCode(c.Beta);
            ADD_FAILURE() << c.Beta << " was read";
        } catch (const TBetaCodeException& e) {
            EXPECT_EQ(e.Offset, c.Offset) << c.Beta;
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
}

TEST(BetaCode, IsRecognisedOnlyWhereTheTranscriptionCannotBeMeant) {
    for (const char* beta : {"a)nh/r", "*)aqhnai=os", "ui(o/s", "*pla/twn", "e)/fh"})
        EXPECT_TRUE(IsSurelyBetaCode(beta)) << beta;
    // Transcription words, and ASCII that is both.
    for (const char* other : {"logo~", "l3go~", "lo/gos", "tw=|", "", "(a)", "λόγος", "*"})
        EXPECT_FALSE(IsSurelyBetaCode(other)) << other;
}

}  // namespace
