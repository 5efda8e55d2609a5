/*
 * Runs the two glyph tables: a fixed-size dialog with an edit above a grid of glyphs and a panel
 * naming the keys. Grid clicks go to CellClicked, typed keys through TTableEdit, and both insert
 * glyph codes in the table's font. Enter, Ctrl+Enter and the return of focus are posted to the
 * dialog as events, which event() handles once the current input event is over. The caller reads
 * the edit after the dialog is accepted; the Greek table can also send the text to a word
 * processor through Send, and then closes as rejected.
 */
#include "dictionary/ui/UnitCharTable.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "dictionary/engine/UnitPreference.h"
#include "dictionary/text/UnitVorda000Copy.h"
#include "dictionary/ui/GlyphGrid.h"
#include "dictionary/ui/UnitDlgBox.h"
#include "dictionary/ui/VordaHelp.h"
#include "dictionary/ui/rules/StatusKinds.h"
#include "platform/WordProcessor.h"
#include "richtext/qt/RichTextBridge.h"

namespace {

// The tables' own messages: focus the edit, close with OK, send to the
// word processor.
const QEvent::Type WM_TABLE_FOCUS = static_cast<QEvent::Type>(QEvent::User + 0x0BD0);
const QEvent::Type WM_TABLE_OK = static_cast<QEvent::Type>(QEvent::User + 0x0BD1);
const QEvent::Type WM_TABLE_WORD = static_cast<QEvent::Type>(QEvent::User + 0x0BD2);

bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Enter is let through although Ctrl is down, since keyReleaseEvent needs Ctrl+Enter to ask for
// sending.
bool IsForbiddenCtrl(const QKeyEvent* key) {
    return (key->modifiers() & Qt::ControlModifier) && key->key() != Qt::Key_A &&
           key->key() != Qt::Key_Z && !IsEnter(key);
}

QToolButton* Button(QWidget* parent, const char* name, const QString& caption,
                    const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setFixedSize(64, 40);
    return button;
}

}  // namespace

TTableEdit::TTableEdit(QWidget* parent) : QTextEdit(parent) {
    setObjectName("RichEdit");
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedHeight(40);
    setTabChangesFocus(true);
}

bool TTableEdit::event(QEvent* event) {
    // Qt asks with ShortcutOverride before it tries shortcuts. Accepting it makes the combination
    // arrive as a plain key press, which keyPressEvent then drops, so Ctrl+V neither pastes nor
    // sets off an action of the window.
    if (event->type() == QEvent::ShortcutOverride &&
        IsForbiddenCtrl(static_cast<QKeyEvent*>(event))) {
        event->accept();  // swallowed here, not handed to any shortcut
        return true;
    }
    return QTextEdit::event(event);
}

// The order matters: digits of an Alt code are taken first, then forbidden keys and Enter are
// dropped, then a breathing may join the glyph before the caret, and only what is left is typed.
// Dropping Enter here keeps line breaks out of the edit and the key away from the dialog's default
// button; it acts on release.
void TTableEdit::keyPressEvent(QKeyEvent* event) {
    if (FAltCode.TakeDigit(*event) || IsForbiddenCtrl(event) || IsEnter(event)) return;
    if (ComposeBreathingAtCaret(*this, event->text())) return;
    QTextEdit::keyPressEvent(event);
}

void TTableEdit::keyReleaseEvent(QKeyEvent* event) {
    // A finished Alt code ends the handling of this release. Typing 0192 gives decimal 192,
    // inserted as the character 0xC0 in the current format, so it keeps the table's font.
    if (const auto code = FAltCode.Finish(*event)) {
        // The table's edit holds glyph codes of its font only.
        textCursor().insertText(QString(QChar(*code)), currentCharFormat());
        return;
    }
    // The modifiers are read at the release, so Ctrl must still be down when Enter is let go for
    // the text to be sent.
    if (IsEnter(event)) {
        if (event->modifiers() & Qt::ControlModifier)
            emit SendRequested();
        else
            emit Accepted();
        return;
    }
    if (IsForbiddenCtrl(event)) return;
    QTextEdit::keyReleaseEvent(event);
}

