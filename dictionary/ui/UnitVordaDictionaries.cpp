// The dictionary window's Dictionaries menu: the reader's dictionaries to
// switch between, adding one of another program's, and those the system
// holds.

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "dictionary/ui/BookmarksPanel.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/DictionaryImport.h"
#include "dictionary/ui/LookupPanel.h"
#include "dictionary/ui/NoteArea.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/UnitUserEditor.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaStatusLine.h"
#include "dictionary/ui/rules/DictionaryShelf.h"
#include "platform/ProgramFolder.h"

namespace {

// Lets the reader switch between dictionaries, import one from another program and remember the
// choice for the next start. The menu is rebuilt from the folders when it opens, and its items
// lead to OpenDictionary for a dictionary on the shelf or to AddDictionary for a foreign file.
// AddDictionary imports into a new folder and then hands the result to OpenDictionary.
// OpenDictionary empties the views, changes the paths and loads again, in that order. None of this
// starts while the busy flag is set.
constexpr const char* kDictionariesKey = "Software\\Quell\\Vorda\\Dictionaries";

// Where Debian puts the dictionaries of other programs.
std::vector<TFoundDictionary> SystemDictionaries() {
    return FindSystemDictionaries(
        "/usr/share/dictd",
        {"/usr/share/stardict/dic", QDir::homePath().toStdString() + "/.stardict/dic"});
}

}  // namespace

// Gives nothing when the setting is missing or empty, or when its file no longer exists, so a
// deleted dictionary is not reported as the current one.
std::optional<QString> StoredDictionaryPath(const TSettingsStore& store) {
    const auto path = store.ReadString(kDictionariesKey, "Current");
    if (!path || path->empty() || !QFileInfo(QString::fromStdString(*path)).isFile())
        return std::nullopt;
    return QString::fromStdString(*path);
}

void TFormVorda::CreateDictionariesMenu(QToolBar& bar, QAction* before) {
    auto* button = new QToolButton(&bar);
    button->setObjectName("btnMenuDictionaries");
    button->setText(tr("&Dictionaries", "top menu"));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The button has no action of its own: a press opens the menu straight away.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    FDictionariesMenu = new QMenu(button);
    FDictionariesMenu->setObjectName("MenuDictionaries");
    button->setMenu(FDictionariesMenu);
    bar.insertWidget(before, button);

    FAddDictionary = new QAction(tr("&Add Dictionary…"), this);
    FAddDictionary->setObjectName("actDictionaryAdd");
    FAddDictionary->setStatusTip(
        "Добавить словарь|Добавление словаря другой программы: DSL, StarDict, dictd, TEI, XDXF");
    // The chooser is looked up at the moment of the click, so it can be assigned further down or
    // replaced later. An empty name means that the dialog was cancelled.
    connect(FAddDictionary, &QAction::triggered, this, [this] {
        const QString file = ChooseDictionaryFile ? ChooseDictionaryFile() : QString();
        if (!file.isEmpty()) AddDictionary(file);
    });
    // Entered under its name so that UpdateActions disables it during a long operation.
    FActions["actDictionaryAdd"] = FAddDictionary;
    // Filled when it opens: listing the dictionaries reads folders, which
    // the window's start need not wait for.
    connect(FDictionariesMenu, &QMenu::aboutToShow, this, &TFormVorda::FillDictionariesMenu);
    ChooseDictionaryFile = [this] {
        return QFileDialog::getOpenFileName(
            this, tr("Add Dictionary"), QDir::homePath(),
            tr("Dictionaries (*.dsl *.dz *.ifo *.index *.xml *.xdxf);;All files (*)"));
    };
}

