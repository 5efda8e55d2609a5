/*
 * Edits the user's notes in a dialog with a list of notes beside a rich-text field. TNoteTextEdit
 * turns keys, input-method text and pastes into formatted runs; TFormUserEditor renders the stored
 * note into it and converts it back when saving. Saving and closing meet in done(), which may ask,
 * post a save and stay open until that save succeeds. FBusy marks stretches in which commands,
 * list choices and closing are refused. The note is first changed in memory, and FinishFile writes
 * the file when the editor closes.
 */
#include "dictionary/ui/UnitUserEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QListWidget>
#include <QMimeData>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTimer>

#include "dictionary/engine/UnitPreference.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/text/NoteText.h"
#include "dictionary/text/TypedText.h"
#include "dictionary/text/UnitVorda000Greek.h"
#include "dictionary/text/UnitVorda000Render.h"
#include "dictionary/ui/KeyboardInput.h"
#include "dictionary/ui/TvkStatusBar.h"
#include "dictionary/ui/UnitDlgBox.h"
#include "dictionary/ui/VordaHelp.h"
#include "dictionary/ui/rules/SearchLineRules.h"
#include "platform/CodePage.h"
#include "platform/Utf8.h"
#include "richtext/RtfReader.h"
#include "richtext/qt/RichTextBridge.h"

// The first splitter pane's share of the editor's width, in percent. Being static, it is shared by
// all editors: at 20, a width of 800 is split into 160 and 640.
int TFormUserEditor::ListPercent = 20;

namespace {

// The editor's own message: save (wParam 1: and close).
const QEvent::Type WM_EDITOR_SAVE = static_cast<QEvent::Type>(QEvent::User + 0x0BD0);

// Carries a save request through the event queue, with Close telling whether the editor is to
// close after a successful save.
class TSaveEvent : public QEvent {
public:
    explicit TSaveEvent(bool close) : QEvent(WM_EDITOR_SAVE), Close(close) {}
    const bool Close;
};

constexpr int kMaxNoteLength = 16000;

// A Greek word of Unicode text as Vorda000 glyph text; the word as it is
// when a letter has no internal form (the save then names it).
QString GreekGlyphs(const QString& word) {
    try {
        // The glyph text is a byte string; fromLatin1 turns each byte into the character of the
        // same number, which the Vorda000 font then draws.
        return QString::fromLatin1(GreekDisplayText(TypedGreek(word.toStdString())));
    } catch (const std::exception&) {
        return word;
    }
}

}  // namespace

TNoteTextEdit::TNoteTextEdit(QWidget* parent) : QTextEdit(parent) {
    setObjectName("RichEdit");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Works in a fixed order: digits of an Alt code first, then Enter, which is dropped, then control
// keys and shortcuts, which QTextEdit handles. What remains is a printable key, mapped through
// Layout. It is inserted only if ComposeBreathingAtCaret has not already used it up.
void TNoteTextEdit::keyPressEvent(QKeyEvent* event) {
    if (FAltCode.TakeDigit(*event)) return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;  // one paragraph
    const QString typed = event->text();
    if (typed.isEmpty() || typed.at(0).unicode() < 32 ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    const QString text = TypedInLayout(*event, Layout);
    if (!ComposeBreathingAtCaret(*this, text)) InsertTyped(text);
}

void TNoteTextEdit::keyReleaseEvent(QKeyEvent* event) {
    if (const auto code = FAltCode.Finish(*event)) {
        const QTextCharFormat format = currentCharFormat();
        // Which character a code means depends on the font and charset at the caret, so both are
        // taken from the current format.
        const QString text =
            CharacterOfCode(*code, FaceOf(format, *this), format.intProperty(kCharsetProperty));
        // characterCount() includes the final paragraph mark, so an empty note counts 1 and the
        // subtraction gives the real length. With 15999 characters one more fits; with 16000 the
        // code is dropped.
        if (document()->characterCount() - 1 < kMaxNoteLength)
            textCursor().insertText(text, format);
        return;
    }
    QTextEdit::keyReleaseEvent(event);
}

void TNoteTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    // Only a plain commit is handled here. Text still being composed, or a commit that replaces
    // characters already there, needs the cursor handling of QTextEdit.
    if (committed.isEmpty() || !event->preeditString().isEmpty() ||
        event->replacementLength() != 0) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    InsertTyped(CommittedInLayout(committed, Layout));
    event->accept();
}

// Takes text from keys and input methods once Layout has been applied, and drops it when the note
// is full. Greek letters need glyph conversion and another font, so they go through
// InsertUnicodeText; everything else takes the current format.
void TNoteTextEdit::InsertTyped(const QString& text) {
    if (document()->characterCount() - 1 >= kMaxNoteLength) return;
    if (Layout &&
        std::any_of(text.begin(), text.end(), [](QChar c) { return IsGreekBlock(c.unicode()); })) {
        InsertUnicodeText(text);  // Greek letters of a Greek desktop layout
        return;
    }
    textCursor().insertText(text, currentCharFormat());
}

// QTextEdit asks this before a paste or a drop, so the formats named here must match those
// insertFromMimeData can read.
bool TNoteTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() || source->hasFormat("text/rtf") ||
           source->hasFormat("application/rtf");
}

