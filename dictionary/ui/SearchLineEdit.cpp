/*
 * Turns key presses, committed input-method text and Alt codes into characters of the line's mode,
 * and signals the window to look the line up. The three ways in meet in ClearIfAllSelected and
 * then, unless Beta Code or a breathing composition handles the key itself, in InsertTyped, which
 * applies the length limit and the font. The mode is held twice: FFace, FCharset and FLayout are
 * in force now, while the FTyping fields remember what the reader chose. A pasted font changes
 * only the first set, so emptying the line can bring the second back.
 */
#include "dictionary/ui/SearchLineEdit.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

#include "dictionary/ui/KeyboardInput.h"
#include "dictionary/ui/VordaEvents.h"
#include "dictionary/ui/rules/SearchLineRules.h"
#include "richtext/qt/RichTextBridge.h"

namespace {

// Ctrl with any key but A and Z belongs to the window's shortcuts.
bool IsWindowShortcut(const QKeyEvent* event) {
    // Only the key is compared, so Ctrl+Shift+Z also stays with the line.
    return (event->modifiers() & Qt::ControlModifier) && event->key() != Qt::Key_A &&
           event->key() != Qt::Key_Z;
}

}  // namespace

TSearchLineEdit::TSearchLineEdit(QWidget* parent) : QTextEdit(parent) {
    setObjectName("RichEditSearch");
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFixedHeight(38);
    // Hooking textChanged catches every way the line can become empty: deletion, undo, or typing
    // over the whole of it.
    connect(this, &QTextEdit::textChanged, this, &TSearchLineEdit::RestoreTypingModeIfEmpty);
}

QSize TSearchLineEdit::sizeHint() const {
    return {200, 38};
}

void TSearchLineEdit::SetTypingMode(const QString& face, int charset,
                                    std::optional<TKeyLayout> layout) {
    FTypingFace = face;
    FTypingCharset = charset;
    FTypingLayout = layout;
    FLayout = layout;
    SetDefaultFont(face, charset);
}

void TSearchLineEdit::SetPastedFont(const QString& face, int charset) {
    // The FTyping fields are left alone here; RestoreTypingModeIfEmpty later copies them back.
    FLayout = std::nullopt;
    SetDefaultFont(face, charset);
}

void TSearchLineEdit::RestoreTypingModeIfEmpty() {
    // An empty FTypingFace means SetTypingMode has not given a mode yet, so there is nothing to
    // return to.
    if (Length() > 0 || FTypingFace.isEmpty()) return;
    if (FFace == FTypingFace && FCharset == FTypingCharset && FLayout == FTypingLayout) return;
    FLayout = FTypingLayout;
    SetDefaultFont(FTypingFace, FTypingCharset);
}

void TSearchLineEdit::SetDefaultFont(const QString& face, int charset) {
    FFace = face;
    FCharset = charset;
    QFont font(face);
    font.setPixelSize(27);
    document()->setDefaultFont(font);
    QTextCharFormat current = currentCharFormat();
    current.setFontFamilies({face});
    // A QFont has no place for the charset, so it travels as a property of the character format,
    // beside the font family.
    current.setProperty(kCharsetProperty, charset);
    setCurrentCharFormat(current);
}

int TSearchLineEdit::Length() const {
    // Qt counts the closing paragraph separator too: an empty document has 1 character, which
    // gives 0 here.
    return document()->characterCount() - 1;
}

bool TSearchLineEdit::event(QEvent* event) {
    // Qt sends ShortcutOverride before it matches shortcuts. Were it accepted, as QTextEdit does
    // for its own editing keys, the key would come here as typing and the window's action would
    // not run.
    if (event->type() == QEvent::ShortcutOverride &&
        IsWindowShortcut(static_cast<QKeyEvent*>(event))) {
        event->ignore();  // the window's actions get the key
        return false;
    }
    return QTextEdit::event(event);
}

