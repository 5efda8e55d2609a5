/*
 * Works out which headwords the word list holds, where it scrolls and when it is refilled, as
 * plain arithmetic on article numbers and rows.
 */
#include "dictionary/ui/rules/WordListBlock.h"

#include <algorithm>

TWordBlock WordBlockAround(int centre, int blockSize, int articleCount) {
    TWordBlock block;
    if (articleCount <= 0) return block;
    centre = std::clamp(centre, 0, articleCount - 1);
    block.First = std::max(0, centre - blockSize / 2);
    block.Last = block.First + blockSize;
    if (block.Last >= articleCount) {
        block.Last = articleCount - 1;
        block.First = std::max(0, block.Last - blockSize);
    }
    // Taken after any move back, so the row fits the final First.
    block.Selected = centre - block.First;
    return block;
}

int WordBlockTopRow(int selectedRow, int visibleRows) {
    return std::max(0, selectedRow - visibleRows / 2);
}

int WordBlockSlideTarget(const TWordBlock& block, int row, int articleCount) {
    const int article = block.First + row;
    // The last row is found by its article, because a small dictionary gives fewer than blockSize
    // + 1 rows.
    if (row != 0 && article != block.Last) return -1;
    if (article <= 0 || article >= articleCount - 1) return -1;
    return article;
}
