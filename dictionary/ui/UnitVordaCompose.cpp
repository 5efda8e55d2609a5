// The dictionary window's composition: panels, lists, tool bars, menus and
// the actions they point to, and the creation steps.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/TvkControlBarManager.h"
#include "dictionary/ui/TvkStatusBar.h"
#include "dictionary/ui/UnitVorda.h"

namespace {

// One command of the window: its name, category, caption, shortcut and hint
// (short part for the tooltip, long part after "|" for the status line).
struct TActionRow {
    const char* Name;
    const char* Category;
    const char* Caption;
    const char* Shortcut;
    const char* Hint;
};

const TActionRow kActions[] = {
    {"actVordaPreference", "Vorda", "&Settings...", "F9",
     "Параметры программы|Предпочтительные параметры и настройки программы"},
    {"actVordaExit", "Vorda", "&Exit", "", "Выход|Завершение работы Vorda"},
    {"actSearchExtended", "Search", "&Extended", "F5",
     "Расширенный поиск|Поиск греческого слова с учетом морфологии и грамматики"},
    {"actSearchText", "Search", "&Search", "Ctrl+F",
     "Полнотекстовый поиск|Поиск русского или греческого слова по всему словарю"},
    {"actSearchTextContinue", "Search", "&Next", "F3",
     "Продолжение|Продолжение поиска русского или греческого слова в оставшейся части словаря"},
    {"actSearchGreek", "Search", "&Greek", "Ctrl+G",
     "Греческий|Подготовка для ввода греческого слова"},
    {"actSearchRussian", "Search", "&Russian", "Ctrl+R",
     "Русский|Подготовка для ввода русского слова"},
    {"actSearchSelectAll", "Search", "Select &All", "Ctrl+A",
     "Выделить все|Выделение всего текста статьи"},
    {"actSearchPaste", "Search", "&Paste", "Ctrl+V",
     "Вставить|Вставка содержимого буфера обмена в строку поиска"},
    {"actViewArticleEnum", "View", "&Meanings", "F4",
     "Вид статьи|Отображение списка значений словарной статьи"},
    {"actHelpContent", "Help", "&Contents", "F1", "Содержание|Содержание справки по Vorda"},
    {"actHelpAbout", "Help", "&About...", "", "О программе|Информация о программе и ее версии"},
};

// A small picture of a letter or sign, for buttons and tabs without a
// picture of their own in the desktop's theme.
QIcon SignIcon(const QString& sign, const QColor& colour = QColor(0, 0, 128)) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("DejaVu Serif");
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, sign);
    return QIcon(pixmap);
}

QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(name, QApplication::style()->standardIcon(fallback));
}

}  // namespace

TFormVorda::TFormVorda(TVordaPaths paths, TTvkSingletonRun* guard)
    : FPaths(std::move(paths)), FGuard(guard), FConverter(FPaths.ProgramFolder.toStdString()) {
    setObjectName("FormVorda");
    setWindowTitle("Vorda");
    setMinimumSize(200, 200);
    FDictionary.SetPreference(&FPreference);
    FDictionary.SetErrorBox(this);
    FDictionary.NotesFolder = FPaths.UserFolder.toStdString();
    FDictionary.DriverFolder = FPaths.ProgramFolder.toStdString();

    CreateActions();
    CreatePanels();
    CreateMenus();
    CreateToolBars();

    // The hint window: Arial, Cyrillic, 9 points.
    QToolTip::setFont(QFont("Arial", 9));
    QDir().mkpath(FPaths.UserFolder);
    LoadWindowState();
    ApplyListFont();
    SetSearchMode(false, TSearchMode::Greek, true);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TFormVorda::UpdateActions);
    UpdateActions();
}

QAction* TFormVorda::Action(const char* name) const {
    const auto found = FActions.find(name);
    return found == FActions.end() ? nullptr : found->second;
}

