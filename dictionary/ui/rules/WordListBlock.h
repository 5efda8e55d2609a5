#pragma once
// The word list shows a short block of consecutive headwords around one
// article and slides along the dictionary when its first or last entry is
// selected. These are the block's numbers; the window only draws them.

// Which articles a block around article `centre` holds, and where it scrolls.
struct TWordBlock {
    int First = 0;      // first article of the block
    int Last = -1;      // last article of the block (First + size - 1)
    int Selected = -1;  // the centre's row in the block
};

// The block of `blockSize` + 1 articles around `centre` in a dictionary of
// `articleCount` articles: centre - blockSize / 2 (not below 0), moved back
// so that it ends at the last article. Fewer articles than that give all of
// them. The centre is limited to the dictionary.
TWordBlock WordBlockAround(int centre, int blockSize, int articleCount);

// The list's top row so that the selected row stands in the middle of the
// `visibleRows` rows that fit; never below 0.
int WordBlockTopRow(int selectedRow, int visibleRows);

// Whether selecting `row` of `block` should refill the list around that
// row's article: its first or last row, unless that is the dictionary's
// first or last article. Answers the article to refill around, or -1.
int WordBlockSlideTarget(const TWordBlock& block, int row, int articleCount);
