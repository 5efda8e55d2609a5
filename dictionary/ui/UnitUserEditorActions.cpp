// The note editor's window and commands: its construction, the action table,
// menus and tool bars, and the insert commands. The rest of the editor (the
// notes, their list and saving, the enabling of commands, the typing format)
// lives in UnitUserEditor.cpp, which calls nothing of this file.

#include <QAction>
#include <QDateTime>
#include <QGridLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "dictionary/engine/UnitPreference.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/text/NoteText.h"
#include "dictionary/text/UnitConst.h"
#include "dictionary/ui/TvkStatusBar.h"
#include "dictionary/ui/UnitCharTable.h"
#include "dictionary/ui/UnitListSigns.h"
#include "dictionary/ui/UnitUserEditor.h"
#include "dictionary/ui/VordaActionTable.h"
#include "dictionary/ui/VordaHelp.h"
#include "platform/CodePage.h"
#include "richtext/qt/RichTextBridge.h"

namespace {

// Builds the note editor from tables and wires its commands. Each row of the action table becomes
// one QAction kept under its name, and the menus and tool bars look up that same action, so its
// enabled and checked state is shared wherever it appears. The actions must therefore exist before
// the menus are made. The insert commands follow one path: ApplyFormat sets the typing format,
// then InsertText writes with the format now current in the text. Signs and Hebrew put the
// reader's earlier format back afterwards, while Greek, the separator and the special characters
// leave a new one in force.
struct TEditorAction {
    const char* Name;
    const char* Caption;
    const char* Shortcut;
    const char* Hint;
};

// Name is the key for each later lookup: renaming a row means changing the wiring in CreateActions
// and the name lists in CreateMenus too. The captions are only marked for translation here, not
// translated.
const TEditorAction kEditorActions[] = {
    {"actArticleSave", QT_TRANSLATE_NOOP("TFormUserEditor", "&Save"), "Ctrl+S",
     "Сохранить|Проверка правильности и сохранение текста в файле"},
    {"actArticleDelete", QT_TRANSLATE_NOOP("TFormUserEditor", "&Delete note"), "",
     "Удалить заметку|Удаление заметки из файла"},
    {"actArticleReload", QT_TRANSLATE_NOOP("TFormUserEditor", "&Reload"), "",
     "Восстановить|Восстановление заметки из файла"},
    {"actArticleExit", QT_TRANSLATE_NOOP("TFormUserEditor", "&Exit"), "F10",
     "Выход|Возврат в словарь"},
    {"actEditUndo", QT_TRANSLATE_NOOP("TFormUserEditor", "&Undo"), "Ctrl+Z",
     "Отменить|Отмена последней операции редактирования"},
    {"actEditCut", QT_TRANSLATE_NOOP("TFormUserEditor", "Cu&t"), "Ctrl+X",
     "Вырезать|Удаление выделенного текста в буфер обмена"},
    {"actEditCopy", QT_TRANSLATE_NOOP("TFormUserEditor", "&Copy"), "Ctrl+C",
     "Копировать|Копирование выделенного текста в буфер обмена"},
    {"actEditPaste", QT_TRANSLATE_NOOP("TFormUserEditor", "&Paste"), "Ctrl+V",
     "Вставить|Вставка текста из буфера обмена"},
    {"actEditDelete", QT_TRANSLATE_NOOP("TFormUserEditor", "&Delete"), "Ctrl+Del",
     "Удалить|Удаление выделенного текста"},
    {"actEditSelectAll", QT_TRANSLATE_NOOP("TFormUserEditor", "Select &All"), "Ctrl+A",
     "Выделить все|Выделение всего текста"},
    {"actInsertAuthor", QT_TRANSLATE_NOOP("TFormUserEditor", "&Author"), "F3",
     "Имя автора|Вставка имени автора"},
    {"actInsertRussianSign", QT_TRANSLATE_NOOP("TFormUserEditor", "&Russian designation"), "F4",
     "Русское обозначение|Вставка русского условного обозначения"},
    {"actInsertLatinSign", QT_TRANSLATE_NOOP("TFormUserEditor", "&Latin designation"), "F5",
     "Латинское обозначение|Вставка латинского условного обозначения"},
    {"actInsertEnum", QT_TRANSLATE_NOOP("TFormUserEditor", "&Separator"), "F6",
     "Разделитель значений|Вставка разделителя, начинающего новое значение"},
    {"actInsertGraphSymbol", QT_TRANSLATE_NOOP("TFormUserEditor", "&Hebrew"), "F7",
     "Различные символы|Вставка символов хебраики и графических значков"},
    {"actInsertGreek", QT_TRANSLATE_NOOP("TFormUserEditor", "&Greek"), "F2",
     "Греческая таблица|Вставка греческого текста с помощью таблицы символов"},
    {"actFormatRussian", QT_TRANSLATE_NOOP("TFormUserEditor", "&Russian"), "Ctrl+R", "Русский"},
    {"actFormatGreek", QT_TRANSLATE_NOOP("TFormUserEditor", "&Greek"), "Ctrl+G", "Греческий"},
    {"actFormatLatin", QT_TRANSLATE_NOOP("TFormUserEditor", "&Latin"), "Ctrl+L", "Латинский"},
    {"actFormatBold", QT_TRANSLATE_NOOP("TFormUserEditor", "&Bold"), "Ctrl+B", "Полужирный"},
    {"actFormatItalic", QT_TRANSLATE_NOOP("TFormUserEditor", "&Italic"), "Ctrl+I", "Курсив"},
    {"actHelpContents", QT_TRANSLATE_NOOP("TFormUserEditor", "&Contents"), "F1",
     "Содержание|Получение справки по редактору текста"},
};

// Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB: 0x0000FF
// gives pure red and 0xFF0000 pure blue. Bits above the third byte are ignored.
QColor QtColor(std::uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace

// The note is dereferenced in the initialiser list to find its file, so it cannot be null.
// FSplitter has to stay declared before FList and FEdit, since both are created as its children.
// Their order of creation also puts the list at index 0, on the left, and the text at index 1.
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
    // The file's name is held in Windows-1251, so it goes through UTF-8 before it becomes a
    // QString.
    setWindowTitle(
        tr("Vorda Editor - %1").arg(QString::fromStdString(Windows1251ToUtf8(FFile->Name()))));
    setMinimumSize(300, 200);
    if (parent) setGeometry(parent->geometry());
    // The width is static and outlives each window. The splitter handler below stores whatever the
    // reader drags to, so the limits are applied here, when the next editor opens: 80 becomes 50,
    // and 0 becomes 5.
    ListPercent = std::clamp(ListPercent, 5, 50);

    FList->setObjectName("ListBox");
    QFont listFont("Vorda000");
    listFont.setPointSize(FPreference.ListFontSize);
    listFont.setBold(FPreference.ListFontBold);
    FList->setFont(listFont);
    FEdit->setAcceptRichText(true);
    QFont text("Times New Roman");
    // A size in pixels does not change with the screen's resolution. The default font applies only
    // to text whose own format names no font.
    text.setPixelSize(27);
    FEdit->document()->setDefaultFont(text);
    // Index 1 is the text, which takes the extra width when the window grows.
    FSplitter->setStretchFactor(1, 1);
    connect(FSplitter, &QSplitter::splitterMoved, this, [this](int left) {
        // In a window 1000 pixels wide, a handle dragged to 300 stores 30. The test keeps a window
        // without width from dividing by zero.
        if (width() > 0) ListPercent = left * 100 / width();
    });

    QFont statusFont("Arial");
    statusFont.setPixelSize(13);
    FStatus->setFont(statusFont);
    FStatus->SetImages(TTvkStatusBar::StandardImages());
    FStatus->ImageHelpIndex = kHelpMarkerIcon;
    // Runs on each draw of the status line, so the beep rule decides whether the icon counts as a
    // change worth a sound. The clock is cut to its low 32 bits, which wrap about every 49.7 days,
    // so only the difference between two nearby times has a meaning.
    FStatus->OnDraw = [this](int icon, const QString&) {
        if (FBeepRule.Changed(icon,
                              static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())))
            FBeeper.Beep();
        // Called for other icons as well, with false, so that the error colours go away with the
        // error.
        FStatus->ShowErrorColours(icon == kErrorIcon, palette());
    };
    // A click on a message that carries a help topic opens the topic; a click on one without a
    // topic clears the message.
    connect(FStatus, &TTvkStatusBar::Clicked, this, [this] {
        if (FStatus->HelpContext() > 0)
            OpenHelp(FProgramFolder, FStatus->HelpContext());
        else
            ShowStatus(TStatusKind::Clear, QString());
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The order matters here. CreateMenus looks up the actions made by CreateActions and casts
    // layout() to the QVBoxLayout created above. It also adds the tool bars to that layout, so
    // calling it before the splitter is added keeps them above the text.
    CreateActions();
    CreateMenus();
    layout->addWidget(FSplitter, 1);
    layout->addWidget(FStatus);

    connect(FList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ListItemChosen(FList->row(item)); });
    // The list shows a stretch of the file's notes, and reaching its first or last row refills it
    // around the note there, which lets the reader walk on through the file. An empty list reports
    // row -1, which equals count() - 1, so the test for row >= 0 is needed before FListNotes is
    // indexed. Changes that arrive while FBusy is set are passed over.
    connect(FList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!FBusy.IsSet() && (row == 0 || row == FList->count() - 1) && row >= 0 &&
            row < static_cast<int>(FListNotes.size()))
            FillList(FFile->IndexOf(FListNotes[static_cast<std::size_t>(row)]));
    });
    // The connection belongs to the present document object: giving FEdit another one with
    // setDocument would leave the commands following the old one.
    connect(FEdit->document(), &QTextDocument::modificationChanged, this,
            &TFormUserEditor::UpdateActions);
    connect(FEdit, &QTextEdit::selectionChanged, this, &TFormUserEditor::UpdateActions);
    connect(FEdit, &QTextEdit::undoAvailable, this, &TFormUserEditor::UpdateActions);
    // The end of a busy stretch sends no signal from the text, so the commands are brought up to
    // date from here.
    FBusy.OnReleased = [this] { UpdateActions(); };
    // Only the interval is set; the constructor does not start the timer.
    FFormatTimer->setInterval(300);
    connect(FFormatTimer, &QTimer::timeout, this, &TFormUserEditor::UpdateFormatIndicator);
    // Language and style keep their defaults, Russian and plain; colour and size come from the
    // palette and the preferences.
    FTypingFormat.Color = palette().color(QPalette::WindowText);
    FTypingFormat.Size = FPreference.TextFontSize;
    // Must agree with the default language of FTypingFormat. With this layout the Latin keys
    // "ckjdj" type "слово".
    FEdit->Layout = TKeyLayout::Russian;
}

