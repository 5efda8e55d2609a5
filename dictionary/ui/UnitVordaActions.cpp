// The dictionary window's commands: the actions of the command table, what
// each does, the menus of the menu tool bar, the context menus and the tool
// bars that point to them.

#include <QAction>
#include <QMenu>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <tuple>

#include "dictionary/ui/BookmarksPanel.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/LookupPanel.h"
#include "dictionary/ui/NoteArea.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/TvkControlBarManager.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaActionTable.h"
#include "dictionary/ui/VordaStatusLine.h"
#include "platform/qt/DesktopIcons.h"

namespace {

// The help files loaded into the article view, by their actions.
const std::pair<const char*, const char*> kHelpFiles[] = {
    {"actHelpReadme", "readme"},
    {"actHelpWhatsnew", "whatsnew"},
    {"actHelpLetterport", "letterport"},
    {"actHelpExtend", "extend"},
    {"actHelpTroubleshooting", "troubleshooting"},
};

}  // namespace

// Fills FActions from the command table first; the rest looks commands up by name to give them
// pictures and slots. Action() answers null for an unknown name and the results are used
// unchecked, so a name in the icon list or in an on() call must also be a row of the table.
// CreateMenus and CreateToolBars look up the same names, so this has to run before them.
void TFormVorda::CreateActions() {
    for (const TActionRow& row : VordaActionTable()) {
        QAction* action = MakeAction(*this, row.Name, row.Caption, row.Shortcut, row.Hint);
        action->setProperty("category", row.Category);
        // The name is the key, so if two rows shared one, the later action would replace the
        // earlier in the map.
        FActions[row.Name] = action;
    }
    // QAction emits toggled only when it is checkable; without this the wrap switch connected
    // below would never run.
    Action("actViewArticleEnum")->setCheckable(true);
    // The desktop theme's pictures where the command has a freedesktop name;
    // the letters and signs of the dictionary's own commands otherwise.
    const std::pair<const char*, QIcon> icons[] = {
        {"actVordaPreference", ThemeIcon("preferences-system", QStyle::SP_FileDialogDetailedView)},
        {"actVordaExit", ThemeIcon("application-exit", QStyle::SP_DialogCloseButton)},
        {"actSearchGreek", SignIcon("α")},
        {"actSearchRussian", SignIcon("Я")},
        {"actSearchText", ThemeIcon("edit-find", QStyle::SP_FileDialogContentsView)},
        {"actSearchTextContinue", ThemeIcon("go-next", QStyle::SP_ArrowForward)},
        {"actSearchExtended", SignIcon("α*", QColor(0, 96, 0))},
        {"actSearchSelectAll", ThemeIcon("edit-select-all", SignIcon("▭"))},
        {"actSearchCopy", ThemeIcon("edit-copy", QStyle::SP_FileDialogDetailedView)},
        {"actSearchPaste", ThemeIcon("edit-paste", QStyle::SP_DialogOpenButton)},
        {"actBookmarkAdd", ThemeIcon("bookmark-new", SignIcon("✓", QColor(160, 0, 0)))},
        {"actBookmarkRemove", ThemeIcon("edit-delete", QStyle::SP_TrashIcon)},
        {"actBookmarkRemoveAll", ThemeIcon("edit-clear", QStyle::SP_DialogResetButton)},
        {"actBookmarkLoad", ThemeIcon("document-open", QStyle::SP_DialogOpenButton)},
        {"actBookmarkSave", ThemeIcon("document-save-as", QStyle::SP_DialogSaveButton)},
        {"actNoteAdd", ThemeIcon("list-add", SignIcon("+", QColor(0, 96, 0)))},
        {"actNoteEdit", ThemeIcon("document-edit", SignIcon("✎", QColor(0, 96, 0)))},
        {"actNoteCopy", ThemeIcon("edit-copy", QStyle::SP_FileDialogDetailedView)},
        {"actVordaWord", SignIcon("W", QColor(0, 64, 160))},
        {"actViewArticleEnum", SignIcon("1.", QColor(0, 0, 255))},
        {"actViewCharTable", SignIcon("αβ", QColor(0, 0, 128))},
        {"actHelpContent", ThemeIcon("help-contents", QStyle::SP_DialogHelpButton)},
        {"actHelpAbout", ThemeIcon("help-about", QStyle::SP_MessageBoxInformation)},
    };
    for (const auto& [name, icon] : icons) Action(name)->setIcon(icon);

    // Connects a command to a slot that lives as long as the window. The slots capture `this` and
    // read FLookup, FArticle or FNotes only when the command is given, so the panels may still be
    // null here but must exist by the first trigger.
    const auto on = [this](const char* name, auto&& slot) {
        connect(Action(name), &QAction::triggered, this, slot);
    };
    // Back and forward through the history of visits, as in a browser.
    for (const auto& [name, key, step] : {std::tuple{"actHistoryBack", Qt::Key_Left, 1},
                                          std::tuple{"actHistoryForward", Qt::Key_Right, -1}}) {
        // These two are not taken from the command table: they have a name and a shortcut but no
        // caption, hint or category.
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(Qt::AltModifier | key));
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only while its action belongs to a widget. No menu or tool bar built
        // here holds these two, so the window itself must.
        addAction(action);
        FActions[name] = action;
        // A lambda cannot capture a structured binding directly in C++17, hence the copy `step =
        // step`. Alt+Left passes 1, one visit older; Alt+Right passes -1, one newer.
        connect(action, &QAction::triggered, this,
                [this, step = step] { StepThroughHistory(step); });
    }
    on("actVordaPreference", [this] { ShowPreferences(-1); });
    on("actVordaWord", [this] { GoToWord(); });
    // Goes through closeEvent like the window's own close button, so closing can still be refused
    // there.
    on("actVordaExit", [this] { close(); });
    on("actSearchExtended", [this] {
        // A search asked for while the window is busy is dropped, not queued: nothing is posted,
        // and the reader has to give the command again.
        if (!FBusy.IsSet()) PostDictMessage(WM_DICT_EXTSEARCH);
    });
    on("actSearchText", [this] {
        if (!FBusy.IsSet()) PostDictMessage(WM_DICT_TEXTSEARCH, 0);
    });
    on("actSearchTextContinue", [this] {
        // The same message as a new text search; only the flag tells the handler to go on from the
        // earlier one instead of starting afresh with 0.
        if (!FBusy.IsSet()) PostDictMessage(WM_DICT_TEXTSEARCH, LF_CONTINUE);
    });
    // Acts at once instead of posting a message, and does not look at FBusy. The Russian command
    // below differs only in the mode and the text shown.
    on("actSearchGreek", [this] {
        FLookup->SearchLine().setFocus();
        FLookup->SetSearchMode(true, TSearchMode::Greek, true);
        ShowInfo("Строка поиска подготовлена для ввода греческого слова или фразы");
    });
    on("actSearchRussian", [this] {
        FLookup->SearchLine().setFocus();
        FLookup->SetSearchMode(true, TSearchMode::Russian, true);
        ShowInfo("Строка поиска подготовлена для ввода русского слова или фразы");
    });
    on("actSearchSelectAll", [this] { FArticle->selectAll(); });
    on("actSearchCopy", [this] { CopyArticle(); });
    on("actSearchPaste", [this] {
        // The message reports success, so it appears only when the paste answers true; otherwise
        // this slot leaves the status line as it is.
        if (FLookup->PasteSearchWord(true))
            ShowInfo("Текст из буфера обмена вставлен в строку поиска");
    });
    on("actBookmarkAdd", [this] { AddBookmark(); });
    on("actBookmarkRemove", [this] { FBookmarks->RemoveSelected(); });
    on("actBookmarkRemoveAll", [this] { FBookmarks->RemoveAll(); });
    on("actBookmarkLoad", [this] { FBookmarks->OpenFile(); });
    on("actBookmarkSave", [this] { FBookmarks->SaveAs(); });
    on("actViewCharTable", [this] { ShowGreekTable(); });
    // FCurrentArticle is read when the command runs, so the note goes to the article open at that
    // moment. Its value is -1 until an article has been set.
    on("actNoteAdd", [this] { FNotes->AddNote(FCurrentArticle); });
    on("actNoteEdit", [this] { FNotes->EditNote(); });
    on("actNoteCopy", [this] {
        if (FContext.Ready()) CopyView(FNotes->View(), false, false);
    });
    // Uses toggled, not triggered, so a setChecked from code changes the views just as a click
    // does, and shows the message too. Both views must exist by then. Checked gives NoWrap, where
    // long lines scroll sideways; unchecked wraps at the width of the view. Article and note are
    // switched together to stay alike.
    connect(Action("actViewArticleEnum"), &QAction::toggled, this, [this](bool meanings) {
        const auto wrap = meanings ? QTextEdit::NoWrap : QTextEdit::WidgetWidth;
        FArticle->setLineWrapMode(wrap);
        FNotes->View().setLineWrapMode(wrap);
        ShowInfo(meanings ? "Значения словарной статьи располагаются как список перечислений"
                          : "Значения словарной статьи располагаются сплошным текстом");
    });
    on("actHelpContent", [this] { FStatus->OpenHelpContext(kHelpContents); });
    on("actHelpAbout", [this] { ShowAbout(); });
    on("actHelpVorda", [this] { OpenHelpDocument(); });
    // Each action gets its own copy of the file stem: actHelpReadme calls ShowHelpFile("readme").
    // A new help file needs a row in kHelpFiles and one of the same action name in the command
    // table.
    for (const auto& [name, file] : kHelpFiles) {
        const QString stem = file;
        on(name, [this, stem] { ShowHelpFile(stem); });
    }
}

