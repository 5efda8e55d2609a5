#pragma once
// Small pictures for the windows' buttons, menus and tabs: the desktop
// theme's icons by their freedesktop names, so that the programs look at home
// under any theme, with pictures of our own where the theme has none.

#include <QIcon>
#include <QStyle>

// A letter or sign drawn as an icon, for commands without a picture of
// their own in the desktop's theme.
QIcon SignIcon(const QString& sign, const QColor& colour = QColor(0, 0, 128));

// The theme's icon `name`, or the style's `fallback`.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback);
// The theme's icon `name`, or `fallback`.
QIcon ThemeIcon(const char* name, const QIcon& fallback);
