/*
 * Turns one key press into an edit of the text and tells the caller whether the key is used up,
 * left to the line or refused. Type() first looks at the character before the caret: a mark key is
 * composed with it, a letter key goes through ReadBetaCode() and then the caller's insert. Marks
 * waiting after a "*" live in FCapitalMarks from one call to the next and do not show in the line.
 */
#include "dictionary/ui/BetaCodeKeys.h"

#include <QTextCursor>
#include <QTextEdit>

#include "dictionary/text/BetaCode.h"

namespace {

const QString kMarks = QStringLiteral(")(/\\=+|");

// The combining mark of a Beta Code mark key.
QChar CombiningMark(QChar mark) {
    // Called only with a character of kMarks, so the default case means "|"; a mark added there
    // needs its own case here.
    switch (mark.unicode()) {
        case ')':
            return QChar(0x313);
        case '(':
            return QChar(0x314);
        case '/':
            return QChar(0x301);
        case '\\':
            return QChar(0x300);
        case '=':
            return QChar(0x342);
        case '+':
            return QChar(0x308);
        default:
            return QChar(0x345);  // '|'
    }
}

// The one character before the caret, selected, or a null cursor.
QTextCursor CharacterBefore(const QTextEdit& edit) {
    QTextCursor cursor = edit.textCursor();
    if (cursor.hasSelection() || cursor.position() == 0) return {};
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    return cursor;
}

bool IsGreekLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x370 && u <= 0x3FF) || (u >= 0x1F00 && u <= 0x1FFF);
}

}  // namespace

TBetaCodeKeys::TResult TBetaCodeKeys::Type(QTextEdit& edit, const QString& key,
                                           const std::function<void(const QString&)>& insert) {
    if (key.size() != 1 || key[0].unicode() >= 0x80) return TResult::NotBetaCode;
    const QChar c = key[0];
    QTextCursor before = CharacterBefore(edit);
    const QString previous = before.isNull() ? QString() : before.selectedText();
    // Marks wait only while the "*" they follow is right before the caret.
    if (previous != "*") FCapitalMarks.clear();

    if (kMarks.contains(c)) {
        if (previous == "*") {
            FCapitalMarks += c;
            return TResult::Typed;
        }
        // A bracket no letter can take opens or closes an optional part.
        const bool bracket = c == '(' || c == ')';
        if (previous.size() != 1 || !IsGreekLetter(previous[0])) {
            if (bracket) return TResult::NotBetaCode;
            FRefusal = QStringLiteral("Знак Beta Code «%1» не стоит после буквы").arg(c);
            return TResult::Refused;
        }
        // Decomposing first lets the new mark join those the letter already has: "ἀ" and "/"
        // become α, 0x313, 0x301 and compose to the single "ἄ". Where no single character exists,
        // as for "σ" and "/", the result is longer than one and the letter stays as it was.
        const QString composed =
            (previous.normalized(QString::NormalizationForm_D) + CombiningMark(c))
                .normalized(QString::NormalizationForm_C);
        if (composed.size() != 1) {
            if (bracket) return TResult::NotBetaCode;
            FRefusal =
                QStringLiteral("Знак Beta Code «%1» не ставится на «%2»").arg(c).arg(previous);
            return TResult::Refused;
        }
        before.insertText(composed, before.charFormat());
        edit.setTextCursor(before);
        return TResult::Typed;
    }

    const bool capital = previous == "*" && !FCapitalMarks.isEmpty();
    const QString marks = FCapitalMarks;
    // Cleared before any of the returns below, so that no later letter takes these marks.
    FCapitalMarks.clear();
    QString letter;
    try {
        letter = QString::fromStdString(ReadBetaCode(std::string(1, c.toLatin1())));
    } catch (const TTypedTextException&) {
        return TResult::NotBetaCode;  // no Beta Code letter: a pattern sign or a digit
    }
    if (letter.size() != 1 || !IsGreekLetter(letter[0])) return TResult::NotBetaCode;
    if (capital) {
        const QString small = letter;
        letter = QString::fromStdString(
            ReadBetaCode("*" + marks.toStdString() + std::string(1, c.toLatin1())));
        if (letter.size() != 1) {
            FRefusal = QStringLiteral("Знак Beta Code «%1» не ставится на «%2»")
                           .arg(marks, small.toUpper());
            return TResult::Refused;
        }
    }
    // A letter after the final sigma makes it the medial one.
    if (previous == QString(QChar(0x3C2))) {
        // The "ς" is selected in `before`, so the insertion replaces it.
        before.insertText(QString(QChar(0x3C3)), before.charFormat());
        edit.setTextCursor(before);
    }
    if (capital) {
        // Takes out the "*", still selected, and puts the caret in its place before insert() runs.
        // `before` is a copy, so the editor's own caret follows only through setTextCursor().
        before.removeSelectedText();
        edit.setTextCursor(before);
    }
    insert(letter);
    return TResult::Typed;
}
