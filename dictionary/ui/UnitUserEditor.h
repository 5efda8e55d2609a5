#pragma once
// The note editor: a note of a notes file written as rich text whose look
// stands for the markup (see dictionary/text/NoteText.h), the other notes of
// the file in a list beside it, insert and format commands, and a save that
// checks the whole text before anything is stored.

#include <QDialog>
#include <QTextEdit>
#include <map>
#include <optional>

#include "dictionary/ui/GlyphKeyInput.h"
#include "dictionary/ui/rules/BusyFlag.h"
#include "dictionary/ui/rules/KeyboardLayouts.h"
#include "dictionary/ui/rules/StatusKinds.h"
#include "platform/qt/Beep.h"

class QAction;
class QListWidget;
class QMenu;
class QSplitter;
class QTimer;
class TFormCharTable;
class TPreference;
class TTvkStatusBar;
class TUserArticle;
class TUserDictionary;

// The typing format at the caret.
struct TNoteFormat {
    enum TLanguage { Latin = 0, Russian = 1, Greek = 2, Symbol = 3 };
    enum TStyle { Plain = 0, Bold = 1, Italic = 2 };
    int Language = Russian;
    int Style = Plain;
    QColor Color;
    int Size = 20;  // points
};

// The note's text: Enter adds no line, pasted Unicode Greek becomes a Greek
// run, rich text is taken from the clipboard's RTF.
class TNoteTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TNoteTextEdit(QWidget* parent = nullptr);

    // The layout the keys type in (the typing format's language sets it).
    std::optional<TKeyLayout> Layout;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Inserts typed text at the caret, refused past the note's length.
    void InsertTyped(const QString& text);
    // Inserts Unicode text: Greek as Greek runs, the rest in the format at
    // the caret.
    void InsertUnicodeText(const QString& text);

    TAltCodeEntry FAltCode;
};

class TFormUserEditor : public QDialog {
    Q_OBJECT
public:
    // Edits `note` (which must exist); `charTable` is the program's Greek
    // table. Opens over `placement` (the main window's geometry).
    TFormUserEditor(QWidget* parent, TUserArticle* note, TPreference& preference,
                    TFormCharTable& charTable, QString programFolder);
    ~TFormUserEditor() override;

    TUserArticle* Note() const { return FNote; }
    QTextEdit& RichEdit() const { return *FEdit; }
    QListWidget& List() const { return *FList; }
    TTvkStatusBar& StatusLine() const { return *FStatus; }
    bool Modified() const { return FEdit->document()->isModified(); }
    const TNoteFormat& TypingFormat() const { return FTypingFormat; }
    TBeeper& Beeper() { return FBeeper; }

    // Saves (checks and converts); with `close` the editor closes after a
    // successful save. False when the text was refused.
    bool Save(bool close);
    // Asks for a save after the current event (`close`: and close after it).
    void PostSave(bool close);
    // Why the notes file could not be written when the editor closed, or "".
    const QString& SaveFailure() const { return FSaveFailure; }

    // The module-wide width of the note list, in percent of the window.
    static int ListPercent;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void CreateActions();
    void CreateMenus();
    QAction* Action(const char* name) const;
    void UpdateActions();
    void UpdateFormatIndicator();

    void ShowNote();
    void FillList(int around);
    void ListItemChosen(int row);
    void DeleteNote();
    void FinishFile();

    void ApplyFormat(int language, int style, bool authorSize, const QColor& color);
    void ApplyTypingFormat();
    void InsertText(const QString& text);
    void InsertSign(int which);
    void InsertHebrew();
    void InsertGreek();
    void InsertSpecial(unsigned char code);

    void ShowStatus(TStatusKind kind, const QString& text, int help = 0);

    TUserArticle* FNote;
    TUserDictionary* FFile;
    TPreference& FPreference;
    TFormCharTable& FCharTable;
    QString FProgramFolder;
    TBusyFlag FBusy;
    bool FClosing = false;
    QString FSaveFailure;
    TNoteFormat FTypingFormat;
    TNoteFormat FSavedFormat;
    TErrorBeepRule FBeepRule;
    TBeeper FBeeper;
    TStatusMessage FLastStatus;
    // Where the pointer was when the editor opened: a button that opened
    // under a pointer that has not moved since is not pointed at.
    std::optional<QPoint> FPointerAtOpen;

    std::map<QString, QAction*> FActions;
    QSplitter* FSplitter;
    QListWidget* FList;
    TNoteTextEdit* FEdit;
    TTvkStatusBar* FStatus;
    QTimer* FFormatTimer;
    std::vector<TUserArticle*> FListNotes;
};
