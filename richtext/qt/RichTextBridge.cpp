#include "richtext/qt/RichTextBridge.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/CodePage.h"

namespace {

bool IsGlyphFace(const QString& face) {
    return face == QLatin1String("Vorda000") || face == QLatin1String("Vorda001");
}

QColor ColorOf(std::uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

std::uint32_t BgrOf(const QColor& color) {
    return static_cast<std::uint32_t>(color.red()) |
           static_cast<std::uint32_t>(color.green()) << 8 |
           static_cast<std::uint32_t>(color.blue()) << 16;
}

QTextCharFormat FormatOf(const TRichFormat& format) {
    QTextCharFormat f;
    const QString face = QString::fromStdString(format.Face);
    if (face.endsWith(QLatin1String(" Cyr"))) {
        f.setFontFamilies({face.chopped(4)});
        f.setProperty(kFaceProperty, face);
    } else {
        f.setFontFamilies({face});
    }
    f.setFontWeight(format.Bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(format.Italic);
    // Black is the text's own colour (RTF's auto colour): it follows the
    // palette, so that a dark desktop theme shows it light.
    if (format.Color != 0) f.setForeground(ColorOf(format.Color));
    f.setFontPointSize(format.HalfPoints / 2.0);
    f.setProperty(kCharsetProperty, format.Charset);
    return f;
}

// A run's bytes as the characters Qt holds.
// A line feed or carriage return inside a run (an RTF's \'0a) would start
// a block of its own in Qt, and the document would have a paragraph the
// model has not; it is kept inside its paragraph as a line separator, which
// reads back as a line feed.
QString InParagraph(QString text) {
    return text.replace(QChar('\n'), QChar::LineSeparator)
        .replace(QChar('\r'), QChar::LineSeparator);
}

QString TextOf(const TRichRun& run) {
    const QString face = QString::fromStdString(run.Format.Face);
    const auto size = static_cast<qsizetype>(run.Text.size());
    if (IsGlyphFace(face)) return InParagraph(QString::fromLatin1(run.Text.data(), size));
    // The whole run, zero bytes included.
    const std::string utf8 = run.Format.Charset == 204 ? Windows1251ToUtf8(run.Text)
                             : run.Format.Charset == 161
                                 ? Windows1253ToUtf8(run.Text)
                                 : QString::fromLatin1(run.Text.data(), size).toStdString();
    // The ellipsis of the Windows character set is a character of its own.
    return InParagraph(QString::fromStdString(utf8).replace(QChar(0x85), QChar(0x2026)));
}

TRichFormat ModelFormatOf(const QTextCharFormat& f, QChar sample) {
    TRichFormat format;
    const QStringList families = f.fontFamilies().toStringList();
    format.Face = families.isEmpty() ? std::string() : families.first().toStdString();
    // The face's own name, while the run is still shown in the face it
    // stands for (a later change of font drops it).
    const QString readAs = f.stringProperty(kFaceProperty);
    if (!readAs.isEmpty() && !families.isEmpty() && readAs.chopped(4) == families.first())
        format.Face = readAs.toStdString();
    format.Bold = f.fontWeight() >= QFont::Bold;
    format.Italic = f.fontItalic();
    format.Color = f.foreground().style() == Qt::NoBrush ? 0 : BgrOf(f.foreground().color());
    format.HalfPoints = f.fontPointSize() > 0 ? static_cast<int>(f.fontPointSize() * 2 + 0.5) : 24;
    if (f.hasProperty(kCharsetProperty)) {
        format.Charset = f.intProperty(kCharsetProperty);
    } else if (!IsGlyphFace(QString::fromStdString(format.Face))) {
        const ushort u = sample.unicode();
        format.Charset = (u >= 0x400 && u < 0x500) ? 204 : (u >= 0x370 && u < 0x400) ? 161 : 0;
    }
    return format;
}

// The byte of a character in the model's code page for `format`.
unsigned char ByteOf(QChar c, const TRichFormat& format) {
    const char32_t u = c.unicode();
    if (c == QChar::LineSeparator) return '\n';
    if (IsGlyphFace(QString::fromStdString(format.Face)))
        return u < 0x100 ? static_cast<unsigned char>(u) : '?';
    if (format.Charset == 204)
        return static_cast<unsigned char>(UnicodeToCodePage(TCodePage::Windows1251, u));
    if (format.Charset == 161)
        return static_cast<unsigned char>(UnicodeToCodePage(TCodePage::Windows1253, u));
    if (u == 0x2026) return 0x85;  // the ellipsis of the Windows character set
    return u < 0x100 ? static_cast<unsigned char>(u) : '?';
}

}  // namespace

void FillTextDocument(QTextDocument& target, const TRichDocument& document) {
    target.clear();
    QTextCursor cursor(&target);
    InsertRichDocument(cursor, document);
}

void ReplaceTextDocument(QTextDocument& target, const TRichDocument& document) {
    // Every text shown would stay on the undo stack.
    const bool undo = target.isUndoRedoEnabled();
    target.setUndoRedoEnabled(false);
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    InsertRichDocument(cursor, document);
    cursor.endEditBlock();
    target.setUndoRedoEnabled(undo);
}

void InsertRichDocument(QTextCursor& cursor, const TRichDocument& document) {
    for (std::size_t p = 0; p < document.Paragraphs.size(); ++p) {
        if (p > 0) cursor.insertBlock();
        for (const TRichRun& run : document.Paragraphs[p].Runs)
            cursor.insertText(TextOf(run), FormatOf(run.Format));
    }
}

TRichDocument DocumentOfTextDocument(const QTextDocument& source) {
    TRichDocument document;
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        document.NewParagraph();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = fragment.text();
            for (const QChar c : text) {
                const TRichFormat format = ModelFormatOf(fragment.charFormat(), c);
                document.Append(format, static_cast<char>(ByteOf(c, format)));
            }
        }
    }
    return document;
}

