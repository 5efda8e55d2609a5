/*
 * Checks the word list's arithmetic with a block size of 40 in most cases: the block around an
 * article, the rows that make it slide, and the scroll position.
 */
#include "dictionary/ui/rules/WordListBlock.h"

#include <gtest/gtest.h>

namespace {

TEST(WordListBlock, HoldsBlockSizePlusOneArticlesAroundTheCentre) {
    struct Case {
        int Centre, BlockSize, Count;
        int First, Last, Selected;
    };
    // For article 999 the block would be 979 ... 1019; it is moved back to 959 ... 999, which puts
    // the centre in row 40 instead of 20. With size 41 the half is 20, so 80 ... 121 holds 42
    // articles.
    const Case cases[] = {
        {5, 40, 1000, 0, 40, 5},        // near the start: begins at 0
        {999, 40, 1000, 959, 999, 40},  // the last article: ends there
        {500, 40, 1000, 480, 520, 20},  // in the middle
        {100, 41, 1000, 80, 121, 20},   // an odd block: half rounded down
        {3, 40, 10, 0, 9, 3},           // fewer articles than a block
        {-7, 40, 1000, 0, 40, 0},       // outside the dictionary: limited
        {5000, 40, 1000, 959, 999, 40},
    };
    for (const Case& c : cases) {
        const TWordBlock b = WordBlockAround(c.Centre, c.BlockSize, c.Count);
        EXPECT_EQ(b.First, c.First) << c.Centre;
        EXPECT_EQ(b.Last, c.Last) << c.Centre;
        EXPECT_EQ(b.Selected, c.Selected) << c.Centre;
    }
    // An empty dictionary gives the default block, whose Last lies below First.
    EXPECT_EQ(WordBlockAround(0, 40, 0).Last, -1);
}

TEST(WordListBlock, SlidesOnlyAtItsEndsAndNotAtTheDictionarysEnds) {
    const TWordBlock middle = WordBlockAround(100, 40, 1000);  // 80 ... 120
    EXPECT_EQ(WordBlockSlideTarget(middle, 40, 1000), 120);
    EXPECT_EQ(WordBlockSlideTarget(middle, 0, 1000), 80);
    EXPECT_EQ(WordBlockSlideTarget(middle, 20, 1000), -1);
    // After the refill article 120 stands in row 20, away from both ends, so selecting it again
    // does not slide the list.
    EXPECT_EQ(WordBlockAround(120, 40, 1000).First, 100);  // the refill: 100 ... 140

    const TWordBlock start = WordBlockAround(0, 40, 1000);
    EXPECT_EQ(WordBlockSlideTarget(start, 0, 1000), -1);
    const TWordBlock end = WordBlockAround(999, 40, 1000);
    EXPECT_EQ(WordBlockSlideTarget(end, 40, 1000), -1);
    // The block ends at the dictionary's last article, yet its first row can still slide towards
    // the start.
    EXPECT_EQ(WordBlockSlideTarget(end, 0, 1000), 959);
}

TEST(WordListBlock, TheSelectedRowStandsInTheMiddleOfTheVisibleRows) {
    EXPECT_EQ(WordBlockTopRow(20, 10), 15);
    // 3 - 10 / 2 is -2, which is raised to 0.
    EXPECT_EQ(WordBlockTopRow(3, 10), 0);
    EXPECT_EQ(WordBlockTopRow(0, 0), 0);
}

}  // namespace
