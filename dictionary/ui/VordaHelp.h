#pragma once
// The dictionary's help: local HTML pages in the folder Help beside the
// program, one anchor per help context, opened in the desktop's browser or,
// when none opens them, in a help window of the program's own.

#include <QString>
#include <QUrl>
#include <functional>

// The page and anchor of `context` (100, 140, 210, 1010, 1200, 1500; any
// other opens the contents) under `programFolder`.
QUrl HelpUrl(const QString& programFolder, int context);

// Opens the help of `context`; false when neither the desktop nor the help
// window could (the page is missing).
bool OpenHelp(const QString& programFolder, int context);

// Opens `url` (a local page, with its anchor) through `browser`, or in the
// program's help window when `browser` answers false; false when the page
// is missing.
bool OpenHelpUrl(const QUrl& url, const std::function<bool(const QUrl&)>& browser);
