#pragma once
// What a key press types in an in-app keyboard layout: the character of the
// physical key (its X key code) in that layout, or, when the key code is
// unknown, the typed characters moved to the same keys of the layout. A
// letter the desktop's own layout already gives in the script the layout
// asks for (Greek from a Greek layout, dead keys included; Cyrillic from a
// Russian one) is taken as it is.

#include <QKeyEvent>
#include <QString>
#include <optional>

#include "dictionary/ui/rules/KeyboardLayouts.h"

// The text `event` types in `layout` (as typed without one).
QString TypedInLayout(const QKeyEvent& event, std::optional<TKeyLayout> layout);

// The text an input method committed (a dead key and its letter, say), in
// `layout`: its own letters as they are, the others moved to their keys.
QString CommittedInLayout(const QString& text, std::optional<TKeyLayout> layout);

// The Latin key a Ctrl or Alt shortcut pressed on a layout without Latin
// letters stands for (the key at the same place of the US layout), or 0
// when the key is Latin already or has no place in the main block.
int LatinShortcutKey(const QKeyEvent& event);
