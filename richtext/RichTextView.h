#pragma once
// The rich-text view: what the program reads and selects character by
// character (copying an article, reading the search line, the note editor).
// The in-memory document implements it here; the Qt bridge implements it over
// a text edit.

#include "richtext/RichDocument.h"

// One character with its format. Code is the byte in the character set's
// code page (a glyph code for Vorda000 and Vorda001).
struct TRichChar {
    unsigned char Code = 0;
    TRichFormat Format;
};

class IRichTextView {
public:
    virtual ~IRichTextView() = default;
    // Number of characters; paragraphs are separated by one '\r' each.
    virtual int Length() const = 0;
    // The character at `position`; false outside the text.
    virtual bool CharAt(int position, TRichChar& out) const = 0;
    virtual void Select(int start, int length) = 0;
    virtual int SelStart() const = 0;
    virtual int SelLength() const = 0;
};

// The view over an in-memory document.
class TRichDocumentView : public IRichTextView {
public:
    explicit TRichDocumentView(const TRichDocument& document);

    int Length() const override { return static_cast<int>(FChars.size()); }
    bool CharAt(int position, TRichChar& out) const override;
    void Select(int start, int length) override;
    int SelStart() const override { return FSelStart; }
    int SelLength() const override { return FSelLength; }

private:
    std::vector<TRichChar> FChars;
    int FSelStart = 0;
    int FSelLength = 0;
};
