/*
 * Keeps the main block as four rows of characters, one string for each layout and shift level. A
 * key code is turned into a position in its row, and a typed character is searched for and
 * replaced by the one at the same position in the wanted layout. Both ways rely on the strings of
 * a row running key by key in step.
 */
#include "dictionary/ui/rules/KeyboardLayouts.h"

#include <string_view>

namespace {

// One row of keys: its first key code and the characters of each layout,
// plain and shifted, key by key.
struct TKeyRow {
    // The key at position i has the code FirstKeycode + i, and i indexes all four strings; they
    // must be equally long, or a position found in one could lie outside another.
    unsigned FirstKeycode;
    std::u32string_view Us, UsShift, Russian, RussianShift;
};

constexpr TKeyRow kRows[] = {
    {10, U"1234567890-=", U"!@#$%^&*()_+", U"1234567890-=", U"!\"№;%:?*()_+"},
    {24, U"qwertyuiop[]", U"QWERTYUIOP{}", U"йцукенгшщзхъ", U"ЙЦУКЕНГШЩЗХЪ"},
    {38, U"asdfghjkl;'`", U"ASDFGHJKL:\"~", U"фывапролджэё", U"ФЫВАПРОЛДЖЭЁ"},
    {51, U"\\zxcvbnm,./", U"|ZXCVBNM<>?", U"\\ячсмитьбю.", U"/ЯЧСМИТЬБЮ,"},
};

std::u32string_view RowOf(const TKeyRow& row, TKeyLayout layout, bool shift) {
    if (layout == TKeyLayout::Us) return shift ? row.UsShift : row.Us;
    return shift ? row.RussianShift : row.Russian;
}

}  // namespace

char32_t LayoutCharOfKeycode(TKeyLayout layout, unsigned keycode, bool shift) {
    // The space bar lies outside the rows and types the same in both layouts.
    if (keycode == 65) return U' ';
    for (const auto& row : kRows) {
        const auto chars = RowOf(row, layout, shift);
        // Key 49 falls in the row from 38 to 49, at position 11: "`" plain on the US layout, "ё"
        // on the Russian.
        if (keycode >= row.FirstKeycode && keycode < row.FirstKeycode + chars.size())
            return chars[keycode - row.FirstKeycode];
    }
    return 0;
}

char32_t TranslateToLayout(char32_t typed, TKeyLayout layout) {
    // The US layout is searched to its end first, so "." is found at its US key, position 9 of the
    // last row, and becomes "ю", although the Russian layout has "." at position 10.
    for (const TKeyLayout from : {TKeyLayout::Us, TKeyLayout::Russian})
        for (const auto& row : kRows)
            for (const bool shift : {false, true}) {
                const auto pos = RowOf(row, from, shift).find(typed);
                if (pos != std::u32string_view::npos) return RowOf(row, layout, shift)[pos];
            }
    return typed;
}

bool IsLetterOfLayoutScript(char32_t c, TKeyLayout layout) {
    if (layout == TKeyLayout::Russian) return c >= 0x400 && c <= 0x52F;
    return (c >= 0x370 && c <= 0x3FF) || (c >= 0x1F00 && c <= 0x1FFF) || (c >= 0x300 && c <= 0x36F);
}
