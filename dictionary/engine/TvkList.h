#pragma once
// A list of object pointers that may own its items: an owning list frees
// them when they are deleted from it or when it is cleared or destroyed.

#include <algorithm>
#include <cstddef>
#include <vector>

template <typename T>
class TTvkObjectList {
public:
    explicit TTvkObjectList(bool ownsObjects = true) : OwnsObjects(ownsObjects) {}
    ~TTvkObjectList() { Clear(); }
    TTvkObjectList(const TTvkObjectList&) = delete;
    TTvkObjectList& operator=(const TTvkObjectList&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    T* operator[](int index) const { return FItems[static_cast<std::size_t>(index)]; }
    T* Get(int index) const { return (*this)[index]; }

    // Appends `item` and answers its index.
    int Add(T* item) {
        FItems.push_back(item);
        return Count() - 1;
    }
    void Insert(int index, T* item) { FItems.insert(FItems.begin() + index, item); }

    // Index of `item`, or -1.
    int IndexOf(const T* item) const {
        const auto it = std::find(FItems.begin(), FItems.end(), item);
        return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
    }

    // Takes `item` out of the list without freeing it; answers its old index.
    int Remove(const T* item) {
        const int index = IndexOf(item);
        if (index >= 0) FItems.erase(FItems.begin() + index);
        return index;
    }

    // Takes the item at `index` out and frees it when the list owns it; an
    // index outside the list is ignored. The item is out of the list before
    // it is freed, so its destructor may look for itself in the list.
    void DeleteItem(int index) {
        if (index < 0 || index >= Count()) return;
        T* item = FItems[static_cast<std::size_t>(index)];
        FItems.erase(FItems.begin() + index);
        if (OwnsObjects) delete item;
    }

    // Empties the list, freeing owned items from the last to the first.
    void Clear() {
        if (OwnsObjects) {
            while (!FItems.empty()) DeleteItem(Count() - 1);
        }
        FItems.clear();
    }

    // Sorts with `less(a, b)`; equal items keep their order.
    template <typename Less>
    void Sort(Less less) {
        std::stable_sort(FItems.begin(), FItems.end(), less);
    }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    bool OwnsObjects;

private:
    std::vector<T*> FItems;
};
