#pragma once
// The dictionary's help: local HTML pages in the folder Help beside the
// program, one anchor per help context, opened in the desktop's browser.

#include <QString>
#include <QUrl>

// The page and anchor of `context` (100, 140, 210, 1010, 1200, 1500; any
// other opens the contents) under `programFolder`.
QUrl HelpUrl(const QString& programFolder, int context);

// Opens the help of `context`; false when the desktop could not.
bool OpenHelp(const QString& programFolder, int context);
