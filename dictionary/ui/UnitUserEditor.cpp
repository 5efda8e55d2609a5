#include "dictionary/ui/UnitUserEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "dictionary/engine/UnitPreference.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/text/NoteText.h"
#include "dictionary/text/TypedText.h"
#include "dictionary/text/UnitVorda000Greek.h"
#include "dictionary/ui/ArticleViewText.h"
#include "dictionary/ui/KeyboardInput.h"
#include "dictionary/ui/TvkStatusBar.h"
#include "dictionary/ui/UnitDlgBox.h"
#include "dictionary/ui/VordaHelp.h"
#include "dictionary/ui/rules/SearchLineRules.h"
#include "platform/CodePage.h"
#include "platform/Utf8.h"
#include "richtext/RtfReader.h"
#include "richtext/qt/RichTextBridge.h"

int TFormUserEditor::ListPercent = 20;

namespace {

// The editor's own message: save (wParam 1: and close).
const QEvent::Type WM_EDITOR_SAVE = static_cast<QEvent::Type>(QEvent::User + 0x0BD0);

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

void TNoteTextEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;  // one paragraph
    const QString typed = event->text();
    if (typed.isEmpty() || typed.at(0).unicode() < 32 ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    if (document()->characterCount() - 1 >= kMaxNoteLength) return;
    textCursor().insertText(TypedInLayout(*event, Layout), currentCharFormat());
}

bool TNoteTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() || source->hasFormat("text/rtf") ||
           source->hasFormat("application/rtf");
}

void TNoteTextEdit::insertFromMimeData(const QMimeData* source) {
    for (const char* type : {"text/rtf", "application/rtf"}) {
        if (!source->hasFormat(type)) continue;
        QTextDocument pasted;
        FillTextDocument(pasted, ReadRtf(source->data(type).toStdString()));
        textCursor().insertFragment(QTextDocumentFragment(&pasted));
        return;
    }
    if (!source->hasText()) return;
    // Unicode Greek from any program becomes Greek runs; the rest keeps the
    // format at the caret.
    const QString text = source->text();
    const QTextCharFormat plain = currentCharFormat();
    QTextCharFormat greek = plain;
    greek.setFontFamilies({"Vorda000"});
    greek.setProperty(kCharsetProperty, 0);
    QTextCursor cursor = textCursor();
    QString piece;
    bool inGreek = false;
    const auto flush = [&] {
        if (piece.isEmpty()) return;
        cursor.insertText(inGreek ? GreekGlyphs(piece) : piece, inGreek ? greek : plain);
        piece.clear();
    };
    for (const QChar c : text) {
        if (IsGreekBlock(c.unicode()) != inGreek) {
            flush();
            inGreek = IsGreekBlock(c.unicode());
        }
        piece += c;
    }
    flush();
    setTextCursor(cursor);
}

TFormUserEditor::TFormUserEditor(QWidget* parent, TUserArticle* note, TPreference& preference,
                                 TFormCharTable& charTable, QString programFolder)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      FNote(note),
      FFile(note->Owner()),
      FPreference(preference),
      FCharTable(charTable),
      FProgramFolder(std::move(programFolder)),
      FSplitter(new QSplitter(Qt::Horizontal, this)),
      FList(new QListWidget(FSplitter)),
      FEdit(new TNoteTextEdit(FSplitter)),
      FStatus(new TTvkStatusBar(this)),
      FFormatTimer(new QTimer(this)) {
    setObjectName("FormUserEditor");
    setWindowTitle("Vorda Editor - " + QString::fromStdString(Windows1251ToUtf8(FFile->Name())));
    setMinimumSize(300, 200);
    if (parent) setGeometry(parent->geometry());
    ListPercent = std::clamp(ListPercent, 5, 50);

    FList->setObjectName("ListBox");
    QFont listFont("Vorda000");
    listFont.setPointSize(FPreference.ListFontSize);
    listFont.setBold(FPreference.ListFontBold);
    FList->setFont(listFont);
    FEdit->setAcceptRichText(true);
    QFont text("Times New Roman");
    text.setPixelSize(27);
    FEdit->document()->setDefaultFont(text);
    FSplitter->setStretchFactor(1, 1);
    connect(FSplitter, &QSplitter::splitterMoved, this, [this](int left) {
        if (width() > 0) ListPercent = left * 100 / width();
    });

    QFont statusFont("Arial");
    statusFont.setPixelSize(13);
    FStatus->setFont(statusFont);
    FStatus->SetImages(TTvkStatusBar::StandardImages());
    FStatus->ImageHelpIndex = kHelpMarkerIcon;
    FStatus->OnDraw = [this](int icon, const QString&) {
        if (FBeepRule.Changed(icon,
                              static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())))
            FBeeper.Beep();
        FStatus->ShowErrorColours(icon == kErrorIcon, palette());
    };
    connect(FStatus, &TTvkStatusBar::Clicked, this, [this] {
        if (FStatus->HelpContext() > 0)
            OpenHelp(FProgramFolder, FStatus->HelpContext());
        else
            ShowStatus(TStatusKind::Clear, QString());
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CreateActions();
    CreateMenus();
    layout->addWidget(FSplitter, 1);
    layout->addWidget(FStatus);

    connect(FList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ListItemChosen(FList->row(item)); });
    connect(FList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!FBusy && (row == 0 || row == FList->count() - 1) && row >= 0 &&
            row < static_cast<int>(FListNotes.size()))
            FillList(FFile->IndexOf(FListNotes[static_cast<std::size_t>(row)]));
    });
    connect(FEdit->document(), &QTextDocument::modificationChanged, this,
            &TFormUserEditor::UpdateActions);
    connect(FEdit, &QTextEdit::selectionChanged, this, &TFormUserEditor::UpdateActions);
    connect(FEdit, &QTextEdit::undoAvailable, this, &TFormUserEditor::UpdateActions);
    FFormatTimer->setInterval(300);
    connect(FFormatTimer, &QTimer::timeout, this, &TFormUserEditor::UpdateFormatIndicator);
    FTypingFormat.Color = palette().color(QPalette::WindowText);
    FTypingFormat.Size = FPreference.TextFontSize;
    FEdit->Layout = TKeyLayout::Russian;
}