void TSearchLineEdit::keyPressEvent(QKeyEvent* event) {
    // Digits of an Alt code are collected before anything else sees them; keyReleaseEvent inserts
    // the finished character.
    if (FAltCode.TakeDigit(*event)) return;
    if (IsWindowShortcut(event)) {
        event->ignore();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Down:
            emit GotoWordsRequested();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit LookupRequested(LF_OPEN);
            return;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            // The base class edits first, so that the lookup reads the line as it is after the
            // deletion.
            QTextEdit::keyPressEvent(event);
            emit LookupRequested(LF_WORDSPAGE);
            return;
        case Qt::Key_Up:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            QTextEdit::keyPressEvent(event);
            return;
        default:
            break;
    }
    const QString typed = event->text();
    // The Ctrl test is needed beside the empty one because Ctrl+A and Ctrl+Z can carry a control
    // character as their text.
    if (typed.isEmpty() || (event->modifiers() & Qt::ControlModifier)) {
        QTextEdit::keyPressEvent(event);  // caret keys, Ctrl+A, Ctrl+Z
        return;
    }
    if (typed.at(0).unicode() < 32) return;  // control characters are swallowed
    ClearIfAllSelected();
    // FLayout is read only after ClearIfAllSelected: emptying a pasted word may just have switched
    // the layout back to the typing mode's.
    const QString text = TypedInLayout(*event, FLayout);
    const bool greek = FFace == "Vorda000";
    if (greek && FBetaCodeInput) {
        switch (FBetaCodeKeys.Type(*this, text, [this](const QString& t) { InsertTyped(t); })) {
            case TBetaCodeKeys::TResult::Refused:
                emit TypingRefused(FBetaCodeKeys.Refusal());
                return;
            case TBetaCodeKeys::TResult::NotBetaCode:
                InsertTyped(text);
                break;
            case TBetaCodeKeys::TResult::Typed:
                break;
        }
    } else if (!(greek && ComposeBreathingAtCaret(*this, text))) {
        InsertTyped(text);
    }
    // Reached by plain typing, Beta Code and composed breathings alike; a refused key has returned
    // before this and starts no lookup.
    emit LookupRequested(LF_WORDSPAGE);
}

void TSearchLineEdit::keyReleaseEvent(QKeyEvent* event) {
    if (const auto code = FAltCode.Finish(*event)) {
        ClearIfAllSelected();
        InsertTyped(CharacterOfCode(*code, FFace, FCharset));
        emit LookupRequested(LF_WORDSPAGE);
        return;
    }
    QTextEdit::keyReleaseEvent(event);
}

void TSearchLineEdit::ClearIfAllSelected() {
    QTextCursor cursor = textCursor();
    // With no selection both ends equal the caret, which cannot be 0 and a nonzero Length() at
    // once, so a bare caret never passes for a full selection.
    if (Length() == 0 || cursor.selectionStart() != 0 || cursor.selectionEnd() != Length()) return;
    // Typing over the whole line starts a word of the reader's own.
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void TSearchLineEdit::InsertTyped(const QString& text) {
    QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    // The selection is subtracted because the insertion replaces it. With a limit of 80, a line of
    // 78 with 3 selected takes 5 more characters (78 - 3 + 5 = 80) but refuses 6 as a whole,
    // without cutting them.
    if (Length() - selected + text.size() > kSearchLineMaxLength) return;
    QTextCharFormat format = currentCharFormat();
    // At the start there is no character on the left to continue, so the mode's font is set
    // outright; elsewhere the text goes on in the format at the caret.
    if (cursor.position() == 0 || Length() == 0) {
        format.setFontFamilies({FFace});
        format.setProperty(kCharsetProperty, FCharset);
    }
    for (const QChar c : text) {
        QTextCharFormat charFormat = format;
        if (IsGreekBlock(c.unicode()) && FFace == "Vorda000") {
            // Unicode Greek from a Greek desktop layout: real letters, read
            // through the Unicode tables.
            charFormat.setFontFamilies({"Times New Roman"});
            charFormat.setProperty(kCharsetProperty, 161);
        }
        // The first insertion replaces the selection and the following ones go after it.
        // Characters go in singly because each may need its own font.
        cursor.insertText(QString(c), charFormat);
    }
    setTextCursor(cursor);
}

void TSearchLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (!committed.isEmpty() && event->preeditString().isEmpty() &&
        event->replacementLength() == 0) {
        // A composed letter (a dead key and its vowel) is typed like any
        // other, in the line's mode.
        ClearIfAllSelected();
        InsertTyped(CommittedInLayout(committed, FLayout));
        event->accept();
        emit LookupRequested(LF_WORDSPAGE);
        return;
    }
    QTextEdit::inputMethodEvent(event);
    // Text still being composed asks for no lookup; only a commit does.
    if (!committed.isEmpty()) emit LookupRequested(LF_WORDSPAGE);
}

void TSearchLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    emit ContextMenuRequested(event->globalPos());
}

void TSearchLineEdit::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    emit Entered();
}

void TSearchLineEdit::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    emit Left();
}

bool TSearchLineEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() || source->hasFormat("text/rtf") ||
           source->hasFormat("application/rtf");
}

void TSearchLineEdit::insertFromMimeData(const QMimeData* source) {
    // Nothing is inserted here. The data still belongs to the clipboard or the drag, so a receiver
    // has to read it while the signal is being delivered.
    emit MimeOffered(source);
}
