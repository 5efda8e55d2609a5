#pragma once
// The preferences dialog: five tabs over its own copy of the preferences.
// Every control writes into the copy at once; OK hands the copy to the
// caller, Cancel drops it. The tab the user last looked at is remembered for
// the rest of the run.

#include <QDialog>

#include "dictionary/engine/UnitPreference.h"

class QTabWidget;

class TFormPreference : public QDialog {
    Q_OBJECT
public:
    // Opens at tab `startPage`, or with -1 at the tab last looked at.
    TFormPreference(QWidget* parent, const TPreference& preference, int startPage,
                    QString programFolder, QString userFolder);

    // The edited copy.
    const TPreference& Edited() const { return FCopy; }

private:
    QWidget* CommonTab();
    QWidget* ListTab();
    QWidget* TextTab();
    QWidget* BookmarksTab();
    QWidget* NotesTab();
    void ChooseNoteFile();

    TPreference FCopy;
    QString FProgramFolder;
    QString FUserFolder;
    QTabWidget* FPages;
};
