/*
 * Checks the glyph grid cell by cell and as a whole, then the key panel's wording and the bounds
 * of the Hebrew letters. The codes are written out here, so moving a glyph in a table means
 * changing the expected cells too.
 */
#include "dictionary/ui/rules/GlyphTables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(GlyphTables, CellsHoldTheirGlyphs) {
    struct Case {
        TGlyphTable Table;
        int Column, Row;
        unsigned char Code;
    };
    // Columns run from 0 to 24 and rows from 0 to 8. Column 25, row 9 and column -1 lie just
    // outside and must answer 0, as the empty cells inside the grid do.
    const Case cases[] = {
        {TGlyphTable::Greek, 0, 0, 'a'},   {TGlyphTable::Greek, 0, 2, 0x3D},
        {TGlyphTable::Greek, 2, 2, 0xC0},  {TGlyphTable::Greek, 24, 2, 0x60},
        {TGlyphTable::Greek, 17, 1, 0},    {TGlyphTable::Greek, 22, 8, 0x40},
        {TGlyphTable::Special, 0, 0, 'a'}, {TGlyphTable::Special, 10, 1, 'X'},
        {TGlyphTable::Special, 24, 8, 0},  {TGlyphTable::Greek, 25, 0, 0},
        {TGlyphTable::Greek, 0, 9, 0},     {TGlyphTable::Special, -1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlyphAt(c.Table, c.Column, c.Row), c.Code) << c.Column << "," << c.Row;
}

TEST(GlyphTables, NoGlyphStandsTwiceInATable) {
    for (const TGlyphTable table : {TGlyphTable::Greek, TGlyphTable::Special}) {
        std::set<unsigned char> seen;
        int cells = 0;
        for (int row = 0; row < kGlyphRows; ++row)
            for (int column = 0; column < kGlyphColumns; ++column)
                if (const unsigned char code = GlyphAt(table, column, row)) {
                    // The set refuses a code it already holds, and the message then gives that
                    // code as a number.
                    EXPECT_TRUE(seen.insert(code).second) << int(code);
                    ++cells;
                }
        // Without this a table of empty cells would pass, since those are skipped above.
        EXPECT_GT(cells, 100);
    }
}

TEST(GlyphTables, TheKeyPanelNamesTheKeyOrTheAltCode) {
    EXPECT_EQ(KeyPanelText(0x3D), "Клавиша ‹=›");
    EXPECT_EQ(KeyPanelText(0xC0), "Клавиша ‹Alt + 0192›");
    // A vowel with a breathing: its keys in the transcription first.
    EXPECT_EQ(KeyPanelText(0xC2), "Клавиши ‹=› ‹)› или ‹Alt + 0194›");
    EXPECT_EQ(KeyPanelText(0xEC), "Клавиши ‹^› ‹(› или ‹Alt + 0236›");
    // The same code as two lines above, but in the other table it is no Greek vowel, so only the
    // Alt code is named.
    EXPECT_EQ(KeyPanelText(0xC2, TGlyphTable::Special), "Клавиша ‹Alt + 0194›");  // Hebrew
    EXPECT_EQ(KeyPanelText('&'), "Клавиша ‹&›");
    // The space lies just below '!', so it gets its code, 32 padded to four digits, instead of the
    // character.
    EXPECT_EQ(KeyPanelText(' '), "Клавиша ‹Alt + 0032›");
    EXPECT_EQ(KeyPanelText(0), "");
    EXPECT_TRUE(IsHebrewGlyph('a'));
    EXPECT_TRUE(IsHebrewGlyph(0xE5));
    EXPECT_FALSE(IsHebrewGlyph('A'));
    EXPECT_FALSE(IsHebrewGlyph(0xE6));
}

}  // namespace