// RTF is preferred to plain text because it carries the formatting. It is read into a separate
// document and then inserted as a fragment, which leaves the rest of the note in place.
void TNoteTextEdit::insertFromMimeData(const QMimeData* source) {
    for (const char* type : {"text/rtf", "application/rtf"}) {
        if (!source->hasFormat(type)) continue;
        QTextDocument pasted;
        FillTextDocument(pasted, ReadRtf(source->data(type).toStdString()));
        textCursor().insertFragment(QTextDocumentFragment(&pasted));
        return;
    }
    if (source->hasText()) InsertUnicodeText(source->text());
}

// Splits the text wherever it enters or leaves the Greek block and inserts each run in its own
// format. "aβc" makes three runs, of which only the middle one is converted to glyphs and set in
// Vorda000 with charset 0.
void TNoteTextEdit::InsertUnicodeText(const QString& text) {
    const QTextCharFormat plain = currentCharFormat();
    QTextCharFormat greek = plain;
    greek.setFontFamilies({"Vorda000"});
    greek.setProperty(kCharsetProperty, 0);
    QTextCursor cursor = textCursor();
    // One paste, one step to undo, however many runs it makes.
    cursor.beginEditBlock();
    QString piece;
    bool inGreek = false;
    const auto flush = [&] {
        if (piece.isEmpty()) return;
        // The first insertion also replaces a selection, since the cursor still holds it.
        cursor.insertText(inGreek ? GreekGlyphs(piece) : piece, inGreek ? greek : plain);
        piece.clear();
    };
    for (const QChar c : text) {
        if (IsGreekBlock(c.unicode()) != inGreek) {
            // The flush must come before inGreek changes, because it reads inGreek to choose the
            // format of the run just ended. Text that begins with Greek flushes an empty piece,
            // which does nothing.
            flush();
            inGreek = IsGreekBlock(c.unicode());
        }
        piece += c;
    }
    flush();
    cursor.endEditBlock();
    // The insertions moved a copy of the cursor; this puts the visible caret after the new text.
    setTextCursor(cursor);
}

TFormUserEditor::~TFormUserEditor() {
    // Child widgets are destroyed by the base class, after this class's members are gone. A signal
    // sent on the way out would otherwise reach a slot that uses those members.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void TFormUserEditor::UpdateActions() {
    const bool modified = Modified();
    const bool selection = FEdit->textCursor().hasSelection();
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    const bool pasteable = clipboard && (clipboard->hasText() || clipboard->hasFormat("text/rtf"));
    // Saving and reloading need a changed text, while deleting and the exit command need an
    // unchanged one. A command with no entry here is enabled whenever the editor is not busy.
    const std::map<QString, bool> rules = {
        {"actArticleSave", modified},
        {"actArticleDelete", !modified},
        {"actArticleReload", modified},
        {"actArticleExit", !modified},
        {"actEditUndo", FEdit->document()->isUndoAvailable()},
        {"actEditCut", selection},
        {"actEditCopy", selection},
        {"actEditPaste", pasteable},
        {"actEditDelete", selection},
        {"actEditSelectAll", FEdit->document()->characterCount() > 1},
    };
    // Every command is decided anew each time, those without a rule too, so
    // that none stays as a busy moment left it.
    const bool busy = FBusy.IsSet();
    for (const auto& [name, action] : FActions) {
        const auto rule = rules.find(name);
        action->setEnabled(!busy && (rule == rules.end() || rule->second));
    }
    // The list of notes waits while the text is changed.
    FList->setEnabled(!modified && !busy);
    QPalette palette = FList->palette();
    palette.setColor(QPalette::Base, (modified || busy) ? this->palette().color(QPalette::Button)
                                                        : this->palette().color(QPalette::Base));
    FList->setPalette(palette);
}

