#pragma once
// The glyph tables: the Greek table (every glyph of Vorda000; its word goes
// to the search line, a note, or the word processor) and the special-sign
// table (Vorda001, for notes). A click on a glyph inserts it into the edit
// above the grid and the key panel says which key types it directly.

#include <QDialog>
#include <QTextEdit>

#include "dictionary/ui/GlyphKeyInput.h"
#include "dictionary/ui/rules/GlyphTables.h"

class QLabel;
class QSpinBox;
class QToolButton;
class TGlyphGrid;
class TPreference;
class IWordProcessor;

// The one-line edit of a table: Ctrl keys other than A and Z do nothing (no
// foreign font can be pasted in), Enter accepts, Ctrl+Enter sends to the
// word processor.
class TTableEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TTableEdit(QWidget* parent = nullptr);

signals:
    void Accepted();
    void SendRequested();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData*) const override { return false; }

private:
    TAltCodeEntry FAltCode;
};

class TGlyphTableForm : public QDialog {
    Q_OBJECT
public:
    TGlyphTableForm(QWidget* parent, TGlyphTable table, QString programFolder);

    QTextEdit& RichEdit() const { return *FEdit; }
    TGlyphGrid& Grid() const { return *FGrid; }
    QString KeyPanel() const;
    // Empties the edit and gives it the table's font.
    void ClearEdit();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The row under the edit where subclasses add their controls.
    class QHBoxLayout* KeysRow() const {
        return FKeysRow;
    }
    class QHBoxLayout* EditRow() const {
        return FEditRow;
    }
    virtual void Send() {}

private:
    void CellClicked(unsigned char code);

    TGlyphTable FTable;
    QString FProgramFolder;
    TTableEdit* FEdit;
    TGlyphGrid* FGrid;
    QLabel* FKeys;
    class QHBoxLayout* FKeysRow;
    class QHBoxLayout* FEditRow;
};

// The Greek table: one for the whole program.
class TFormCharTable : public TGlyphTableForm {
    Q_OBJECT
public:
    TFormCharTable(QWidget* parent, TPreference& preference, IWordProcessor*& wordProcessor,
                   QString programFolder);

    // Set by the caller: only the main window may send to the word processor.
    bool DictionaryMode = false;

protected:
    void showEvent(QShowEvent* event) override;
    void Send() override;

private:
    TPreference& FPreference;
    IWordProcessor*& FWordProcessor;
    QToolButton* FWord;
    QSpinBox* FFontSize;
};

// The special-sign table: Hebrew letters go in right to left.
class TFormSpecialCharTable : public TGlyphTableForm {
    Q_OBJECT
public:
    TFormSpecialCharTable(QWidget* parent, QString programFolder);
};
