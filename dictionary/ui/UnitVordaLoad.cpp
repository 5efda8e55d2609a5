// The dictionary window's life: showing, the load sequence with its
// progress texts and installation check, the dispatch of the private
// messages, and closing.

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QSplitter>
#include <QTextEdit>
#include <exception>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/engine/ReleaseManifest.h"
#include "dictionary/ui/BookmarksPanel.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/LookupPanel.h"
#include "dictionary/ui/NoteArea.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/TvkControlBarManager.h"
#include "dictionary/ui/TvkSingletonRun.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaStatusLine.h"
#include "dictionary/ui/rules/DictionaryShelf.h"
#include "platform/ProgramFolder.h"
#include "richtext/qt/RichTextBridge.h"

// Carries the window from its first showing to its closing. The first showEvent posts
// WM_DICT_LOAD, event() passes it to OnLoad, and OnLoad opens the dictionary, settles the notes
// folder, reads bookmarks and notes and emits Ready. The other private messages take the same way
// through event(), which catches their exceptions and refreshes the actions afterwards.
// FContext.Loaded and FBusy decide what may run: a load is refused when one is done or work is
// going on, and closing is refused while busy.
TFormVorda::~TFormVorda() {
    if (FGuard) FGuard->Release();
    // The widgets about to be destroyed must not reach this half-destroyed
    // window through their signals.
    QApplication::clipboard()->disconnect(this);
    qApp->disconnect(this);
    // The base classes' destructors delete the child widgets after this class's own members are
    // gone. findChildren searches the whole tree, so widgets nested in panels are cut off too.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void TFormVorda::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event each time a hidden window appears again; the set-up and the load below
    // must happen once.
    if (FShown) return;
    FShown = true;
    if (FGuard) FGuard->Publish(this);
    FControlBarManager->LoadLayout(FStore);
    FControlBarManager->BuildMenus();
    FPages->setCurrentIndex(kListWords);
    // The article gets the whole height and the note area starts folded.
    FSplitterNote->setSizes({FSplitterNote->height(), 0});
    FLookup->SearchLine().setFocus();
    QTextCharFormat articleFormat;
    articleFormat.setFontFamilies({"Vorda000"});
    articleFormat.setProperty(kCharsetProperty, 0);
    FArticle->setCurrentCharFormat(articleFormat);
    // The load is posted and not called, so showEvent can return before the long work starts.
    PostDictMessage(WM_DICT_LOAD);
}

