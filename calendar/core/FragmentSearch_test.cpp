#include "calendar/core/FragmentSearch.h"

#include <gtest/gtest.h>

#include "calendar/core/LoadBases.h"
#include "calendar/core/ReportText.h"
#include "testsupport/TestSupport.h"

namespace {

// A data line as the reports write it: its rank sign in font 1, the text in
// font 0, a paragraph mark.
const std::string kLine = ConvertTextLine(Cp("{1}Начало Постной Триоди, 1-й глас"));

TEST(FragmentSearch, OnlyTheVisibleTextIsSearchedAndColoured) {
    const struct {
        const char* name;
        std::string term;  // lower case, as typed
        bool wholeWord;
        std::string highlighted;  // the line's text with hits in [ ]; "" for no hit
    } cases[] = {
        {"a control word's letter", "f", false, ""},
        {"a font number", "0", false, ""},
        {"the paragraph mark", "par", false, ""},
        {"a brace", "{", false, ""},
        {"the rank sign", "+", false, ""},
        {"a digit of the text", "1", false, "Начало Постной Триоди, [1]-й глас"},
        {"a real word", Cp("постной"), false, "Начало [Постной] Триоди, 1-й глас"},
        {"part of a word", Cp("трио"), false, "Начало Постной [Трио]ди, 1-й глас"},
        {"part of a word, whole words only", Cp("трио"), true, ""},
        {"a whole word", Cp("глас"), true, "Начало Постной Триоди, 1-й [глас]"},
        {"across a space", Cp("о п"), false, "Начал[о П]остной Триоди, 1-й глас"},
    };
    for (const auto& c : cases) {
        const bool hit = FragmentHasHit(kLine, c.term, c.wholeWord);
        EXPECT_EQ(hit, !c.highlighted.empty()) << c.name;
        const std::string result = HighlightFragmentHits(kLine, c.term, c.wholeWord);
        if (c.highlighted.empty()) {
            EXPECT_EQ(result, kLine) << c.name;  // nothing changed, nothing broken
            continue;
        }
        // The rank sign and the codes stand as they were; the hit is coloured.
        EXPECT_EQ(result.rfind("\\f1 (+)\\f0  ", 0), 0u) << c.name;
        std::string shown = result;
        for (const auto& [code, mark] : {std::pair{"\\cf2 ", "["}, std::pair{"\\cf1 ", "]"}}) {
            for (std::size_t at; (at = shown.find(code)) != std::string::npos;)
                shown.replace(at, 5, mark);
        }
        EXPECT_EQ(PlainLinesOfFragment(shown).back(), "(+) " + c.highlighted) << c.name;
    }
}

TEST(FindText, WholeWords) {
    const std::string text = Cp("казанской xказан казан");
    EXPECT_EQ(FindText(1, text, Cp("казан"), false), 1);
    EXPECT_EQ(FindText(1, text, Cp("казан"), true), 12);  // after a Latin letter
    EXPECT_EQ(FindText(13, text, Cp("казан"), true), 18);
}

TEST(FragmentSearch, EscapedCharactersAreText) {
    const std::string fragment = "\\f0 a\\{b\\'e0\\\\c\\par\r\n";
    const TVisibleText visible = VisibleTextOf(fragment);
    EXPECT_EQ(visible.Text, "a{b\xE0\\c\n");
    EXPECT_EQ(HighlightFragmentHits(fragment, "\xE0", false),
              "\\f0 a\\{b\\cf2 \\'e0\\cf1 \\\\c\\par\r\n");
    EXPECT_EQ(HighlightFragmentHits(fragment, "{", false),
              "\\f0 a\\cf2 \\{\\cf1 b\\'e0\\\\c\\par\r\n");
}

}  // namespace
