#include "dictionary/engine/TvkList.h"

#include <gtest/gtest.h>

namespace {

// Records the order in which items are freed.
struct TTracked {
    TTracked(int id, std::vector<int>& freed) : Id(id), Freed(freed) {}
    ~TTracked() { Freed.push_back(Id); }
    int Id;
    std::vector<int>& Freed;
};

TEST(TvkObjectList, OwningListFreesFromTheLastToTheFirst) {
    std::vector<int> freed;
    TTvkObjectList<TTracked> list(true);
    for (int i = 0; i < 4; ++i) list.Add(new TTracked(i, freed));
    list.DeleteItem(1);
    EXPECT_EQ(freed, std::vector<int>{1});
    list.DeleteItem(7);  // outside: ignored
    list.DeleteItem(-1);
    EXPECT_EQ(list.Count(), 3);
    list.Clear();
    EXPECT_EQ(freed, (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(list.Count(), 0);
}

TEST(TvkObjectList, NonOwningListFreesNothing) {
    std::vector<int> freed;
    TTracked a(1, freed), b(2, freed);
    {
        TTvkObjectList<TTracked> list(false);
        list.Add(&a);
        list.Add(&b);
        list.DeleteItem(0);
        EXPECT_EQ(list.IndexOf(&b), 0);
        EXPECT_EQ(list.IndexOf(&a), -1);
    }
    EXPECT_TRUE(freed.empty());
}

TEST(TvkObjectList, RemoveTakesOutWithoutFreeingAndSortIsStable) {
    std::vector<int> freed;
    TTvkObjectList<TTracked> list(true);
    TTracked* kept = new TTracked(5, freed);
    list.Add(new TTracked(3, freed));
    list.Add(kept);
    list.Add(new TTracked(1, freed));
    EXPECT_EQ(list.Remove(kept), 1);
    EXPECT_TRUE(freed.empty());
    delete kept;
    list.Add(new TTracked(3, freed));
    list.Sort([](const TTracked* x, const TTracked* y) { return x->Id < y->Id; });
    EXPECT_EQ(list[0]->Id, 1);
    EXPECT_EQ(list[1]->Id, 3);
    EXPECT_EQ(list[2]->Id, 3);
}

}  // namespace
