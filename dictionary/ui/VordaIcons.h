#pragma once
// Small pictures for the dictionary window's buttons and tabs.

#include <QIcon>
#include <QStyle>

// A letter or sign drawn as an icon, for commands without a picture of
// their own in the desktop's theme.
QIcon SignIcon(const QString& sign, const QColor& colour = QColor(0, 0, 128));

// The theme's icon `name`, or the style's `fallback`.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback);