void TFormVorda::CreateActions() {
    for (const TActionRow& row : kActions) {
        auto* action = new QAction(row.Caption, this);
        action->setObjectName(row.Name);
        action->setProperty("category", row.Category);
        if (*row.Shortcut) action->setShortcut(QKeySequence(row.Shortcut));
        action->setShortcutContext(Qt::WindowShortcut);
        const QString hint = QString::fromUtf8(row.Hint);
        action->setToolTip(hint.section('|', 0, 0));
        action->setStatusTip(hint.section('|', 1));
        addAction(action);
        FActions[row.Name] = action;
    }
    Action("actViewArticleEnum")->setCheckable(true);
    Action("actSearchGreek")->setIcon(SignIcon("α"));
    Action("actSearchRussian")->setIcon(SignIcon("Я"));
    Action("actSearchText")->setIcon(ThemeIcon("edit-find", QStyle::SP_FileDialogContentsView));
    Action("actSearchTextContinue")->setIcon(ThemeIcon("go-next", QStyle::SP_ArrowForward));
    Action("actSearchExtended")->setIcon(SignIcon("α*", QColor(0, 96, 0)));
    Action("actSearchPaste")->setIcon(ThemeIcon("edit-paste", QStyle::SP_DialogOpenButton));
    Action("actViewArticleEnum")->setIcon(SignIcon("1.", QColor(0, 0, 255)));
    Action("actHelpContent")->setIcon(ThemeIcon("help-contents", QStyle::SP_DialogHelpButton));

    connect(Action("actVordaPreference"), &QAction::triggered, this,
            [this] { ShowPreferences(-1); });
    connect(Action("actVordaExit"), &QAction::triggered, this, &QWidget::close);
    connect(Action("actSearchExtended"), &QAction::triggered, this, [this] {
        if (!FBusy) PostDictMessage(WM_DICT_EXTSEARCH);
    });
    connect(Action("actSearchText"), &QAction::triggered, this, [this] {
        if (!FBusy) PostDictMessage(WM_DICT_TEXTSEARCH, 0);
    });
    connect(Action("actSearchTextContinue"), &QAction::triggered, this, [this] {
        if (!FBusy) PostDictMessage(WM_DICT_TEXTSEARCH, LF_CONTINUE);
    });
    connect(Action("actSearchGreek"), &QAction::triggered, this, [this] {
        FSearchLine->setFocus();
        SetSearchMode(true, TSearchMode::Greek, true);
        ShowInfo("Строка поиска подготовлена для ввода греческого слова или фразы");
    });
    connect(Action("actSearchRussian"), &QAction::triggered, this, [this] {
        FSearchLine->setFocus();
        SetSearchMode(true, TSearchMode::Russian, true);
        ShowInfo("Строка поиска подготовлена для ввода русского слова или фразы");
    });
    connect(Action("actSearchSelectAll"), &QAction::triggered, this,
            [this] { FArticle->selectAll(); });
    connect(Action("actSearchPaste"), &QAction::triggered, this, [this] {
        if (PasteSearchWord(true)) ShowInfo("Текст из буфера обмена вставлен в строку поиска");
    });
    connect(Action("actViewArticleEnum"), &QAction::toggled, this, [this](bool on) {
        const auto wrap = on ? QTextEdit::NoWrap : QTextEdit::WidgetWidth;
        FArticle->setLineWrapMode(wrap);
        FNote->setLineWrapMode(wrap);
        ShowInfo(on ? "Значения словарной статьи располагаются как список перечислений"
                    : "Значения словарной статьи располагаются сплошным текстом");
    });
    connect(Action("actHelpContent"), &QAction::triggered, this,
            [this] { OpenHelpContext(kHelpContents); });
    connect(Action("actHelpAbout"), &QAction::triggered, this, &TFormVorda::ShowAbout);
}