// Reads the format at the caret and shows it in the format commands, without touching
// FTypingFormat. The font face decides first, so Vorda000 is Greek whatever its charset; charset
// 204 then separates Russian from Latin. Bold wins over italic, and a run in Vorda001 leaves all
// three language commands unchecked.
void TFormUserEditor::UpdateFormatIndicator() {
    if (FBusy.IsSet()) return;
    const QTextCharFormat format = FEdit->currentCharFormat();
    const QString face = format.fontFamilies().toStringList().value(0);
    const int charset = format.property(kCharsetProperty).toInt();
    const int language = face == "Vorda000"   ? TNoteFormat::Greek
                         : face == "Vorda001" ? TNoteFormat::Symbol
                         : charset == 204     ? TNoteFormat::Russian
                                              : TNoteFormat::Latin;
    const int style = format.fontWeight() >= QFont::Bold ? TNoteFormat::Bold
                      : format.fontItalic()              ? TNoteFormat::Italic
                                                         : TNoteFormat::Plain;
    Action("actFormatRussian")->setChecked(language == TNoteFormat::Russian);
    Action("actFormatGreek")->setChecked(language == TNoteFormat::Greek);
    Action("actFormatLatin")->setChecked(language == TNoteFormat::Latin);
    Action("actFormatBold")->setChecked(style == TNoteFormat::Bold);
    Action("actFormatItalic")->setChecked(style == TNoteFormat::Italic);
    // The keys follow the run the caret stands in.
    FEdit->Layout = language == TNoteFormat::Russian ? TKeyLayout::Russian : TKeyLayout::Us;
    UpdateActions();
}

// Records the chosen format and applies it at once. The author size is a percentage of the text
// size: 12 at 75 percent gives 9.
void TFormUserEditor::ApplyFormat(int language, int style, bool authorSize, const QColor& color) {
    FTypingFormat.Language = language;
    FTypingFormat.Style = style;
    FTypingFormat.Color = color;
    FTypingFormat.Size = authorSize
                             ? FPreference.TextFontSize * FPreference.TextAuthorSizePercent / 100
                             : FPreference.TextFontSize;
    ApplyTypingFormat();
}

// Builds a complete format from FTypingFormat and makes it current. Russian and Latin share Times
// New Roman, so only the charset property tells them apart when UpdateFormatIndicator reads the
// run back.
void TFormUserEditor::ApplyTypingFormat() {
    QTextCharFormat format;
    const int language = FTypingFormat.Language;
    format.setFontFamilies({language == TNoteFormat::Greek    ? "Vorda000"
                            : language == TNoteFormat::Symbol ? "Vorda001"
                                                              : "Times New Roman"});
    format.setProperty(kCharsetProperty, language == TNoteFormat::Russian ? 204 : 0);
    format.setFontWeight(FTypingFormat.Style == TNoteFormat::Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(FTypingFormat.Style == TNoteFormat::Italic);
    format.setForeground(FTypingFormat.Color);
    format.setFontPointSize(FTypingFormat.Size);
    FEdit->setCurrentCharFormat(format);
    // Russian types in the Russian layout, everything else in the US one.
    FEdit->Layout = language == TNoteFormat::Russian ? TKeyLayout::Russian : TKeyLayout::Us;
}

// Gives null for an unknown name. UpdateFormatIndicator uses the result unchecked, so the names it
// asks for must be in FActions.
QAction* TFormUserEditor::Action(const char* name) const {
    const auto found = FActions.find(name);
    return found == FActions.end() ? nullptr : found->second;
}

void TFormUserEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FPointerAtOpen = QCursor::pos();
    // A running timer means the editor has been set up already, so showing it again does not
    // reload the note over the user's text. The setup waits for the first showing because FillList
    // needs the list's real height.
    if (FFormatTimer->isActive()) return;
    FSplitter->setSizes({width() * ListPercent / 100, width() - width() * ListPercent / 100});
    ShowNote();
    FillList(FFile->IndexOf(FNote));
    FFormatTimer->start();
    FEdit->setFocus();
}

void TFormUserEditor::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FSplitter->setSizes({width() * ListPercent / 100, width() - width() * ListPercent / 100});
}

