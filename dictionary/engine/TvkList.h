#pragma once
// A list of object pointers that, when it owns its items (the usual case,
// fixed when it is made), frees them when they are deleted from it or when
// it is cleared or destroyed. Remove hands an item back to the caller
// without freeing it.

#include <algorithm>
#include <cstddef>
#include <vector>

template <typename T>
class TTvkObjectList {
public:
    // A list that owns its items unless `ownsObjects` is false.
    explicit TTvkObjectList(bool ownsObjects = true) : FOwnsObjects(ownsObjects) {}
    ~TTvkObjectList() { Clear(); }
    TTvkObjectList(const TTvkObjectList&) = delete;
    TTvkObjectList& operator=(const TTvkObjectList&) = delete;

    bool OwnsObjects() const { return FOwnsObjects; }
    int Count() const { return static_cast<int>(FItems.size()); }
    T* operator[](int index) const { return FItems[static_cast<std::size_t>(index)]; }
    T* Get(int index) const { return (*this)[index]; }

    // Appends `item` (which an owning list now owns) and answers its index.
    int Add(T* item) {
        FItems.push_back(item);
        return Count() - 1;
    }
    // Puts `item` (which an owning list now owns) at `index`.
    void Insert(int index, T* item) { FItems.insert(FItems.begin() + index, item); }

    // Index of `item`, or -1.
    int IndexOf(const T* item) const {
        const auto it = std::find(FItems.begin(), FItems.end(), item);
        return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
    }

    // Takes `item` out of the list without freeing it (the caller owns it
    // again); answers its old index.
    int Remove(const T* item) {
        const int index = IndexOf(item);
        if (index >= 0) FItems.erase(FItems.begin() + index);
        return index;
    }

    // Takes the item at `index` out and, when the list owns it, frees it;
    // an index outside the list is ignored. The item is out of the list
    // before it is freed, so its destructor may look for itself in the list.
    void DeleteItem(int index) {
        if (index < 0 || index >= Count()) return;
        T* item = FItems[static_cast<std::size_t>(index)];
        FItems.erase(FItems.begin() + index);
        if (FOwnsObjects) delete item;
    }

    // Empties the list, freeing (when owning) from the last to the first.
    void Clear() {
        while (!FItems.empty()) DeleteItem(Count() - 1);
    }

    // Sorts with `less(a, b)`; equal items keep their order.
    template <typename Less>
    void Sort(Less less) {
        std::stable_sort(FItems.begin(), FItems.end(), less);
    }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    const bool FOwnsObjects;
    std::vector<T*> FItems;
};