TFormUserEditor::~TFormUserEditor() {
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

QAction* TFormUserEditor::Action(const char* name) const {
    const auto found = FActions.find(name);
    return found == FActions.end() ? nullptr : found->second;
}

void TFormUserEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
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

void TFormUserEditor::ShowNote() {
    if (!FNote->Text().empty()) {
        // The three marking colours, whatever the reader chose for articles:
        // an untouched note must pass the check when it is saved again.
        TRenderOptions options;
        options.TextFontSize = FPreference.TextFontSize;
        options.TextAuthorSizePercent = FPreference.TextAuthorSizePercent;
        FEdit->setUpdatesEnabled(false);
        ShowRendered(*FEdit, FNote->Text(), options);
        // The rendered text ends its last paragraph; the note is one text.
        QTextCursor last(FEdit->document());
        last.movePosition(QTextCursor::End);
        if (last.block().length() == 1 && FEdit->document()->blockCount() > 1) {
            last.deletePreviousChar();
        }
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
    FEdit->document()->setModified(false);
    UpdateActions();
}

void TFormUserEditor::FillList(int around) {
    FBusy = true;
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
        FListNotes.push_back(note);
    }
    const int selected = around - first;
    FList->setCurrentRow(selected);
    if (QListWidgetItem* item = FList->item(std::max(0, selected - rows / 2)))
        FList->scrollToItem(item, QAbstractItemView::PositionAtTop);
    FBusy = false;
    UpdateActions();
}

void TFormUserEditor::ListItemChosen(int row) {
    if (FBusy || Modified() || row < 0 || row >= static_cast<int>(FListNotes.size())) return;
    FNote = FListNotes[static_cast<std::size_t>(row)];
    ShowNote();
}

void TFormUserEditor::ShowStatus(TStatusKind kind, const QString& text, int help) {
    const TStatusMessage message = MakeStatus(kind, text.toStdString(), help);
    if (IsRecordedStatus(kind)) FLastStatus = message;
    FStatus->ShowMessage(message.Icon, QString::fromStdString(message.Text), message.HelpContext);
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

bool TFormUserEditor::Save(bool close) {
    if (FBusy) return false;
    FBusy = true;
    FFormatTimer->stop();
    ShowStatus(TStatusKind::Progress, "Преобразование текста во внутренний формат словаря");
    TTextEditView view(*FEdit);
    const int limit = view.Length();
    ArticleText stored;
    bool saved = true;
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
            view.Select(e.Position, 1);
        }
    }
    FBusy = false;
    FFormatTimer->start();
    if (!saved) return false;
    FNote->SetText(stored);
    if (FNote->Text().empty()) DeleteNote();
    FEdit->document()->setModified(false);
    if (close) {
        accept();
    } else {
        ShowNote();
    }
    return true;
}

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
    if (FBusy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);  // through done(), which may keep the editor open
}

void TFormUserEditor::done(int result) {
    if (FBusy) return;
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
    FClosing = true;
    FinishFile();
    QDialog::done(result);
}

void TFormUserEditor::FinishFile() {
    FFormatTimer->stop();
    if (FNote && (FNote->Text().empty() || FNote->Index() < 0)) {
        FFile->Modified = true;
        FFile->DeleteNote(FNote);
        FNote = nullptr;
    }
    if (!FFile->Modified) return;
    FBusy = true;
    try {
        ShowStatus(TStatusKind::Progress, "Сохранение");
        FFile->Save();
    } catch (const std::exception& e) {
        FSaveFailure = QString::fromStdString(e.what());
    }
    FBusy = false;
    ShowStatus(TStatusKind::Clear, QString());
}