void TFormUserEditor::CreateActions() {
    for (const TEditorAction& row : kEditorActions)
        FActions[row.Name] = MakeAction(*this, row.Name, row.Caption, row.Shortcut, row.Hint);
    // These actions are in no exclusive group, because a language and a style can be on together.
    // Qt flips a checkable action's mark at each trigger, so the mark is right only once it has
    // been set again from the format.
    for (const char* name : {"actFormatRussian", "actFormatGreek", "actFormatLatin",
                             "actFormatBold", "actFormatItalic"})
        Action(name)->setCheckable(true);
    // The editor is the context of each connection, so the slots are dropped when it is destroyed.
    const auto on = [this](const char* name, auto&& slot) {
        connect(Action(name), &QAction::triggered, this, slot);
    };
    // The save is only posted: the trigger returns before the text has been checked, and a caller
    // has to wait for the outcome.
    on("actArticleSave", [this] { PostSave(false); });
    // Deleting is allowed only when the text has no unsaved changes.
    on("actArticleDelete", [this] {
        if (!FBusy.IsSet() && !Modified()) DeleteNote();
    });
    // Shows the stored note again without asking, so unsaved typing is dropped.
    on("actArticleReload", [this] {
        if (!FBusy.IsSet()) ShowNote();
    });
    // Goes through close(), so a changed note still gets its question.
    on("actArticleExit", [this] { close(); });
    on("actEditUndo", [this] { FEdit->undo(); });
    on("actEditCut", [this] { FEdit->cut(); });
    on("actEditCopy", [this] { FEdit->copy(); });
    on("actEditPaste", [this] { FEdit->paste(); });
    // textCursor() returns a copy, but removing through it edits the document itself. Without a
    // selection nothing is removed, unlike the Delete key, which takes the next character.
    on("actEditDelete", [this] { FEdit->textCursor().removeSelectedText(); });
    on("actEditSelectAll", [this] { FEdit->selectAll(); });
    on("actInsertAuthor", [this] { InsertSign(0); });
    on("actInsertRussianSign", [this] { InsertSign(1); });
    on("actInsertLatinSign", [this] { InsertSign(2); });
    on("actInsertEnum", [this] {
        ApplyFormat(TNoteFormat::Latin, TNoteFormat::Plain, false, QtColor(kNoteSeparatorColor));
        InsertText("#) ");
        // The earlier format is not restored: the new meaning starts in plain Russian even if the
        // reader was typing bold Greek before.
        ApplyFormat(TNoteFormat::Russian, TNoteFormat::Plain, false,
                    palette().color(QPalette::WindowText));
    });
    on("actInsertGraphSymbol", [this] { InsertHebrew(); });
    on("actInsertGreek", [this] { InsertGreek(); });
    // Read once and captured by value, so the five format commands keep the colour the palette had
    // when the actions were made.
    const QColor text = palette().color(QPalette::WindowText);
    on("actFormatRussian",
       [this, text] { ApplyFormat(TNoteFormat::Russian, FTypingFormat.Style, false, text); });
    on("actFormatGreek",
       [this, text] { ApplyFormat(TNoteFormat::Greek, FTypingFormat.Style, false, text); });
    on("actFormatLatin",
       [this, text] { ApplyFormat(TNoteFormat::Latin, FTypingFormat.Style, false, text); });
    // Style holds a single value, so bold and italic replace each other: from italic, this command
    // gives bold, and a second trigger gives plain. The language stays as it was.
    on("actFormatBold", [this, text] {
        ApplyFormat(
            FTypingFormat.Language,
            FTypingFormat.Style == TNoteFormat::Bold ? TNoteFormat::Plain : TNoteFormat::Bold,
            false, text);
    });
    on("actFormatItalic", [this, text] {
        ApplyFormat(
            FTypingFormat.Language,
            FTypingFormat.Style == TNoteFormat::Italic ? TNoteFormat::Plain : TNoteFormat::Italic,
            false, text);
    });
    on("actHelpContents", [this] { OpenHelp(FProgramFolder, kHelpNoteEditor); });
}

