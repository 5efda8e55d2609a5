#pragma once
// The search line: one line of at most 80 characters whose mode is the font
// of its default format (Vorda000 for Greek, Times New Roman for Russian).
// It types in its own keyboard layout whatever the desktop's layout is,
// keeps Ctrl for the window's shortcuts (except Ctrl+A and Ctrl+Z), and
// tells the window after each change so that it looks the line up. A pasted
// word is shown in its own font; once the line is emptied or typed over,
// typing goes on in the mode the reader chose.

#include <QMimeData>
#include <QTextEdit>
#include <optional>

#include "dictionary/ui/BetaCodeKeys.h"
#include "dictionary/ui/GlyphKeyInput.h"
#include "dictionary/ui/rules/KeyboardLayouts.h"

class TSearchLineEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TSearchLineEdit(QWidget* parent = nullptr);

    // The mode the reader types in: the default font, its character set and
    // the layout keys are read in (none: as the desktop types them).
    void SetTypingMode(const QString& face, int charset, std::optional<TKeyLayout> layout);
    // Shows a pasted word's font (the keys read as the desktop types them)
    // until the line is emptied or typed over, when the typing mode returns.
    void SetPastedFont(const QString& face, int charset);
    // The font the line's text is read by, and the layout of its keys.
    const QString& DefaultFace() const { return FFace; }
    int DefaultCharset() const { return FCharset; }
    std::optional<TKeyLayout> Layout() const { return FLayout; }

    // Whether Greek is typed in Beta Code rather than the transcription.
    void SetBetaCodeInput(bool on) { FBetaCodeInput = on; }

    // The text's length in characters.
    int Length() const;

    QSize sizeHint() const override;

signals:
    void LookupRequested(int flags);
    // A key the line would not type, and why.
    void TypingRefused(const QString& why);
    void GotoWordsRequested();
    void ContextMenuRequested(const QPoint& globalPosition);
    // Text offered by paste or drop, to be taken in by the window's rules.
    void MimeOffered(const QMimeData* source);
    void Entered();
    void Left();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Inserts typed text in the line's format; refused past 80 characters.
    void InsertTyped(const QString& text);
    void SetDefaultFont(const QString& face, int charset);
    // Empties the line when the whole of it is selected, before a key types
    // over it.
    void ClearIfAllSelected();
    // Back to the typing mode when nothing of a pasted word is left.
    void RestoreTypingModeIfEmpty();

    TAltCodeEntry FAltCode;
    TBetaCodeKeys FBetaCodeKeys;
    bool FBetaCodeInput = false;
    QString FFace;
    int FCharset = 0;
    std::optional<TKeyLayout> FLayout;
    QString FTypingFace;
    int FTypingCharset = 0;
    std::optional<TKeyLayout> FTypingLayout;
};
