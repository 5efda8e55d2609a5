#pragma once
// Importing a dictionary of another program from the window: the reading
// shows its progress in a dialog whose Cancel stops it, and the dictionary
// is written into its folder only when the whole of it was read.

#include <QString>

class QWidget;

// What became of an import.
struct TImportOutcome {
    bool Done = false;       // the dictionary is in `folder`
    bool Cancelled = false;  // the reader stopped it
    QString Error;           // why it failed (names the file)
    QString Summary;         // for the status line: articles, replaced characters
};

// Imports `file` into the new folder `folder`, with a progress dialog over
// `parent`.
TImportOutcome ImportDictionaryWithProgress(QWidget* parent, const QString& file,
                                            const QString& folder);