// Loads FNote into the text field and leaves it unmodified. A note with text is rendered and the
// caret put at its end; an empty one clears the field and sets up plain Russian typing.
void TFormUserEditor::ShowNote() {
    if (!FNote->Text().empty()) {
        // The three marking colours, whatever the reader chose for articles:
        // an untouched note must pass the check when it is saved again.
        TRenderOptions options;
        options.TextFontSize = FPreference.TextFontSize;
        options.TextAuthorSizePercent = FPreference.TextAuthorSizePercent;
        FEdit->setUpdatesEnabled(false);
        FillTextDocument(*FEdit->document(), RenderArticleDocument(FNote->Text(), options));
        // The rendered text ends its last paragraph; the note is one text.
        QTextCursor last(FEdit->document());
        last.movePosition(QTextCursor::End);
        // A block of length 1 holds nothing but its paragraph mark. It is removed only when
        // another block precedes it.
        if (last.block().length() == 1 && FEdit->document()->blockCount() > 1) {
            last.deletePreviousChar();
        }
        // The note as opened is where undoing stops, not its runs one by one.
        FEdit->document()->clearUndoRedoStacks();
        FEdit->setUpdatesEnabled(true);
        QTextCursor end(FEdit->document());
        end.movePosition(QTextCursor::End);
        FEdit->setTextCursor(end);
        UpdateFormatIndicator();
    } else {
        FEdit->clear();
        ApplyFormat(TNoteFormat::Russian, TNoteFormat::Plain, false,
                    palette().color(QPalette::WindowText));
    }
    // Filling the document counts as a change, so the mark is cleared last, and before
    // UpdateActions reads it.
    FEdit->document()->setModified(false);
    UpdateActions();
}