void TFormUserEditor::CreateMenus() {
    auto* bar = new QMenuBar(this);
    // An empty name in the list stands for a separator.
    const auto menu = [this, bar](const char* title, std::initializer_list<const char*> names) {
        QMenu* m = bar->addMenu(tr(title));
        for (const char* name : names) {
            if (*name)
                m->addAction(Action(name));
            else
                m->addSeparator();
        }
        return m;
    };
    menu(QT_TR_NOOP("&Note"),
         {"actArticleSave", "actArticleDelete", "actArticleReload", "", "actArticleExit"});
    menu(QT_TR_NOOP("&Edit"), {"actEditUndo", "", "actEditCut", "actEditCopy", "actEditPaste",
                               "actEditDelete", "", "actEditSelectAll"});
    // The trailing empty name draws the line between these commands and the special characters
    // added below.
    QMenu* insert = menu(QT_TR_NOOP("&Insert"),
                         {"actInsertAuthor", "actInsertRussianSign", "actInsertLatinSign",
                          "actInsertEnum", "", "actInsertGraphSymbol", "actInsertGreek", ""});
    // These items are not put into FActions, so Action() cannot find them; their object names
    // identify them.
    const struct {
        const char* Name;
        const char* Caption;
        unsigned char Code;
        const char* Hint;
    } specials[] = {
        {"mnuSpecialChar1", QT_TR_NOOP("Symbol …   (Alt+0133)"), 133, "Вставить символ многоточия"},
        {"mnuSpecialChar2", QT_TR_NOOP("Symbol «   (Alt+0171)"), 171,
         "Вставить символ левой кавычки"},
        {"mnuSpecialChar3", QT_TR_NOOP("Symbol »   (Alt+0187)"), 187,
         "Вставить символ правой кавычки"},
    };
    for (const auto& special : specials) {
        QAction* item = insert->addAction(tr(special.Caption));
        item->setObjectName(special.Name);
        item->setStatusTip(special.Hint);
        // Copied out because the table is local and gone by the time the item is triggered.
        const unsigned char code = special.Code;
        connect(item, &QAction::triggered, this, [this, code] { InsertSpecial(code); });
    }
    menu(QT_TR_NOOP("&Format"), {"actFormatRussian", "actFormatGreek", "actFormatLatin", "",
                                 "actFormatBold", "actFormatItalic"});
    menu(QT_TR_NOOP("&?"), {"actHelpContents"});
    // The layout keeps its menu bar above all its items, whatever the order in which they are
    // added.
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);

    auto* tools = new QWidget(this);
    tools->setObjectName("ControlBar");
    // Two bars to a row, so that every button shows at the editor's size.
    auto* rows = new QGridLayout(tools);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    int place = 0;
    const struct {
        const char* Name;
        const char* Caption;
        std::initializer_list<const char*> Actions;
    } bars[] = {
        {"ToolBarFile", QT_TR_NOOP("Note"), {"actArticleSave", "actArticleExit"}},
        {"ToolBarEdit",
         QT_TR_NOOP("Edit"),
         {"actEditUndo", "actEditCut", "actEditCopy", "actEditPaste"}},
        {"ToolBarInsert",
         QT_TR_NOOP("Insert"),
         {"actInsertEnum", "actInsertGraphSymbol", "actInsertGreek"}},
        {"ToolBarFormat",
         QT_TR_NOOP("Format"),
         {"actFormatRussian", "actFormatGreek", "actFormatLatin", "actFormatBold",
          "actFormatItalic"}},
    };
    for (const auto& b : bars) {
        auto* toolBar = new QToolBar(tr(b.Caption), tools);
        toolBar->setObjectName(b.Name);
        toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        for (const char* name : b.Actions) toolBar->addAction(Action(name));
        // Fills row by row: the four bars land at (0,0), (0,1), (1,0) and (1,1).
        rows->addWidget(toolBar, place / 2, place % 2);
        ++place;
    }
    // Column 2 holds nothing and takes the spare width, which keeps the bars packed to the left.
    rows->setColumnStretch(2, 1);
    static_cast<QVBoxLayout*>(layout())->addWidget(tools);
}

