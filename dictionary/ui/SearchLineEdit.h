#pragma once
// The search line: one line of at most 80 characters whose mode is the font
// of its default format (Vorda000 for Greek, Times New Roman for Russian).
// It types in its own keyboard layout whatever the desktop's layout is,
// keeps Ctrl for the window's shortcuts (except Ctrl+A and Ctrl+Z), and
// tells the window after each change so that it looks the line up.

#include <QMimeData>
#include <QTextEdit>
#include <optional>

#include "dictionary/ui/rules/KeyboardLayouts.h"

class TSearchLineEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TSearchLineEdit(QWidget* parent = nullptr);

    // The default font and character set (the mode), and the layout keys are
    // read in (none: as the desktop types them).
    void SetDefaultFont(const QString& face, int charset);
    const QString& DefaultFace() const { return FFace; }
    int DefaultCharset() const { return FCharset; }
    void SetLayout(std::optional<TKeyLayout> layout) { FLayout = layout; }
    std::optional<TKeyLayout> Layout() const { return FLayout; }

    // The text's length in characters.
    int Length() const;

    QSize sizeHint() const override;

signals:
    void LookupRequested(int flags);
    void GotoWordsRequested();
    void ContextMenuRequested(const QPoint& globalPosition);
    // Text offered by paste or drop, to be taken in by the window's rules.
    void MimeOffered(const QMimeData* source);
    void Entered();
    void Left();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Inserts typed text in the line's format; refused past 80 characters.
    void InsertTyped(const QString& text);

    QString FFace;
    int FCharset = 0;
    std::optional<TKeyLayout> FLayout;
};
