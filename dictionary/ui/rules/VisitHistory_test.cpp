/*
 * Checks the order, the size limit and the kept headwords of the visit history through its public
 * methods; Articles reduces the entries to their numbers for comparison.
 */
#include "dictionary/ui/rules/VisitHistory.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> Articles(const TVisitHistory& h) {
    std::vector<int> out;
    for (const auto& e : h.Entries()) out.push_back(e.Article);
    return out;
}

TEST(VisitHistory, HoldsOneMoreThanTheLimit) {
    TVisitHistory history;
    for (int a = 1; a <= 20; ++a) history.Add(a, "w" + std::to_string(a), 16);
    // The size is tested before the insertion: 17 entries exceed 16, one goes and the new one
    // makes 17 again, leaving articles 20 down to 4.
    EXPECT_EQ(history.Count(), 17);
    EXPECT_EQ(history.Entries().front().Article, 20);
    EXPECT_EQ(history.Entries().back().Article, 4);
}

TEST(VisitHistory, AVisitedArticleMovesToTheTopWithItsHeadword) {
    TVisitHistory history;
    for (int a : {1, 2, 3}) history.Add(a, "w" + std::to_string(a), 16);
    // The new headword is ignored, since the article is already held.
    history.Add(1, "other", 16);
    EXPECT_EQ(Articles(history), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(history.Entries().front().Headword, "w1");
}

TEST(VisitHistory, NeverDropsBelowFourEntries) {
    TVisitHistory history;
    // Even with limit 0, three entries stay before the new one is inserted.
    for (int a = 1; a <= 6; ++a) history.Add(a, "", 0);
    EXPECT_EQ(Articles(history), (std::vector<int>{6, 5, 4, 3}));
}

}  // namespace