// Writes at the start of the selection and replaces nothing: with characters 10 to 14 selected,
// "#) " goes in at 10, the selected text follows it, and the caret ends at 13. The format is
// whatever is current in FEdit, so callers run ApplyFormat first.
void TFormUserEditor::InsertText(const QString& text) {
    QTextCursor cursor = FEdit->textCursor();
    const int start = cursor.selectionStart();
    cursor.clearSelection();
    cursor.setPosition(start);
    cursor.insertText(text, FEdit->currentCharFormat());
    cursor.setPosition(start + static_cast<int>(text.size()));
    FEdit->setTextCursor(cursor);
    // Moving the caret makes QTextEdit take its format from the neighbouring text, so the typing
    // format has to be applied again.
    ApplyTypingFormat();
}

// The argument indexes the table below without a check, so it must be 0, 1 or 2.
void TFormUserEditor::InsertSign(int which) {
    struct TTable {
        const std::vector<TArticleSign>& Rows;
        const char* Title;
        int Language;
        int Style;
        bool AuthorSize;
        std::uint32_t Color;
    };
    // The order is fixed by the calls in CreateActions: 0 for authors, 1 for Russian and 2 for
    // Latin designations.
    const TTable tables[] = {
        {AuthorSigns(), "Перечень греческих авторов, вошедших в словарь", TNoteFormat::Latin,
         TNoteFormat::Plain, true, kNoteAuthorColor},
        {RussianSigns(), "Русские условные обозначения", TNoteFormat::Russian, TNoteFormat::Italic,
         false, kNoteSignColor},
        {LatinSigns(), "Латинские условные обозначения", TNoteFormat::Latin, TNoteFormat::Italic,
         false, kNoteSignColor},
    };
    const TTable& table = tables[which];
    TDlgListSigns dialog(this, table.Title, table.Rows);
    // Nothing has been changed yet, so a cancelled or empty choice leaves both text and format as
    // they were.
    if (dialog.exec() != QDialog::Accepted || dialog.Selected().empty()) return;
    QString sign = QString::fromStdString(Windows1251ToUtf8(dialog.Selected()));
    // An author's name with a space keeps it unbreakable, as the check reads it.
    if (which == 0) sign.replace(' ', QChar(0xA0));
    FSavedFormat = FTypingFormat;
    ApplyFormat(table.Language, table.Style, table.AuthorSize, QtColor(table.Color));
    InsertText(sign);
    // Must come after InsertText, which applies the sign's format once more at its end. A reader
    // typing bold Greek goes on in bold Greek after an italic sign.
    FTypingFormat = FSavedFormat;
    ApplyTypingFormat();
}

