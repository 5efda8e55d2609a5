/*
 * Supports typing glyphs by key in a text editor, in two independent ways. With Alt held, digits
 * gather in an entry object, and releasing Alt turns them into a code, which CharacterOfCode maps
 * to a character according to the font and charset. Separately, a typed breathing sign can be
 * merged with the glyph before the caret.
 */
#include "dictionary/ui/GlyphKeyInput.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <QTextEdit>

#include "dictionary/text/UnitVorda000Greek.h"
#include "platform/CodePage.h"

namespace {

// The digit a key types with Alt held: the number row, or the keypad
// whether Num Lock is on (digits) or off (its movement keys).
int DigitOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key - Qt::Key_0;
    // Without the keypad flag these are the ordinary movement keys and must not count as digits.
    if (!(event.modifiers() & Qt::KeypadModifier)) return -1;
    switch (key) {
        case Qt::Key_Insert:
            return 0;
        case Qt::Key_End:
            return 1;
        case Qt::Key_Down:
            return 2;
        case Qt::Key_PageDown:
            return 3;
        case Qt::Key_Left:
            return 4;
        case Qt::Key_Clear:
            return 5;
        case Qt::Key_Right:
            return 6;
        case Qt::Key_Home:
            return 7;
        case Qt::Key_Up:
            return 8;
        case Qt::Key_PageUp:
            return 9;
        default:
            return -1;
    }
}

}  // namespace

bool TAltCodeEntry::TakeDigit(const QKeyEvent& event) {
    // Keypad keys carry their own flag, which is masked so that Alt alone still matches; another
    // modifier discards the digits gathered so far.
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    if (held != Qt::AltModifier) {
        FDigits.clear();
        return false;
    }
    const int digit = DigitOf(event);
    if (digit < 0) return false;
    // Digits past the fourth are accepted but not stored, which keeps the number small enough for
    // stoi.
    if (FDigits.size() < 4) FDigits += static_cast<char>('0' + digit);
    return true;
}

std::optional<unsigned char> TAltCodeEntry::Finish(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Alt || FDigits.empty()) return std::nullopt;
    const int code = std::stoi(FDigits);
    FDigits.clear();
    // The digits are already cleared, so a rejected code leaves nothing for the next entry: 0171
    // gives 171, while 0300 is dropped.
    if (code < 1 || code > 255) return std::nullopt;
    return static_cast<unsigned char>(code);
}

QString CharacterOfCode(unsigned char code, const QString& face, int charset) {
    if (face == "Vorda000" || face == "Vorda001") return QString(QChar(code));
    const std::string byte(1, static_cast<char>(code));
    if (charset == 161) return QString::fromStdString(CodePageToUtf8(TCodePage::Windows1253, byte));
    // Western text: Latin-1, whose gap 0x80-0x9F holds the Windows signs
    // (… « » — …) that Windows-1251 shares.
    if (charset == 204 || (code >= 0x80 && code <= 0x9F))
        return QString::fromStdString(CodePageToUtf8(TCodePage::Windows1251, byte));
    return QString(QChar(code));
}

QString FaceOf(const QTextCharFormat& format, const QTextEdit& edit) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? edit.document()->defaultFont().family() : families.first();
}

bool ComposeBreathingAtCaret(QTextEdit& edit, const QString& key) {
    if (key != "(" && key != ")") return false;
    QTextCursor cursor = edit.textCursor();
    if (cursor.hasSelection() || cursor.position() == 0) return false;
    // With nothing selected, the caret's format is the vowel's.
    const QTextCharFormat format = cursor.charFormat();
    if (FaceOf(format, edit) != "Vorda000") return false;
    QTextCursor previous = cursor;
    previous.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    const QString vowel = previous.selectedText();
    // At the start of a paragraph the previous character is the paragraph separator, U+2029, which
    // this test rejects.
    if (vowel.size() != 1 || vowel[0].unicode() > 0xFF) return false;
    const unsigned char composed =
        GlyphWithBreathing(static_cast<unsigned char>(vowel[0].unicode()), key == "(");
    if (composed == 0) return false;
    // Inserting over the selection replaces the vowel; the format is passed explicitly so that the
    // new glyph keeps its font.
    previous.insertText(QString(QChar(composed)), format);
    edit.setTextCursor(previous);
    return true;
}