// Lists only the notes near `around`, about two screens of them. With 11 rows visible and around =
// 50, it takes notes 39 to 61; if the file holds 55, the window slides back to 32 to 54. The guard
// keeps the row changes made here from reaching ListItemChosen as choices.
void TFormUserEditor::FillList(int around) {
    TBusyGuard busy(FBusy);
    const int itemHeight = FPreference.ListFontSize + FPreference.ListFontSize / 2;
    const int rows = std::max(1, FList->viewport()->height() / std::max(1, itemHeight));
    int first = around - rows;
    int last = first + 2 * rows;
    if (last >= FFile->Count()) {
        last = FFile->Count() - 1;
        first = last - 2 * rows;
    }
    first = std::max(0, first);
    FList->clear();
    FListNotes.clear();
    for (int i = first; i <= last; ++i) {
        TUserArticle* note = FFile->Note(i);
        auto* item = new QListWidgetItem(" " + QString::fromLatin1(note->DisplayHeadword()));
        item->setSizeHint(QSize(0, itemHeight));
        FList->addItem(item);
        // FListNotes runs parallel to the rows, so a row number is also the index of its note.
        FListNotes.push_back(note);
    }
    const int selected = around - first;
    FList->setCurrentRow(selected);
    // Scrolls so that the selected note stands about half a screen down: row 18 with 11 visible
    // rows puts row 13 on top.
    if (QListWidgetItem* item = FList->item(std::max(0, selected - rows / 2)))
        FList->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void TFormUserEditor::ListItemChosen(int row) {
    // Changing the note replaces the text field, so a choice is ignored while there are unsaved
    // changes.
    if (FBusy.IsSet() || Modified() || row < 0 || row >= static_cast<int>(FListNotes.size()))
        return;
    FNote = FListNotes[static_cast<std::size_t>(row)];
    ShowNote();
}

void TFormUserEditor::ShowStatus(TStatusKind kind, const QString& text, int help) {
    const TStatusMessage message = MakeStatus(kind, text.toStdString(), help);
    // Only recorded kinds are remembered; event() brings the last of them back when a hint ends.
    if (IsRecordedStatus(kind)) FLastStatus = message;
    FStatus->ShowMessage(message.Icon, QString::fromStdString(message.Text), message.HelpContext);
    // Lets the message be painted before the long step that follows, while keys and clicks stay in
    // the queue.
    if (kind == TStatusKind::Progress)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TFormUserEditor::event(QEvent* event) {
    if (event->type() == WM_EDITOR_SAVE) {
        Save(static_cast<TSaveEvent*>(event)->Close);
        return true;
    }
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        // Until the pointer moves, a tip comes from whatever the editor opened under it, not from
        // the user pointing at something. The first movement ends this for good.
        if (FPointerAtOpen && QCursor::pos() == *FPointerAtOpen) return true;
        FPointerAtOpen.reset();
        if (!tip.isEmpty())
            ShowStatus(TStatusKind::Hint, tip);
        else
            FStatus->ShowMessage(FLastStatus.Icon, QString::fromStdString(FLastStatus.Text),
                                 FLastStatus.HelpContext);
        return true;
    }
    return QDialog::event(event);
}

void TFormUserEditor::PostSave(bool close) {
    QCoreApplication::postEvent(this, new TSaveEvent(close));
}

// Converts the whole text before touching the note, so a failed conversion leaves FNote as it was.
// Returns false when busy or when the text cannot be converted; the editor then stays open with
// its changes.
bool TFormUserEditor::Save(bool close) {
    if (FBusy.IsSet()) return false;
    ArticleText stored;
    bool saved = true;
    {
        // The guard ends with this block, since done() and UpdateFormatIndicator return at once
        // while FBusy is set and both may be needed below.
        TBusyGuard busy(FBusy);
        FFormatTimer->stop();
        ShowStatus(TStatusKind::Progress, "Преобразование текста во внутренний формат словаря");
        TTextEditView view(*FEdit);
        const int limit = view.Length();
        // With no text, `stored` stays empty, and the empty note is then deleted below.
        if (limit <= 0) {
            QTextCursor start(FEdit->document());
            FEdit->setTextCursor(start);
            ShowStatus(TStatusKind::Info, "Текст удален");
        } else {
            try {
                stored = ConvertNoteText(view, limit);
                QTextCursor start(FEdit->document());
                FEdit->setTextCursor(start);
                ShowStatus(TStatusKind::Info, "Текст сохранен");
            } catch (const TNoteTextException& e) {
                saved = false;
                ShowStatus(TStatusKind::Error, QString::fromStdString(e.what()), kHelpNoteEditor);
                // Selects the one character at the position the conversion reported, so the user
                // sees what to correct.
                view.Select(e.Position, 1);
            }
        }
    }
    FFormatTimer->start();
    if (!saved) return false;
    FNote->SetText(stored);
    if (FNote->Text().empty()) DeleteNote();
    // Cleared before accept(), so that done() does not ask about changes that have just been
    // saved.
    FEdit->document()->setModified(false);
    if (close) {
        accept();
    } else {
        ShowNote();
    }
    return true;
}

// Removes the current note and moves to the first one left. If none is left, a new note is created
// for the same article, so the editor still has one to show; the article index is therefore read
// before the note is deleted.
void TFormUserEditor::DeleteNote() {
    const int article = FNote->Index();
    FFile->Modified = true;
    FFile->DeleteNote(FNote);
    if (FFile->Count() == 0) FFile->CreateNote(article);
    FNote = FFile->Note(0);
    FillList(0);
    ShowNote();
}

void TFormUserEditor::closeEvent(QCloseEvent* event) {
    if (FBusy.IsSet()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);  // through done(), which may keep the editor open
}

// Every accept and reject passes here. Unsaved changes bring up the question: Cancel stays, Yes
// posts a save that comes back through accept(), and No discards the changes and ends as Rejected.
// Being closed by the title bar, the question answers kAnswerClosed and is treated as No.
void TFormUserEditor::done(int result) {
    if (FBusy.IsSet()) return;
    if (!FClosing && Modified()) {
        const int answer = QuestionBox(this, "Текст был изменен, но не сохранен. Сохранить?");
        if (answer == kAnswerCancel) return;
        if (answer == kAnswerYes) {
            // Closes only when the save succeeds.
            PostSave(true);
            return;
        }
        FEdit->document()->setModified(false);
        result = QDialog::Rejected;
    }
    // Set before the file is written, so that another call of done() does not ask again.
    FClosing = true;
    FinishFile();
    QDialog::done(result);
}

// Drops the current note if it is empty or has a negative index, then writes the file if anything
// in it changed. A failed write does not stop the closing; its message is kept in FSaveFailure.
void TFormUserEditor::FinishFile() {
    FFormatTimer->stop();
    if (FNote && (FNote->Text().empty() || FNote->Index() < 0)) {
        FFile->Modified = true;
        FFile->DeleteNote(FNote);
        // The note has been deleted from the file, so the pointer must not be used again.
        FNote = nullptr;
    }
    if (!FFile->Modified) return;
    {
        TBusyGuard busy(FBusy);
        try {
            ShowStatus(TStatusKind::Progress, "Сохранение");
            FFile->Save();
        } catch (const std::exception& e) {
            FSaveFailure = QString::fromStdString(e.what());
        }
    }
    ShowStatus(TStatusKind::Clear, QString());
}
