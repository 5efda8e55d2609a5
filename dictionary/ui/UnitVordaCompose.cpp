// The dictionary window's composition: the creation steps, the panels and
// the lists in their tabs, and the status line.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>

#include "dictionary/ui/BookmarksPanel.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/DesktopKeys.h"
#include "dictionary/ui/LookupPanel.h"
#include "dictionary/ui/NoteArea.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/TvkControlBarManager.h"
#include "dictionary/ui/TvkStatusBar.h"
#include "dictionary/ui/UnitCharTable.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaStatusLine.h"
#include "dictionary/ui/WriterBridge.h"
#include "platform/qt/DesktopIcons.h"

// Puts the dictionary window together: settings for the dictionary first, then the actions,
// panels, menus and tool bars, then the stored window state. FContext bundles references to the
// window's members with a way to post messages, and the panels work through it instead of through
// the window. The lists and views report by signals, which end in a posted message or in
// UpdateActions. The order of the steps matters, since UpdateActions and the later set-up use the
// panels without testing for them.
TFormVorda::TFormVorda(TVordaPaths paths, TTvkSingletonRun* guard)
    : FPaths(std::move(paths)),
      FGuard(guard),
      FStatus(std::make_unique<TVordaStatusLine>(*this, FPaths.ProgramFolder)),
      FContext{FDictionary,
               FPreference,
               FPaths,
               FBusy,
               *FStatus,
               [this](TDictMessage message, int wParam) { PostDictMessage(message, wParam); }} {
    setObjectName("FormVorda");
    setWindowTitle("Vorda");
    setMinimumSize(200, 200);
    FDictionary.SetPreference(&FPreference);
    FDictionary.SetErrorBox(this);
    FDictionary.NotesFolder = FPaths.UserFolder.toStdString();
    FDictionary.DriverFolder = FPaths.ProgramFolder.toStdString();
    FWordProcessor = std::make_unique<TWriterBridge>(FPaths.ProgramFolder + "/writer_bridge.py");
    // A borrowed pointer to the bridge that FWordProcessor owns; it must not be deleted through
    // this one.
    FWordProcessorInUse = FWordProcessor.get();
    // Whatever a long operation disabled comes back when it ends.
    FBusy.OnReleased = [this] { UpdateActions(); };
    // Must exist before CreatePanels, because CreateRightPanel dereferences it to build the note
    // area.
    FCharTable = new TFormCharTable(this, FPreference, FWordProcessorInUse, FPaths.ProgramFolder);

    CreateActions();
    CreatePanels();
    CreateMenus();
    CreateToolBars();
    new TDesktopKeys(*this);

    // The hint window: Arial, Cyrillic, 9 points.
    QToolTip::setFont(QFont("Arial", 9));
    // Creates missing parent folders too and does nothing if the folder is already there.
    QDir().mkpath(FPaths.UserFolder);
    LoadWindowState();
    ApplyListFont();
    FLookup->SearchLine().SetBetaCodeInput(FPreference.CommonBetaCodeInput);
    FLookup->SetSearchMode(false, TSearchMode::Greek, true);
    // Connected after the panels exist, because UpdateActions reads the search line, the bookmarks
    // and the notes.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TFormVorda::UpdateActions);
    connect(qApp, &QApplication::focusChanged, this, &TFormVorda::UpdateActions);
    // Sets the first enabled states without waiting for a signal.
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
    // A widget created with the splitter as its parent joins it at once, so the left side becomes
    // index 0 and the right side index 1.
    auto* left = new QWidget(FSplitterLeftRight);
    CreateLeftPanel(*left);
    CreateRightPanel(*FSplitterLeftRight);
    // Extra width goes to index 1, the article side, when the window grows.
    FSplitterLeftRight->setStretchFactor(1, 1);
    clientLayout->addWidget(FSplitterLeftRight, 1);
    clientLayout->addWidget(&FStatus->Bar());
    setCentralWidget(client);
}

