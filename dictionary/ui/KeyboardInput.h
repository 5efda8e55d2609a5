#pragma once
// What a key press types in an in-app keyboard layout: the character of the
// physical key (its X key code) in that layout, or, when the key code is
// unknown, the typed characters moved to the same keys of the layout.

#include <QKeyEvent>
#include <QString>
#include <optional>

#include "dictionary/ui/rules/KeyboardLayouts.h"

// The text `event` types in `layout` (as typed without one).
QString TypedInLayout(const QKeyEvent& event, std::optional<TKeyLayout> layout);