// Builds a menu from action names in the order given; an empty string stands for a separator, and
// a null pointer is not allowed. The window owns the menu, while the actions are shared: one
// QAction may sit in several menus, and disabling it greys it in each.
QMenu* TFormVorda::MakeMenu(const char* name, std::initializer_list<const char*> actions) {
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    for (const char* action : actions) {
        if (*action)
            menu->addAction(Action(action));
        else
            menu->addSeparator();
    }
    return menu;
}

void TFormVorda::CreateMenus() {
    FPopupMenuSearch = MakeMenu(
        "PopupMenuSearch",
        {"actSearchExtended", "", "actSearchText", "actSearchTextContinue", "", "actSearchGreek",
         "actSearchRussian", "", "actSearchPaste", "", "actViewCharTable"});
    FPopupMenuArticle = MakeMenu("PopupMenuArticle", {"actBookmarkAdd", "actNoteAdd", "",
                                                      "actSearchSelectAll", "actSearchCopy"});
    FPopupMenuBookmark = MakeMenu("PopupMenuBookmark", {"actBookmarkRemove", "actBookmarkRemoveAll",
                                                        "", "actBookmarkLoad", "actBookmarkSave"});
    // The bookmark command is offered here too because AddBookmark takes the selection of the view
    // that has the focus, which may be the note.
    FPopupMenuNote =
        MakeMenu("PopupMenuNote", {"actBookmarkAdd", "", "actNoteEdit", "actNoteCopy"});

    // A caption and what tells it from a command of the same name.
    struct TCaption {
        // QT_TRANSLATE_NOOP3 expands to a braced pair, source text then comment, so these two
        // fields must keep this order.
        const char* Source;
        const char* Comment;
    };
    struct TMenuButton {
        const char* Button;
        TCaption Caption;
        // Refers to an array that lives as long as `buttons`; the menus are filled before this
        // function returns, so nothing may keep the list beyond it.
        std::initializer_list<const char*> Actions;
    };
    // Every top menu has its own Alt letter in every language: V is Vorda's,
    // so the view menu takes W.
    const TMenuButton buttons[] = {
        {"btnMenuVorda",
         QT_TRANSLATE_NOOP3("TFormVorda", "&Vorda", "top menu"),
         {"actVordaPreference", "actVordaWord", "", "actVordaExit"}},
        {"btnMenuSearch",
         QT_TRANSLATE_NOOP3("TFormVorda", "&Search", "top menu"),
         {"actSearchExtended", "", "actSearchText", "actSearchTextContinue", "", "actSearchGreek",
          "actSearchRussian", "", "actSearchCopy", "actSearchPaste"}},
        {"btnMenuBookmark",
         QT_TRANSLATE_NOOP3("TFormVorda", "&Bookmarks", "top menu"),
         {"actBookmarkAdd", "actBookmarkRemove", "actBookmarkRemoveAll", "", "actBookmarkLoad",
          "actBookmarkSave"}},
        {"btnMenuNote",
         QT_TRANSLATE_NOOP3("TFormVorda", "&Notes", "top menu"),
         {"actNoteAdd", "actNoteEdit", "actNoteCopy"}},
        {"btnMenuView",
         QT_TRANSLATE_NOOP3("TFormVorda", "Vie&w", "top menu"),
         {"actViewCharTable", "actViewArticleEnum"}},
        {"btnMenuHelp",
         QT_TRANSLATE_NOOP3("TFormVorda", "&?", "top menu"),
         {"actHelpContent", "actHelpAbout", "", "actHelpVorda", "actHelpReadme", "actHelpWhatsnew",
          "actHelpLetterport", "actHelpExtend", "actHelpTroubleshooting"}},
    };
    auto* bar = new QToolBar(tr("Menu"), this);
    bar->setObjectName("ToolBarMenu");
    bar->setFloatable(false);
    // The tool bar's action for the help button, before which the dictionaries menu goes. It is
    // found by the button's name, so renaming btnMenuHelp would leave it null.
    QAction* help = nullptr;
    for (const TMenuButton& b : buttons) {
        auto* button = new QToolButton(bar);
        button->setObjectName(b.Button);
        // The lookup needs both the source and the comment, and the context TFormVorda written in
        // the table, to match the translation entry; otherwise the English caption is shown.
        button->setText(tr(b.Caption.Source, b.Caption.Comment));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setAutoRaise(true);
        // The menu's object name comes from the button's: "btnMenuVorda" loses its first three
        // letters and gains "Menu", giving "MenuMenuVorda". The temporary bytes last until
        // MakeMenu returns, which is enough because setObjectName keeps its own copy.
        button->setMenu(
            MakeMenu(QString(b.Button).mid(3).prepend("Menu").toUtf8().constData(), b.Actions));
        // A tool bar orders its contents by action, not by widget, so the action addWidget returns
        // is what a later insertion needs.
        QAction* placed = bar->addWidget(button);
        if (QString(b.Button) == "btnMenuHelp") help = placed;
    }
    CreateDictionariesMenu(*bar, help);
    addToolBar(Qt::TopToolBarArea, bar);
}

