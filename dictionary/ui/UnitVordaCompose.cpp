// The dictionary window's composition: the creation steps, the panels, the
// lists and the status line.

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
#include "dictionary/ui/NoteHeader.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/TvkControlBarManager.h"
#include "dictionary/ui/TvkStatusBar.h"
#include "dictionary/ui/UnitCharTable.h"
#include "dictionary/ui/UnitVorda.h"
#include "platform/qt/DesktopIcons.h"

TFormVorda::TFormVorda(TVordaPaths paths, TTvkSingletonRun* guard)
    : FPaths(std::move(paths)), FGuard(guard), FConverter(FPaths.ProgramFolder.toStdString()) {
    setObjectName("FormVorda");
    setWindowTitle("Vorda");
    setMinimumSize(200, 200);
    FDictionary.SetPreference(&FPreference);
    FDictionary.SetErrorBox(this);
    FDictionary.NotesFolder = FPaths.UserFolder.toStdString();
    FDictionary.DriverFolder = FPaths.ProgramFolder.toStdString();
    FWordProcessor = std::make_unique<TNoWordProcessor>();
    FWordProcessorInUse = FWordProcessor.get();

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
    connect(qApp, &QApplication::focusChanged, this, &TFormVorda::UpdateActions);
    FCharTable = new TFormCharTable(this, FPreference, FWordProcessorInUse, FPaths.ProgramFolder);
    UpdateActions();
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
    connect(FPages, &QTabWidget::currentChanged, this, &TFormVorda::UpdateActions);
    connect(FLists[2], &QListWidget::currentRowChanged, this, &TFormVorda::UpdateActions);
    FLists[2]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FLists[2], &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        FPopupMenuBookmark->popup(FLists[2]->viewport()->mapToGlobal(at));
    });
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
    FNoteHeaderControl = new TNoteHeader(FPanelNote);
    noteLayout->addWidget(FNoteHeaderControl);
    FNote = new QTextEdit(FPanelNote);
    FNote->setObjectName("RichEditNote");
    FNote->setReadOnly(true);
    noteLayout->addWidget(FNote, 1);
    FSplitterNote->setCollapsible(0, false);
    for (QTextEdit* view : {FArticle, FNote}) {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        connect(view, &QTextEdit::selectionChanged, this, &TFormVorda::UpdateActions);
    }
    connect(FSplitterNote, &QSplitter::splitterMoved, this, [this] {
        if (const int height = FSplitterNote->sizes().value(1); height > 0) FNoteHeight = height;
    });
    connect(FNoteHeaderControl, &TNoteHeader::EditClicked, this, &TFormVorda::EditNote);
    const auto step = [this](bool next) {
        if (const TUserArticle* note = NoteSibling(FCurrentNote, next)) {
            FCurrentNote = note;
            ShowNote(0, 0);
        }
    };
    connect(FNoteHeaderControl, &TNoteHeader::PreviousClicked, this, [step] { step(false); });
    connect(FNoteHeaderControl, &TNoteHeader::NextClicked, this, [step] { step(true); });
    FSplitterNote->setStretchFactor(0, 1);

    FSplitterLeftRight->setStretchFactor(1, 1);
    clientLayout->addWidget(FSplitterLeftRight, 1);

    FStatusBar = new TTvkStatusBar(client);
    QFont statusFont("Arial");
    statusFont.setPixelSize(13);
    FStatusBar->setFont(statusFont);
    FStatusBar->SetImages(TTvkStatusBar::StandardImages());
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

QMenu* TFormVorda::createPopupMenu() {
    return FControlBarManager->CreateHostMenu(this);
}
