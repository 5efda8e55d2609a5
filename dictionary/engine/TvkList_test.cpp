/*
 * Tests who frees the items of the pointer list, when, and in which order. Each tracked item
 * writes its id into a vector that the test owns as it is destroyed, so the tests compare that
 * vector with the expected order. The vector is declared before the list or items that use it,
 * because destructors still write to it when the test's scope ends.
 */
#include "dictionary/engine/TvkList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the order in which items are freed, and where a list it was in
// still had it when it was freed.
struct TTracked {
    TTracked(int id, std::vector<int>& freed, const TTvkObjectList<TTracked>* list = nullptr)
        : Id(id), Freed(freed), List(list) {}
    // Asks the list for its own index while being destroyed; -1 means the list had already dropped
    // the pointer.
    ~TTracked() {
        Freed.push_back(Id);
        if (List != nullptr) IndexWhenFreed = List->IndexOf(this);
    }
    int Id;
    std::vector<int>& Freed;
    const TTvkObjectList<TTracked>* List;
    // Static, so that it can be read after the item is gone. IndexOf answers -1 or an index, so -2
    // means that no destructor has set it.
    static inline int IndexWhenFreed = -2;
};

TEST(TvkObjectList, FreesWhatItHoldsFromTheLastToTheFirst) {
    std::vector<int> freed;
    TTvkObjectList<TTracked> list;
    for (int i = 0; i < 4; ++i) list.Add(new TTracked(i, freed));
    list.DeleteItem(1);
    EXPECT_EQ(freed, std::vector<int>{1});
    list.DeleteItem(7);  // outside: ignored
    list.DeleteItem(-1);
    EXPECT_EQ(list.Count(), 3);
    list.Clear();
    // Item 1 went first by DeleteItem; Clear then takes 3, 2, 0 from the back.
    EXPECT_EQ(freed, (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(list.Count(), 0);

    freed.clear();
    {
        TTvkObjectList<TTracked> dropped;
        dropped.Add(new TTracked(5, freed));
        // The list is now 6, 5, so the destructor frees 5 first.
        dropped.Insert(0, new TTracked(6, freed));
    }
    EXPECT_EQ(freed, (std::vector<int>{5, 6}));
}

TEST(TvkObjectList, AListMadeNotOwningLeavesItsItemsToTheirOwner) {
    std::vector<int> freed;
    // These live on the stack, so a list that deleted them would corrupt the program.
    TTracked first(1, freed), second(2, freed);
    {
        TTvkObjectList<TTracked> view(false);
        EXPECT_FALSE(view.OwnsObjects());
        view.Add(&first);
        view.Add(&second);
        view.DeleteItem(0);
        EXPECT_EQ(view.Count(), 1);
        EXPECT_EQ(view[0], &second);
        view.Clear();
        EXPECT_EQ(view.Count(), 0);
        // Leaves an item in the list so that its destructor, too, is seen to free nothing.
        view.Add(&first);
    }
    EXPECT_TRUE(freed.empty());
    EXPECT_TRUE(TTvkObjectList<TTracked>().OwnsObjects());
}

TEST(TvkObjectList, AnItemIsOutOfTheListBeforeItIsFreed) {
    std::vector<int> freed;
    TTvkObjectList<TTracked> list;
    list.Add(new TTracked(0, freed, &list));
    list.Add(new TTracked(1, freed, &list));
    TTracked::IndexWhenFreed = -2;
    list.DeleteItem(0);
    EXPECT_EQ(TTracked::IndexWhenFreed, -1);
    TTracked::IndexWhenFreed = -2;
    list.Clear();
    EXPECT_EQ(TTracked::IndexWhenFreed, -1);
    EXPECT_EQ(freed, (std::vector<int>{0, 1}));
}

TEST(TvkObjectList, RemoveHandsTheItemBackAndSortIsStable) {
    std::vector<int> freed;
    TTvkObjectList<TTracked> list;
    TTracked* kept = new TTracked(5, freed);
    TTracked* firstThree = new TTracked(3, freed);
    list.Add(firstThree);
    list.Add(kept);
    list.Add(new TTracked(1, freed));
    EXPECT_EQ(list.Remove(kept), 1);
    EXPECT_EQ(list.Remove(kept), -1);
    EXPECT_TRUE(freed.empty());
    // Remove gave up ownership, so the test has to free the item itself.
    delete kept;
    TTracked* secondThree = new TTracked(3, freed);
    list.Add(secondThree);
    // The order before is 3, 1, 3; comparing ids alone leaves the two threes equal, and the
    // pointers below tell them apart.
    list.Sort([](const TTracked* x, const TTracked* y) { return x->Id < y->Id; });
    EXPECT_EQ(list[0]->Id, 1);
    EXPECT_EQ(list[1], firstThree);
    EXPECT_EQ(list[2], secondThree);
}

}  // namespace
