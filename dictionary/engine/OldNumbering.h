#pragma once
// Article numbers stored by format version 0 (notes and bookmarks files
// written before eleven articles were inserted into the dictionary).

#include <iterator>
#include <limits>

// The number of article `n` of the old numbering in today's numbering.
inline int RenumberOldArticle(int n) {
    // Old numbers before which new articles were inserted, ascending.
    static constexpr int kOldNumbering[] = {23761, 23848, 23926, 24173, 24173, 24176,
                                            25139, 25139, 25229, 42282, 45516};
    for (int p = static_cast<int>(std::size(kOldNumbering)); p >= 1; --p) {
        // A number this large names no article anyway: kept as it is.
        if (n > std::numeric_limits<int>::max() - p) return n;
        if (kOldNumbering[p - 1] <= n) return n + p;
    }
    return n;
}
