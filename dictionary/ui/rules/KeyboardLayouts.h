#pragma once
// The two keyboard layouts the search line types in, whatever layout the
// desktop has: Greek mode reads the physical keys as the US layout (the
// Vorda000 font shows its letters as Greek), Russian mode as the Russian
// layout. Keys are X11 key codes (evdev codes + 8) of the main block.

enum class TKeyLayout { Us, Russian };

// The character the key `keycode` types in `layout`, with or without Shift;
// 0 for a key outside the main block.
char32_t LayoutCharOfKeycode(TKeyLayout layout, unsigned keycode, bool shift);

// The character at the same key and shift level in `layout` as `typed`,
// which either layout may have produced (when the key code is unknown). A
// sign both layouts have is taken as typed on the US layout, the usual
// desktop one; `typed` itself when no key of the main block types it.
char32_t TranslateToLayout(char32_t typed, TKeyLayout layout);

// Whether `c` is a letter `layout` is asked for and a desktop layout may
// give directly: Greek letters and accents (Greek mode types in the US
// layout) or Cyrillic letters. Such letters are taken as they are typed.
bool IsLetterOfLayoutScript(char32_t c, TKeyLayout layout);