void TFormUserEditor::InsertHebrew() {
    TFormSpecialCharTable table(this, FProgramFolder);
    if (table.exec() != QDialog::Accepted) return;
    FSavedFormat = FTypingFormat;
    ApplyFormat(TNoteFormat::Symbol, TNoteFormat::Plain, false,
                palette().color(QPalette::WindowText));
    // Only the characters are taken from the table's window; their look comes from the Symbol
    // format just applied.
    InsertText(table.RichEdit().toPlainText());
    FTypingFormat = FSavedFormat;
    ApplyTypingFormat();
}

// The table is shared with the rest of the program, so text left from an earlier use is cleared
// first. DictionaryMode stays false afterwards, and another user of the table must set the mode it
// needs. The typing format stays Greek after the insertion, with the style kept, so the reader can
// go on typing Greek.
void TFormUserEditor::InsertGreek() {
    FCharTable.ClearEdit();
    FCharTable.DictionaryMode = false;
    if (FCharTable.exec() != QDialog::Accepted) return;
    ApplyFormat(TNoteFormat::Greek, FTypingFormat.Style, false,
                palette().color(QPalette::WindowText));
    InsertText(FCharTable.RichEdit().toPlainText());
}

void TFormUserEditor::InsertSpecial(unsigned char code) {
    ApplyFormat(TNoteFormat::Latin, TNoteFormat::Plain, false,
                palette().color(QPalette::WindowText));
    // Code 133 is the ellipsis in Windows-1251 but a control character in Unicode, so it is mapped
    // to U+2026. Codes 171 and 187 are the same quotation marks in both and pass unchanged. A
    // further code needs its own mapping unless the two values agree.
    InsertText(code == 133 ? QString(QChar(0x2026)) : QString(QChar(code)));
}