void TFormVorda::CreatePanels() {
    auto* client = new QWidget(this);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);

    FSplitterLeftRight = new QSplitter(Qt::Horizontal, client);
    FSplitterLeftRight->setObjectName("SplitterLeftRight");
    FSplitterLeftRight->setChildrenCollapsible(false);

    auto* left = new QWidget(FSplitterLeftRight);
    left->setObjectName("PanelLeft");
    left->setMinimumWidth(50);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(2);
    FSearchLine = new TSearchLineEdit(left);
    leftLayout->addWidget(FSearchLine);
    FPages = new QTabWidget(left);
    FPages->setObjectName("PageControl");
    FPages->setDocumentMode(true);
    struct TPage {
        const char* Sheet;
        const char* List;
        QIcon Icon;
        const char* Tip;
    };
    const TPage pages[] = {
        {"TabSheetWords", "ListBoxWords", SignIcon("Α"), "Список словарных статей"},
        {"TabSheetGoto", "ListBoxGoto", ThemeIcon("document-open-recent", QStyle::SP_ArrowBack),
         "История переходов по словарным статьям"},
        {"TabSheetBookmarks", "ListBoxBookmarks", SignIcon("✓", QColor(160, 0, 0)), "Закладки"},
        {"TabSheetSearch", "ListBoxSearch",
         ThemeIcon("edit-find", QStyle::SP_FileDialogContentsView),
         "Результаты расширенного или полнотекстового поиска"},
    };
    for (int tag = 0; tag < 4; ++tag) {
        auto* list = new TDescriptorListBox(tag, pages[tag].List);
        list->setProperty("sheet", pages[tag].Sheet);
        FLists[tag] = list;
        FPages->addTab(list, pages[tag].Icon, QString());
        FPages->setTabToolTip(tag, pages[tag].Tip);
        connect(list, &TDescriptorListBox::OpenRequested, this,
                [this](int t) { PostDictMessage(WM_DICT_OPENITEM, t); });
    }
    connect(FLists[0], &QListWidget::currentRowChanged, this, &TFormVorda::WordListRowChanged);
    connect(FPages, &QTabWidget::currentChanged, this, &TFormVorda::TabChanged);
    leftLayout->addWidget(FPages, 1);

    FSplitterNote = new QSplitter(Qt::Vertical, FSplitterLeftRight);
    FSplitterNote->setObjectName("PanelRight");
    FArticle = new QTextEdit(FSplitterNote);
    FArticle->setObjectName("RichEditArticle");
    FArticle->setReadOnly(true);
    FArticle->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FPanelNote = new QWidget(FSplitterNote);
    FPanelNote->setObjectName("PanelNote");
    auto* noteLayout = new QVBoxLayout(FPanelNote);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    noteLayout->setSpacing(0);
    FNoteHeader = new QLabel("Notes", FPanelNote);
    FNoteHeader->setObjectName("HeaderControlNote");
    FNoteHeader->setFrameStyle(QFrame::Panel | QFrame::Raised);
    noteLayout->addWidget(FNoteHeader);
    FNote = new QTextEdit(FPanelNote);
    FNote->setObjectName("RichEditNote");
    FNote->setReadOnly(true);
    noteLayout->addWidget(FNote, 1);
    FSplitterNote->setCollapsible(0, false);
    FSplitterNote->setStretchFactor(0, 1);

    FSplitterLeftRight->setStretchFactor(1, 1);
    clientLayout->addWidget(FSplitterLeftRight, 1);

    FStatusBar = new TTvkStatusBar(client);
    QFont statusFont("Arial");
    statusFont.setPixelSize(13);
    FStatusBar->setFont(statusFont);
    FStatusBar->SetImages({
        style()->standardIcon(QStyle::SP_MessageBoxInformation),
        style()->standardIcon(QStyle::SP_MessageBoxWarning),
        style()->standardIcon(QStyle::SP_MessageBoxCritical),
        style()->standardIcon(QStyle::SP_FileDialogInfoView),
        style()->standardIcon(QStyle::SP_BrowserReload),
        style()->standardIcon(QStyle::SP_DialogHelpButton),
    });
    FStatusBar->ImageHelpIndex = kHelpMarkerIcon;
    FStatusBar->OnDraw = [this](int icon, const QString&) { StatusDrawn(icon); };
    connect(FStatusBar, &TTvkStatusBar::Clicked, this, &TFormVorda::StatusClicked);
    clientLayout->addWidget(FStatusBar);

    // The scratch box where the clipboard and the search line are examined.
    FScratch = new QTextEdit(client);
    FScratch->setObjectName("RichEditClipboard");
    FScratch->setEnabled(false);
    FScratch->hide();

    connect(FSearchLine, &TSearchLineEdit::LookupRequested, this,
            [this](int flags) { PostDictMessage(WM_DICT_LOOKUP, flags); });
    connect(FSearchLine, &TSearchLineEdit::GotoWordsRequested, this,
            [this] { PostDictMessage(WM_DICT_GOTOWORDS); });
    connect(FSearchLine, &TSearchLineEdit::Entered, this, &TFormVorda::SearchLineEntered);
    connect(FSearchLine, &TSearchLineEdit::Left, this, &TFormVorda::SearchLineLeft);
    connect(FSearchLine, &TSearchLineEdit::MimeOffered, this, [this](const QMimeData* source) {
        if (PasteSearchWord(true, source))
            ShowInfo("Текст из буфера обмена вставлен в строку поиска");
    });
    connect(FSearchLine, &TSearchLineEdit::ContextMenuRequested, this,
            [this](const QPoint& at) { FPopupMenuSearch->popup(at); });
    connect(FSearchLine, &QTextEdit::textChanged, this, &TFormVorda::UpdateActions);
    setCentralWidget(client);
}