TGlyphTableForm::TGlyphTableForm(QWidget* parent, TGlyphTable table, QString programFolder)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      FTable(table),
      FProgramFolder(std::move(programFolder)),
      FEdit(new TTableEdit(this)),
      FGrid(new TGlyphGrid(table, this)),
      FKeys(new QLabel(this)),
      FKeysRow(new QHBoxLayout),
      FEditRow(new QHBoxLayout) {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    FEditRow->addWidget(FEdit, 1);
    layout->addLayout(FEditRow);
    layout->addWidget(FGrid);
    auto* help = new QToolButton(this);
    help->setObjectName("btnHelp");
    help->setAutoRaise(true);
    help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    help->setToolTip("Справка по работе с таблицей");
    connect(help, &QToolButton::clicked, this,
            [this] { OpenHelp(FProgramFolder, kHelpNoteEditor); });
    FKeys->setObjectName("pnlKeys");
    QFont keys("Times New Roman");
    keys.setPixelSize(21);
    keys.setBold(true);
    FKeys->setFont(keys);
    // Shows key names literally; the label would otherwise guess whether a text is markup.
    FKeys->setTextFormat(Qt::PlainText);
    FKeysRow->addWidget(help);
    FKeysRow->addWidget(FKeys, 1);
    layout->addLayout(FKeysRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(FGrid, &TGlyphGrid::Clicked, this, &TGlyphTableForm::CellClicked);
    // Posted rather than called directly, so the edit has finished with its key event before the
    // dialog closes or a message box opens.
    connect(FEdit, &TTableEdit::Accepted, this,
            [this] { QCoreApplication::postEvent(this, new QEvent(WM_TABLE_OK)); });
    connect(FEdit, &TTableEdit::SendRequested, this,
            [this] { QCoreApplication::postEvent(this, new QEvent(WM_TABLE_WORD)); });
    ClearEdit();
}

QString TGlyphTableForm::KeyPanel() const {
    return FKeys->text();
}

// Sets the font twice: as the document's default and, by family name, in the caret's format.
// CellClicked and the Alt codes insert with that format, so the glyphs carry the font's name with
// them when copied as rich text.
void TGlyphTableForm::ClearEdit() {
    FEdit->clear();
    QFont font(FTable == TGlyphTable::Greek ? "Vorda000" : "Vorda001");
    font.setPixelSize(27);
    FEdit->document()->setDefaultFont(font);
    QTextCharFormat format;
    format.setFontFamilies({font.family()});
    format.setProperty(kCharsetProperty, 0);
    FEdit->setCurrentCharFormat(format);
}

// Only the key panel is reset; the edit keeps its text, so a caller can put a word there before
// showing the table.
void TGlyphTableForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FKeys->clear();
    FEdit->setFocus();
}

// Code 0 stands for an empty cell and inserts a space. For a Hebrew letter the caret goes back to
// where the insertion began: clicking the cells of a, b and g in turn gives "a", "ba", "gba", with
// the caret at 0. Other glyphs leave it after them.
void TGlyphTableForm::CellClicked(unsigned char code) {
    QTextCursor cursor = FEdit->textCursor();
    if (code == 0) {
        cursor.insertText(" ");
        FKeys->clear();
    } else {
        const int caret = cursor.selectionStart();
        cursor.insertText(QString(QChar(code)), FEdit->currentCharFormat());
        FKeys->setText(QString::fromStdString(KeyPanelText(code, FTable)));
        // A Hebrew word entered in reading order reads right to left.
        if (FTable == TGlyphTable::Special && IsHebrewGlyph(code)) cursor.setPosition(caret);
    }
    // textCursor() returned a copy, so the moved caret takes effect only when it is set back.
    FEdit->setTextCursor(cursor);
    QCoreApplication::postEvent(this, new QEvent(WM_TABLE_FOCUS));
}