namespace {

// The character at `position` of `document` for the views over it.
bool CharOfDocument(QTextDocument& document, int position, TRichChar& out) {
    if (position < 0 || position >= document.characterCount() - 1) return false;
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    const QString text = cursor.selectedText();
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    // A paragraph break reads as '\r', as in the model's view.
    if (c == QChar::ParagraphSeparator) {
        out.Code = '\r';
        out.Format = ModelFormatOf(cursor.charFormat(), c);
        return true;
    }
    out.Format = ModelFormatOf(cursor.charFormat(), c);
    // Text typed without a face of its own is in the document's font.
    if (out.Format.Face.empty()) {
        out.Format.Face = document.defaultFont().family().toStdString();
        if (!IsGlyphFace(QString::fromStdString(out.Format.Face)) &&
            !cursor.charFormat().hasProperty(kCharsetProperty)) {
            const ushort u = c.unicode();
            out.Format.Charset = (u >= 0x400 && u < 0x500)   ? 204
                                 : (u >= 0x370 && u < 0x400) ? 161
                                                             : 0;
        }
    }
    out.Code = ByteOf(c, out.Format);
    return true;
}

// A selection of `length` characters at `start`, both kept inside the text.
void SelectIn(QTextCursor& cursor, int textLength, int start, int length) {
    const int end = std::max(0, std::min(textLength, start + length));
    start = std::max(0, std::min(textLength, start));
    cursor.setPosition(start);
    cursor.setPosition(std::max(start, end), QTextCursor::KeepAnchor);
}

}  // namespace

int TTextEditView::Length() const {
    return FEdit.document()->characterCount() - 1;
}

bool TTextEditView::CharAt(int position, TRichChar& out) const {
    return CharOfDocument(*FEdit.document(), position, out);
}

void TTextEditView::Select(int start, int length) {
    QTextCursor cursor(FEdit.document());
    SelectIn(cursor, Length(), start, length);
    FEdit.setTextCursor(cursor);
}

int TTextEditView::SelStart() const {
    return FEdit.textCursor().selectionStart();
}

int TTextEditView::SelLength() const {
    return FEdit.textCursor().selectionEnd() - FEdit.textCursor().selectionStart();
}

TTextDocumentView::TTextDocumentView(QTextDocument& document)
    : FDocument(document), FSelection(&document) {}

int TTextDocumentView::Length() const {
    return FDocument.characterCount() - 1;
}

bool TTextDocumentView::CharAt(int position, TRichChar& out) const {
    return CharOfDocument(FDocument, position, out);
}

void TTextDocumentView::Select(int start, int length) {
    SelectIn(FSelection, Length(), start, length);
}