void TFormVorda::CreateLeftPanel(QWidget& left) {
    left.setObjectName("PanelLeft");
    left.setMinimumWidth(50);
    auto* layout = new QVBoxLayout(&left);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    FLookup = std::make_unique<TLookupPanel>(FContext, left);
    FBookmarks = std::make_unique<TBookmarksPanel>(FContext, left);
    // Owned by the left widget as its parent. The other three lists come from the lookup and
    // bookmarks panels.
    FSearchResults = new TDescriptorListBox(kListSearch, "ListBoxSearch", &left);
    layout->addWidget(&FLookup->SearchLine());

    FPages = new QTabWidget(&left);
    FPages->setObjectName("PageControl");
    FPages->setDocumentMode(true);
    struct TPage {
        TDescriptorListBox* List;
        const char* Sheet;
        QIcon Icon;
        const char* Tip;
    };
    // The order of these rows is the order of the tabs. kListWords serves as a tab index further
    // down, so moving a row here also changes which page such an index opens.
    const TPage pages[] = {
        {&FLookup->WordList(), "TabSheetWords", SignIcon("Α"), "Список словарных статей"},
        {&FLookup->HistoryList(), "TabSheetGoto",
         ThemeIcon("document-open-recent", QStyle::SP_ArrowBack),
         "История переходов по словарным статьям"},
        {&FBookmarks->List(), "TabSheetBookmarks", SignIcon("✓", QColor(160, 0, 0)), "Закладки"},
        {FSearchResults, "TabSheetSearch",
         ThemeIcon("edit-find", QStyle::SP_FileDialogContentsView),
         "Результаты расширенного или полнотекстового поиска"},
    };
    for (const TPage& page : pages) {
        page.List->setProperty("sheet", page.Sheet);
        const int index = FPages->addTab(page.List, page.Icon, QString());
        FPages->setTabToolTip(index, page.Tip);
        // One message serves all four lists, and the tag tells the receiver which of them asked.
        // Posting it lets the list finish handling its own key or click first.
        connect(page.List, &TDescriptorListBox::OpenRequested, this,
                [this](int tag) { PostDictMessage(WM_DICT_OPENITEM, tag); });
    }
    // Connected after the tabs are added: adding the first tab already emits currentChanged, and
    // UpdateActions would then use FNotes before CreateRightPanel has made it.
    connect(FPages, &QTabWidget::currentChanged, this, &TFormVorda::TabChanged);
    connect(FPages, &QTabWidget::currentChanged, this, &TFormVorda::UpdateActions);
    // Whether a bookmark can be removed depends on the current row.
    connect(&FBookmarks->List(), &QListWidget::currentRowChanged, this, &TFormVorda::UpdateActions);
    connect(&FBookmarks->List(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) {
                // The position is relative to the list's viewport, not to its frame. The menu
                // pointer is read when the click comes, so CreateMenus may set it after this
                // connection is made.
                FPopupMenuBookmark->popup(FBookmarks->List().viewport()->mapToGlobal(at));
            });
    // Ctrl+Z in the list takes a removal back.
    auto* undo = new QAction(this);
    undo->setObjectName("actBookmarkUndo");
    undo->setShortcut(QKeySequence::Undo);
    // Limits the shortcut to the focused list, so Ctrl+Z elsewhere keeps its own meaning. It works
    // just for widgets the action has been added to, hence the addAction call.
    undo->setShortcutContext(Qt::WidgetShortcut);
    FBookmarks->List().addAction(undo);
    // Entered by hand so that the rule in UpdateActions finds it by name.
    FActions["actBookmarkUndo"] = undo;
    connect(undo, &QAction::triggered, this, [this] {
        // Taking a removal back may leave the current row number as it was, with no row signal, so
        // the actions are refreshed explicitly.
        FBookmarks->UndoRemove();
        UpdateActions();
    });
    layout->addWidget(FPages, 1);

    TSearchLineEdit& line = FLookup->SearchLine();
    connect(FLookup.get(), &TLookupPanel::WordsPageWanted, this,
            [this] { FPages->setCurrentIndex(kListWords); });
    connect(&line, &TSearchLineEdit::ContextMenuRequested, this,
            [this](const QPoint& at) { FPopupMenuSearch->popup(at); });
    // The search commands depend on whether the line holds text.
    connect(&line, &QTextEdit::textChanged, this, &TFormVorda::UpdateActions);
}

// Stacks the article above the note area in a vertical splitter. The note area receives the
// article view and the character table by reference, so both must exist before it.
void TFormVorda::CreateRightPanel(QSplitter& leftRight) {
    FSplitterNote = new QSplitter(Qt::Vertical, &leftRight);
    FSplitterNote->setObjectName("PanelRight");
    FArticle = new QTextEdit(FSplitterNote);
    FArticle->setObjectName("RichEditArticle");
    FArticle->setReadOnly(true);
    // Has to follow setReadOnly, which resets these flags and would take keyboard selection away
    // again.
    FArticle->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FNotes = new TNoteArea(FContext, *FSplitterNote, *FArticle, *FCharTable);
    // The article, at index 0, cannot be dragged shut.
    FSplitterNote->setCollapsible(0, false);
    FSplitterNote->setStretchFactor(0, 1);
    for (QTextEdit* view : {FArticle, &FNotes->View()}) {
        // Both objects need the filter: keys go to the text edit itself, while mouse and wheel
        // events go to its viewport.
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        connect(view, &QTextEdit::selectionChanged, this, &TFormVorda::UpdateActions);
    }
    // Posted, so the note is shown again after the editor's own closing code has returned.
    connect(FNotes, &TNoteArea::EditorClosed, this, [this] { PostDictMessage(WM_DICT_SHOWNOTE); });
}

// QMainWindow calls this for a context menu on its bars and deletes the menu once it closes, so a
// kept menu must not be returned.
QMenu* TFormVorda::createPopupMenu() {
    return FControlBarManager->CreateHostMenu(this);
}