bool TGlyphTableForm::event(QEvent* event) {
    if (event->type() == WM_TABLE_FOCUS) {
        FEdit->setFocus();
        return true;
    }
    if (event->type() == WM_TABLE_OK) {
        accept();
        return true;
    }
    if (event->type() == WM_TABLE_WORD) {
        Send();
        return true;
    }
    return QDialog::event(event);
}

// The word processor is held as a reference to the caller's pointer, so a later change of that
// pointer is seen here. Both it and the preferences must outlive the form.
TFormCharTable::TFormCharTable(QWidget* parent, TPreference& preference,
                               IWordProcessor*& wordProcessor, QString programFolder)
    : TGlyphTableForm(parent, TGlyphTable::Greek, std::move(programFolder)),
      FPreference(preference),
      FWordProcessor(wordProcessor),
      FWord(Button(this, "btnWord", "Word", "Передача текста в Word")),
      FFontSize(new QSpinBox(this)) {
    setObjectName("FormCharTable");
    setWindowTitle(tr("Greek table"));
    QToolButton* copy =
        Button(this, "btnOk", tr("Copy"), "Передача греческого слова в словарь Vorda");
    EditRow()->addWidget(copy);
    EditRow()->addWidget(FWord);
    connect(copy, &QToolButton::clicked, this, &QDialog::accept);
    connect(FWord, &QToolButton::clicked, this, &TFormCharTable::Send);
    FFontSize->setObjectName("udFontSize");
    // Must come before the connection below: a new spin box holds 0, and the range lifts it to 8,
    // which would otherwise be written over the stored font size.
    FFontSize->setRange(8, 32);
    FFontSize->setToolTip("Размер шрифта для передачи в Word");
    connect(FFontSize, &QSpinBox::valueChanged, this,
            [this](int size) { FPreference.CommonWordFontSize = size; });
    KeysRow()->addWidget(FFontSize);
}

void TFormCharTable::showEvent(QShowEvent* event) {
    TGlyphTableForm::showEvent(event);
    // Worked out at each show, because the mode and the word processor may have changed while the
    // table was hidden.
    const bool word = DictionaryMode && FWordProcessor && FWordProcessor->Running();
    FWord->setEnabled(word);
    FFontSize->setVisible(word);
    FFontSize->setValue(FPreference.CommonWordFontSize);
}

void TFormCharTable::Send() {
    std::string failure = "Не могу найти окно Word";
    bool sent = false;
    // Checked again here, since Ctrl+Enter gets to Send even when the button is disabled, and the
    // word processor may have quit since the table was shown.
    if (DictionaryMode && FWordProcessor && FWordProcessor->Running()) {
        RichEdit().selectAll();
        TTextEditView view(RichEdit());
        const std::string rtf = CopyRichText(view, false, TPreference().RenderOptions());
        try {
            sent = FWordProcessor->InsertRichText(rtf, FPreference.CommonWordFontSize, failure);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        // A failure text that is still the initial one means no window was found and is shown as
        // it is; anything else is diagnostic detail and gets an introduction.
        if (!sent && failure != "Не могу найти окно Word")
            failure = "Не могу передать текст в активный документ Word. Системная диагностика: " +
                      failure;
    }
    // The edit is emptied only after a successful transfer, so a failed one leaves the word in
    // place. Both ways end in reject(), so the caller does not take the text as accepted.
    if (sent)
        RichEdit().clear();
    else
        ErrorBox(this, "Ошибка связи с Word\r\n" + QString::fromStdString(failure));
    reject();
}

// Leaves Send as the base class has it, so Ctrl+Enter does nothing in this table.
TFormSpecialCharTable::TFormSpecialCharTable(QWidget* parent, QString programFolder)
    : TGlyphTableForm(parent, TGlyphTable::Special, std::move(programFolder)) {
    setObjectName("FormSpecialCharTable");
    setWindowTitle(tr("Special symbols"));
    QToolButton* copy = Button(this, "btnOk", tr("Copy"), "Передача символов в редактор Vorda");
    EditRow()->addWidget(copy);
    connect(copy, &QToolButton::clicked, this, &QDialog::accept);
}