void TFormVorda::CreateMenus() {
    const auto menu = [this](const char* name, std::initializer_list<const char*> actions) {
        auto* m = new QMenu(this);
        m->setObjectName(name);
        for (const char* action : actions) {
            if (*action)
                m->addAction(Action(action));
            else
                m->addSeparator();
        }
        return m;
    };
    FPopupMenuSearch =
        menu("PopupMenuSearch", {"actSearchPaste", "", "actSearchGreek", "actSearchRussian", "",
                                 "actSearchText", "actSearchTextContinue", "actSearchExtended"});
    FPopupMenuArticle = menu("PopupMenuArticle", {"actSearchSelectAll", "", "actViewArticleEnum"});
    FArticle->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FArticle, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { FPopupMenuArticle->popup(FArticle->mapToGlobal(at)); });

    struct TMenuButton {
        const char* Button;
        const char* Caption;
        std::initializer_list<const char*> Actions;
    };
    const TMenuButton buttons[] = {
        {"btnMenuVorda", "&Vorda", {"actVordaPreference", "", "actVordaExit"}},
        {"btnMenuSearch",
         "&Search",
         {"actSearchExtended", "actSearchText", "actSearchTextContinue", "", "actSearchGreek",
          "actSearchRussian", "", "actSearchSelectAll", "actSearchPaste"}},
        {"btnMenuView", "&View", {"actViewArticleEnum"}},
        {"btnMenuHelp", "&?", {"actHelpContent", "", "actHelpAbout"}},
    };
    auto* bar = new QToolBar("Menu", this);
    bar->setObjectName("ToolBarMenu");
    bar->setFloatable(false);
    for (const TMenuButton& b : buttons) {
        auto* button = new QToolButton(bar);
        button->setObjectName(b.Button);
        button->setText(b.Caption);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setAutoRaise(true);
        QMenu* m = menu(QString(b.Button).replace("btn", "").toUtf8().constData(), b.Actions);
        button->setMenu(m);
        bar->addWidget(button);
    }
    addToolBar(Qt::TopToolBarArea, bar);
}

void TFormVorda::CreateToolBars() {
    struct TBar {
        const char* Name;
        const char* Caption;
        std::initializer_list<std::pair<const char*, const char*>> Buttons;
    };
    const TBar bars[] = {
        {"ToolBarMain",
         "Main",
         {{"btnSearchExtended", "actSearchExtended"},
          {"btnSearchText", "actSearchText"},
          {"btnSearchTextContinue", "actSearchTextContinue"},
          {"btnViewArticleEnum", "actViewArticleEnum"}}},
        {"ToolBarText",
         "Text",
         {{"btnSearchGreek", "actSearchGreek"},
          {"btnSearchRussian", "actSearchRussian"},
          {"btnSearchPaste", "actSearchPaste"}}},
    };
    for (const TBar& b : bars) {
        auto* bar = new QToolBar(b.Caption, this);
        bar->setObjectName(b.Name);
        bar->setFloatable(false);
        bar->setIconSize(QSize(20, 20));
        for (const auto& [buttonName, actionName] : b.Buttons) {
            auto* button = new QToolButton(bar);
            button->setObjectName(buttonName);
            button->setDefaultAction(Action(actionName));
            button->setAutoRaise(true);
            bar->addWidget(button);
        }
        addToolBar(Qt::TopToolBarArea, bar);
    }
    FControlBarManager = new TTvkControlBarManager(*this, "Quell", "Vorda");
}

QMenu* TFormVorda::createPopupMenu() {
    return FControlBarManager->CreateHostMenu(this);
}