void TFormVorda::FillDictionariesMenu() {
    // The menu may be filled again from one of its own items: the old ones
    // go once that item's signal has returned.
    for (QAction* action : FDictionariesMenu->actions()) {
        // Removing takes the item out of the menu at once, while deleteLater puts off its
        // destruction. FAddDictionary is kept, since FActions points to it and it is added again
        // below.
        FDictionariesMenu->removeAction(action);
        if (action != FAddDictionary) action->deleteLater();
    }
    if (FSystemDictionariesMenu) FSystemDictionariesMenu->deleteLater();
    // The groups are children of the menu and do not go with their items, so they would pile up
    // with each filling.
    for (auto* group : FDictionariesMenu->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly))
        group->deleteLater();
    const std::string program = FPaths.ProgramFolder.toStdString();
    // Both sides of the comparison are made absolute, so a relative path still matches the open
    // dictionary.
    const QString current = QFileInfo(FPaths.DictionaryPath).absoluteFilePath();
    // One dictionary is open at a time: the items are a choice of one.
    auto* choice = new QActionGroup(FDictionariesMenu);
    for (const TShelfDictionary& d : ListDictionaries(program, ReaderDictionariesFolder())) {
        const QString path = QString::fromStdString(d.DicPath);
        // A single ampersand in menu text marks a shortcut letter. Doubling it turns "A & B" into
        // "A && B", which is shown as "A & B".
        QAction* item =
            FDictionariesMenu->addAction(QString::fromStdString(d.Title).replace("&", "&&"));
        item->setCheckable(true);
        item->setActionGroup(choice);
        item->setChecked(QFileInfo(path).absoluteFilePath() == current);
        item->setEnabled(!FBusy.IsSet());
        // The path is captured by value because the loop's variables are gone when the item is
        // chosen.
        connect(item, &QAction::triggered, this, [this, path] { OpenDictionary(path); });
    }
    FDictionariesMenu->addSeparator();
    FAddDictionary->setEnabled(!FBusy.IsSet());
    FDictionariesMenu->addAction(FAddDictionary);
    const std::vector<TFoundDictionary> found = SystemDictionaries();
    QMenu* system = FSystemDictionariesMenu =
        new QMenu(tr("&Found on This System"), FDictionariesMenu);
    FDictionariesMenu->addMenu(system);
    // The submenu stays visible but grey when nothing was found or an operation is running.
    system->setEnabled(!found.empty() && !FBusy.IsSet());
    for (const TFoundDictionary& d : found) {
        const QString file = QString::fromStdString(d.File);
        QAction* item = system->addAction(QString::fromStdString(d.Title).replace("&", "&&"));
        item->setStatusTip("Добавить словарь|" + file);
        connect(item, &QAction::triggered, this, [this, file] { AddDictionary(file); });
    }
}

void TFormVorda::AddDictionary(const QString& file) {
    if (FBusy.IsSet()) return;
    // The folder is settled before the import, so both failure branches below know exactly what to
    // remove.
    const QString folder =
        QString::fromStdString(NewDictionaryFolder(ReaderDictionariesFolder(), file.toStdString()));
    TImportOutcome outcome;
    {
        // The guard lives just in this block. It has to be gone before OpenDictionary, which
        // returns at once while FBusy is set.
        TBusyGuard busy(FBusy);
        BeginBusy("Выполняется добавление словаря");
        outcome = ImportDictionaryWithProgress(this, file, folder);
    }
    // The reader goes on typing where the dialog took the keys from.
    activateWindow();
    FLookup->SearchLine().setFocus();
    if (outcome.Cancelled) {
        // A cancelled import may have left part of its files, and these would otherwise stay among
        // the reader's dictionaries.
        QDir(folder).removeRecursively();
        ShowInfo("Добавление словаря отменено");
        return;
    }
    if (!outcome.Done) {
        QDir(folder).removeRecursively();
        ShowError("Словарь не добавлен: " + outcome.Error);
        return;
    }
    OpenDictionary(folder + "/vorda.dic");
    // OpenDictionary clears Loaded before it loads, so a true value here belongs to the new
    // dictionary. Otherwise the summary is left out.
    if (FContext.Loaded) ShowInfo(outcome.Summary);
}

// Refuses while busy or while a note editor is visible, and changes nothing in either case. After
// that the old dictionary is let go of completely before the paths change.
void TFormVorda::OpenDictionary(const QString& dicPath) {
    if (FBusy.IsSet()) return;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TFormUserEditor*>(widget) && widget->isVisible()) {
            ShowError("Закройте редактор заметки, прежде чем открыть другой словарь");
            return;
        }
    }
    // Must come first: the list is emptied below, and the user folder it is saved to changes with
    // the dictionary.
    FBookmarks->SaveIfAutomatic();
    // Nothing of the old dictionary may point into the new one.
    FNotes->ShowFirstNote(-1);
    FLookup->Clear();
    FSearchResults->ClearDescriptors();
    FBookmarks->List().ClearDescriptors();
    FArticle->clear();
    FCurrentArticle = -1;
    FTextSearchContinueAfter = -1;
    FContext.Loaded = false;
    // Unloaded after the lists and views have been cleared, so none of them still shows its
    // entries.
    FDictionary.Unload();
    FPaths.DictionaryPath = QFileInfo(dicPath).absoluteFilePath();
    // Derived from the dictionary path just set, so these two assignments cannot be swapped.
    FPaths.UserFolder = QString::fromStdString(UserFolderOfDictionary(
        FPaths.DictionaryPath.toStdString(), FPaths.ProgramFolder.toStdString()));
    // This is the value StoredDictionaryPath reads back. It is stored before loading, so it stands
    // whatever the load brings.
    FStore.WriteString(kDictionariesKey, "Current", FPaths.DictionaryPath.toStdString());
    FStore.Save();
    OnLoad();
    UpdateActions();
    // Filled again so that the check mark moves to the dictionary now in FPaths. This may run from
    // an item of the same menu.
    FillDictionariesMenu();
}