// Must follow CreateMenus, since the row break comes after the bars already added; called earlier,
// it would not part the menu bar from these three.
void TFormVorda::CreateToolBars() {
    struct TBar {
        const char* Name;
        const char* Caption;
        std::initializer_list<std::pair<const char*, const char*>> Buttons;
    };
    // QT_TR_NOOP only marks a caption for the translators; the translation itself happens at
    // tr(b.Caption) below.
    const TBar bars[] = {
        {"ToolBarMain",
         QT_TR_NOOP("Main"),
         {{"btnSearchExtended", "actSearchExtended"},
          {"btnSearchText", "actSearchText"},
          {"btnSearchTextContinue", "actSearchTextContinue"},
          {"btnServiceAddBookmark", "actBookmarkAdd"},
          {"btnViewCharTable", "actViewCharTable"},
          {"btnViewArticleEnum", "actViewArticleEnum"}}},
        {"ToolBarText",
         QT_TR_NOOP("Text"),
         {{"btnSearchGreek", "actSearchGreek"},
          {"btnSearchRussian", "actSearchRussian"},
          {"btnSearchCopy", "actSearchCopy"},
          {"btnSearchPaste", "actSearchPaste"},
          {"btnVordaWord", "actVordaWord"}}},
        {"ToolBarUser",
         QT_TR_NOOP("Notes"),
         {{"btnNoteAdd", "actNoteAdd"}, {"btnNoteEdit", "actNoteEdit"}}},
    };
    // The menu bar has the first row to itself, the tool bars share the second.
    addToolBarBreak(Qt::TopToolBarArea);
    for (const TBar& b : bars) {
        auto* bar = new QToolBar(tr(b.Caption), this);
        // The name stays the same in every language, unlike the caption, and QMainWindow's saved
        // state knows a tool bar by it. Renaming a bar would lose its stored place there.
        bar->setObjectName(b.Name);
        bar->setFloatable(false);
        bar->setIconSize(QSize(20, 20));
        for (const auto& [buttonName, actionName] : b.Buttons) {
            auto* button = new QToolButton(bar);
            button->setObjectName(buttonName);
            // The button takes its text, picture, hint, enabled and checked state from the action
            // and follows later changes, so btnViewArticleEnum and its menu item stay in step.
            button->setDefaultAction(Action(actionName));
            button->setAutoRaise(true);
            bar->addWidget(button);
        }
        addToolBar(Qt::TopToolBarArea, bar);
    }
    // Made last, so that the manager receives a window whose menu bar and three tool bars are
    // already named and in place.
    FControlBarManager = new TTvkControlBarManager(*this, "Quell", "Vorda");
}
