#pragma once
// The bridge between the rich-text model and Qt's text documents, and the
// rich-text view over a QTextEdit or over a document alone. Text in
// Vorda000 and Vorda001 is kept as the code points U+0000-U+00FF of its
// glyph codes; other text as real Unicode. The character set of a run
// rides in a user property of its QTextCharFormat.

#include <QTextCursor>
#include <QTextFormat>

#include "richtext/RichTextView.h"

class QTextDocument;
class QTextEdit;

// The char-format property that holds a run's character set.
inline constexpr int kCharsetProperty = QTextFormat::UserProperty + 1;
// The face a run was read with when it is shown in another: a font named
// for its Cyrillic character set ("Times New Roman Cyr") is shown in the
// face itself, and written back under its own name.
inline constexpr int kFaceProperty = QTextFormat::UserProperty + 2;

// Replaces the contents of `target` with `document`.
void FillTextDocument(QTextDocument& target, const TRichDocument& document);
// The same contents and formats as FillTextDocument, for a document the
// reader cannot edit: replaced in one edit that leaves nothing to undo, so
// that Qt lays the text out once instead of after every run, and the view's
// scroll bars stay where both texts need them.
void ReplaceTextDocument(QTextDocument& target, const TRichDocument& document);
// Inserts `document` at `cursor` in the same formats, each paragraph after
// the first as a new block; the cursor ends after it.
void InsertRichDocument(QTextCursor& cursor, const TRichDocument& document);
// The model of a Qt document. Text without a character set of its own takes
// the set of its script (204 for Cyrillic, 161 for Greek, else 0).
TRichDocument DocumentOfTextDocument(const QTextDocument& source);

// The rich-text view over a text edit: reads and selects its characters.
class TTextEditView : public IRichTextView {
public:
    explicit TTextEditView(QTextEdit& edit) : FEdit(edit) {}

    int Length() const override;
    bool CharAt(int position, TRichChar& out) const override;
    void Select(int start, int length) override;
    int SelStart() const override;
    int SelLength() const override;

private:
    QTextEdit& FEdit;
};

// The rich-text view over a document alone: reads its characters as
// TTextEditView does, and selects with a cursor of its own, so that the
// caret of the edit that shows the document stays where it is.
class TTextDocumentView : public IRichTextView {
public:
    explicit TTextDocumentView(QTextDocument& document);

    int Length() const override;
    bool CharAt(int position, TRichChar& out) const override;
    void Select(int start, int length) override;
    int SelStart() const override { return FSelection.selectionStart(); }
    int SelLength() const override {
        return FSelection.selectionEnd() - FSelection.selectionStart();
    }

private:
    QTextDocument& FDocument;
    QTextCursor FSelection;
};