bool TFormVorda::event(QEvent* event) {
    if (!IsDictMessage(event->type())) {
        if (event->type() == QEvent::StatusTip) {
            // The hint handler: a hint's long part while it lasts, then the
            // last status again.
            FStatus->ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
            return true;
        }
        return QMainWindow::event(event);
    }
    // The cast relies on a rule: whatever is sent with a type that IsDictMessage accepts must be a
    // TDictEvent.
    const int wParam = static_cast<TDictEvent*>(event)->WParam;
    // Qt does not allow exceptions to leave an event handler, so a failing command ends here as an
    // error message.
    try {
        switch (static_cast<int>(event->type())) {
            case WM_DICT_LOAD:
                OnLoad();
                break;
            case WM_DICT_LOOKUP:
                // An outer lookup does not carry its flags in the message; they wait in
                // FOuterLookup and are taken from there. A negative value means there is no lookup
                // to run.
                if (wParam & LF_OUTER) {
                    const int flags = FOuterLookup.Take();
                    if (flags >= 0) OnLookup(flags);
                } else {
                    OnLookup(wParam);
                }
                break;
            case WM_DICT_TEXTSEARCH:
                OnTextSearch(wParam);
                break;
            case WM_DICT_GOTOWORDS:
                OnGotoWords();
                break;
            case WM_DICT_ARTICLEWORD:
                OnArticleWord();
                break;
            case WM_DICT_OPENITEM:
                OnOpenItem(wParam);
                break;
            case WM_DICT_FILLWORDS:
                OnFillWords(wParam);
                break;
            case WM_DICT_SHOWNOTE:
                FNotes->ShowFirstNote(FCurrentArticle);
                break;
            case WM_DICT_GREEKTABLE:
                OnGreekTable();
                break;
            case WM_DICT_EXTSEARCH:
                OnExtSearch();
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        ShowInternalError(QString::fromStdString(e.what()));
    }
    UpdateActions();
    return true;
}

// The steps depend on each other: files are checked before they are opened, the index is loaded
// before the notes folder is claimed, and the folder is fixed before the notes are read. An
// exception before Loaded is set leaves it false, so a later WM_DICT_LOAD can try again.
void TFormVorda::OnLoad() {
    if (FContext.Loaded || FBusy.IsSet()) return;
    {
        TBusyGuard busy(FBusy);
        BeginBusy("Выполняется загрузка словаря");
        try {
            const std::string dictionary = FPaths.DictionaryPath.toStdString();
            CompleteDictionaryWrite(dictionary);  // before the files are measured
            for (const std::string& file :
                 {FPaths.ProgramPath.toStdString(), dictionary, ChangeFileExt(dictionary, ".idx"),
                  ChangeFileExt(dictionary, ".idz")})
                CheckInstalledFile(file, this);
            FDictionary.Open(dictionary);
            FStatus->ShowProgress("Выполняется индексирование словаря");
            FDictionary.LoadIndex();
            // This may change FPaths.UserFolder, so it has to come before the next line hands that
            // folder to the dictionary.
            const QString notesNotice = ClaimNotesFolder();
            FDictionary.NotesFolder = FPaths.UserFolder.toStdString();
            FAbout = ReadDictionaryAbout(QFileInfo(FPaths.DictionaryPath).path().toStdString())
                         .value_or(TDictionaryAbout{});
            setWindowTitle("Vorda - " + QString::fromStdString(ShelfTitle(
                                            dictionary, FPaths.ProgramFolder.toStdString())));
            FStatus->ShowProgress("Выполняется загрузка закладок");
            FBookmarks->Load();
            FStatus->ShowProgress("Выполняется загрузка заметок");
            FDictionary.LoadNoteFiles();
            // Set before the start page and the last place are restored, because ShowArticle and
            // GotoArticle return at once while it is false. An error in those two steps is
            // reported, but the dictionary stays usable and Ready is still emitted.
            FContext.Loaded = true;
            if (notesNotice.isEmpty())
                ShowInfo("Словарь готов к работе", kHelpReady);
            else
                ShowNotice(notesNotice);
            LoadStartPage();
            RestoreWhereLeftOff();
        } catch (const std::exception& e) {
            ShowError(QString::fromStdString(e.what()));
        }
    }
    // Emitted after the block has ended, so that receivers no longer find the window busy with the
    // load.
    if (FContext.Loaded) emit Ready();
}

// Returns an empty string when the folder can be used as it is, otherwise the notice for the user.
// In that case FPaths.UserFolder has changed: a folder "notes" and 500 articles give "notes-500".
QString TFormVorda::ClaimNotesFolder() {
    const std::string program = FPaths.ProgramFolder.toStdString();
    const std::string dictionary = FPaths.DictionaryPath.toStdString();
    const bool sample = UserFolderOfDictionary(dictionary, program) == UserDataFolder(program);
    const std::string title = ShelfTitle(dictionary, program);
    // A dictionary whose folder is the program's general user folder is claimed with -1 in place
    // of its article count.
    const int count = sample ? -1 : FDictionary.ArticleCount();
    const auto owner = ClaimUserFolder(FPaths.UserFolder.toStdString(), title, count);
    if (!owner) return {};
    // Another dictionary's notes (this one re-imported, or a folder copied
    // in): they stay where they are, and this dictionary gets its own.
    const QString theirs = FPaths.UserFolder;
    FPaths.UserFolder += "-" + QString::number(FDictionary.ArticleCount());
    ClaimUserFolder(FPaths.UserFolder.toStdString(), title, count);
    // The three values go in with one arg call, so a folder name or title that itself contains
    // something like %2 is not filled in again.
    return QString(
               "Заметки и закладки в папке %1 относятся к словарю «%2»; у этого словаря "
               "своя папка: %3")
        .arg(theirs, QString::fromStdString(*owner), FPaths.UserFolder);
}

void TFormVorda::LoadStartPage() {
    LoadRichTextFile(FPaths.ProgramFolder + "/readme.rtf");
}

// The state is saved before the close is accepted, while the widgets still hold it. A refused
// close saves nothing.
void TFormVorda::closeEvent(QCloseEvent* event) {
    if (FBusy.IsSet() || !MayCloseWithClients()) {
        event->ignore();
        return;
    }
    SaveState();
    event->accept();
}
