/*
 * Checks the key rows in both directions: from key codes to characters, and from a character of
 * either layout to the one at the same key in the other.
 */
#include "dictionary/ui/rules/KeyboardLayouts.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyboardLayouts, KeyCodesTypeTheirLayoutsCharacters) {
    struct Case {
        unsigned Keycode;
        bool Shift;
        char32_t Us, Russian;
    };
    // The codes include both ends of a row (24 and 35) and the last keys of the lower two (49 and
    // 61), where a missing or extra character in a string would show.
    const Case cases[] = {
        {24, false, U'q', U'й'}, {24, true, U'Q', U'Й'},   {35, false, U']', U'ъ'},
        {38, false, U'a', U'ф'}, {48, false, U'\'', U'э'}, {49, true, U'~', U'Ё'},
        {61, false, U'/', U'.'}, {61, true, U'?', U','},   {12, true, U'#', U'№'},
        {65, false, U' ', U' '}, {9, false, 0, 0},  // Escape types nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayoutCharOfKeycode(TKeyLayout::Us, c.Keycode, c.Shift), c.Us) << c.Keycode;
        EXPECT_EQ(LayoutCharOfKeycode(TKeyLayout::Russian, c.Keycode, c.Shift), c.Russian)
            << c.Keycode;
    }
}

TEST(KeyboardLayouts, ACharacterOfEitherLayoutIsReadAtItsKey) {
    EXPECT_EQ(TranslateToLayout(U'g', TKeyLayout::Russian), U'п');
    EXPECT_EQ(TranslateToLayout(U'G', TKeyLayout::Russian), U'П');
    EXPECT_EQ(TranslateToLayout(U'п', TKeyLayout::Us), U'g');
    // A character already in the wanted layout comes back unchanged, so translating twice does no
    // harm.
    EXPECT_EQ(TranslateToLayout(U'п', TKeyLayout::Russian), U'п');
    EXPECT_EQ(TranslateToLayout(U'~', TKeyLayout::Us), U'~');
    // The shift level is kept: "ё" is typed without Shift and gives "`", not "~".
    EXPECT_EQ(TranslateToLayout(U'ё', TKeyLayout::Us), U'`');
    EXPECT_EQ(TranslateToLayout(U';', TKeyLayout::Russian), U'ж');  // a shared sign: its US key
    // The US key of "." types "ю" on the Russian layout, though that layout has a "." of its own.
    EXPECT_EQ(TranslateToLayout(U'.', TKeyLayout::Russian), U'ю');
    EXPECT_EQ(TranslateToLayout(U'λ', TKeyLayout::Us), U'λ');  // no key types it
}

}  // namespace
