#pragma once
// The header above the note under an article: the notes file's name (with
// a sign telling whether it is the current notes file; a click edits the
// note) and the buttons to the previous and next note of the article.

#include <QWidget>

class QToolButton;

class TNoteHeader : public QWidget {
    Q_OBJECT
public:
    // The icons of the sections.
    enum TIcon { PreviousExists, NextExists, NoPrevious, NoNext, CurrentFile, OtherFile };

    explicit TNoteHeader(QWidget* parent = nullptr);

    // Shows the notes file `name` (empty: no note) and which neighbours exist.
    void Show(const QString& name, bool currentFile, bool hasPrevious, bool hasNext);

    // The icon each section shows now (-1 for none), for tests and tools.
    int SectionIcon(int section) const { return FIcons[section]; }
    QString FileName() const;

signals:
    void EditClicked();
    void PreviousClicked();
    void NextClicked();

private:
    QToolButton* FSections[3];
    int FIcons[3] = {-1, NoPrevious, NoNext};
};
