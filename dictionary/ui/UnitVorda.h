#pragma once
// The dictionary's main window: the search line and four lists on the left,
// the article and its note on the right, tool bars above and the status line
// below. It loads the dictionary in a fixed sequence after it is shown, and
// drives every long operation through private messages it posts to itself
// (VordaEvents.h), so that each runs after the event that asked for it.
//
// The window composes its panels (the lookup with the word list and the
// history, the bookmarks, the note area, the status line), which share only
// what TVordaContext gives them; it owns the article view, the search
// results, the commands, and what is truly window-wide: the load sequence,
// going to an article, the searches and what other programs ask.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/engine/DictionaryAbout.h"
#include "dictionary/engine/ErrorBox.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UnitPreference.h"
#include "dictionary/ui/VordaContext.h"
#include "dictionary/ui/VordaEvents.h"
#include "dictionary/ui/VordaPaths.h"
#include "dictionary/ui/rules/PendingLookup.h"
#include "dictionary/ui/rules/SearchLineRules.h"
#include "dictionary/ui/rules/StatusKinds.h"
#include "platform/SettingsStore.h"
#include "platform/WordProcessor.h"
#include "platform/qt/Beep.h"

class QAction;
class QMenu;
class QSplitter;
class QTabWidget;
class QTextEdit;
class QToolBar;
class TBookmarksPanel;
class TDescriptorListBox;
class TFormCharTable;
class TLookupPanel;
class TNoteArea;
class TSearchLineEdit;
class TTvkControlBarManager;
class TTvkSingletonRun;
class TTvkStatusBar;
class TUserArticle;
class TVordaStatusLine;

class TFormVorda : public QMainWindow, public IErrorBox {
    Q_OBJECT
public:
    // Creates the window: preferences and window state read, nothing loaded.
    // `guard` is published when the window is first shown.
    explicit TFormVorda(TVordaPaths paths, TTvkSingletonRun* guard = nullptr);
    ~TFormVorda() override;

    // --- State ------------------------------------------------------------
    bool Loaded() const { return FContext.Loaded; }
    bool Busy() const { return FBusy.IsSet(); }
    int CurrentArticle() const { return FCurrentArticle; }
    int WordListCentre() const;
    TMainDictionary& Dictionary() { return FDictionary; }
    TPreference& Preference() { return FPreference; }
    const TVordaPaths& Paths() const { return FPaths; }
    const TUserArticle* CurrentNote() const;
    int NoteHeight() const;

    // --- Status line (VordaStatusLine.h) -----------------------------------
    TVordaStatusLine& Status() const { return *FStatus; }
    TTvkStatusBar& StatusLine() const;
    const TStatusMessage& LastStatus() const;
    TBeeper& Beeper();
    void ShowInfo(const QString& text, int helpContext = 0);
    void ShowNotice(const QString& text);
    void ShowError(const QString& text, int helpContext = 0);
    void ShowInternalError(const QString& text);
    void ClearStatus();
    // Disables every action and shows `text` as progress.
    void BeginBusy(const QString& text);

    // --- Window state (UnitVordaSettings.cpp) --------------------------------
    void LoadWindowState();
    void SaveWindowState();
    // Opens the article and the history of the last close, when the same
    // dictionary is loaded.
    void RestoreWhereLeftOff();
    // Gives the four lists the preferences' font and shows the article again.
    void ApplyListFont();

    // --- Articles and lists (UnitVordaLists.cpp) ----------------------------
    // Replaces the search line with the first word of `source` (the
    // clipboard when null).
    bool PasteSearchWord(bool keepSpaces, const class QMimeData* source = nullptr);
    void ShowArticle(int article, int markStart, int markLength);
    void GotoArticle(int article, int start, int length, const std::string& noteFile, bool inNote,
                     bool open, bool marked);
    void OpenListItem(TDescriptorListBox& list);
    void PostDictMessage(TDictMessage message, int wParam = 0);

    // Where the word processor is reached (none runs unless set).
    void SetWordProcessor(std::unique_ptr<IWordProcessor> processor) {
        FWordProcessor = std::move(processor);
        FWordProcessorInUse = FWordProcessor.get();
    }
    // The program's one Greek table.
    TFormCharTable& CharTable() const { return *FCharTable; }

    // --- What other programs ask (UnitVordaAutomation.cpp) -----------------
    // What another program's message does: 4124 looks up the word on the
    // clipboard, brings the window forward and opens the article; 4125 opens
    // the Greek table. Other numbers are ignored.
    void OuterMessage(int message);
    // Asks, for another program, for a lookup of the clipboard's word with
    // `flags` (TLookupFlag) after this event. Requests that arrive before it
    // has run merge into it: one lookup runs, with the latest flags. Like
    // every lookup it does nothing while the window is busy.
    void RequestOuterLookup(int flags);
    // Looks up the clipboard's first word to the end and answers -1 (busy,
    // not loaded, no Greek word, a failure), 0 (nothing found), 1 (the
    // nearest headword, or the first of several forms, opened) or 2 (the
    // word itself, or its only form, opened). Flags: 1 brings the window to
    // the front first, 2 runs the extended search instead of the lookup.
    int LookUpClipboardWord(int flags);
    // Replaces the clipboard's contents with the whole article view as RTF
    // beside its text, whatever the view shows; a failure goes to the status
    // line.
    void CopyWholeArticle();
    // Saves what closing saves, without closing: the bookmarks when changed
    // and kept automatically, the window state and the tool-bar layout.
    void SaveState();
    // How many other programs use the dictionary now (none unless set);
    // closing while some do asks first.
    std::function<int()> AutomationClients;

    // --- Dictionaries (UnitVordaDictionaries.cpp) ----------------------------
    // Switches the window to the dictionary `dicPath` (its vorda.dic), with
    // its own notes and bookmarks, and remembers it for the next start.
    void OpenDictionary(const QString& dicPath);
    // Imports the dictionary of another program in `file` into a new folder
    // of the reader's dictionaries and switches to it.
    void AddDictionary(const QString& file);
    // Asks the reader for the file "Добавить словарь…" imports ("" for none).
    std::function<QString()> ChooseDictionaryFile;
    // What the dictionary says about itself (title, abbreviations).
    const TDictionaryAbout& About() const { return FAbout; }

    // The error box of the engine and of the installation check.
    void ErrorBox(const std::string& message) override;

signals:
    // The load sequence ended with the dictionary ready.
    void Ready();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // True when no other program uses the dictionary, or the reader agrees
    // to close it all the same.
    bool MayCloseWithClients();
    QMenu* createPopupMenu() override;

private:
    // Composition (UnitVordaCompose.cpp) and commands (UnitVordaActions.cpp).
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void CreatePanels();
    void CreateLeftPanel(QWidget& left);
    void CreateRightPanel(QSplitter& leftRight);
    QMenu* MakeMenu(const char* name, std::initializer_list<const char*> actions);

    // Load sequence (UnitVordaLoad.cpp).
    void OnLoad();
    void LoadStartPage();
    void CreateDictionariesMenu(QToolBar& bar, QAction* before);
    void FillDictionariesMenu();
    // Makes the notes folder this dictionary's; a notice when it was
    // another's and a new one was taken.
    QString ClaimNotesFolder();

    // The article view (UnitVordaArticle.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnArticleWord();
    void CopyArticle();
    // Puts the article view's selection (all of it when `whole`) on the
    // clipboard as RTF beside its text. Throws what the copy throws.
    // Copies the selection (or the whole) of `view` to the clipboard: RTF
    // and plain text. `forPeer` keeps the Greek in the Vorda fonts, for the
    // word processor's macros that read it so; otherwise the RTF carries the
    // Greek as Unicode, which any program and any reader can read.
    void CopyView(QTextEdit& view, bool whole, bool forPeer);
    // The open article as a bookmark, with the selection of the view that
    // has the focus (the note's, with its notes file, when it is the note).
    void AddBookmark();
    void GoToWord();
    void OpenHelpDocument();
    // Loads the RTF file `path` into the article view; false when it cannot.
    bool LoadRichTextFile(const QString& path);

    // The Greek table (UnitVordaGreekTable.cpp): from the search line, and
    // for another program's request.
    void ShowGreekTable();
    void OnGreekTable();
    void ShowHelpFile(const QString& stem);

    // Lists (UnitVordaLists.cpp).
    // Shows the history entry `step` places older (negative: newer) than the
    // one shown, leaving the history as it is.
    void StepThroughHistory(int step);
    void OnGotoWords();
    void OnOpenItem(int tag);
    void OnFillWords(int article);
    void TabChanged(int index);
    // The list of `tag` (TListTag), or null.
    TDescriptorListBox* ListOf(int tag) const;

    // Lookup and searches (UnitVordaSearch.cpp).
    void OnLookup(int flags);
    void OnTextSearch(int flags);
    void OnExtSearch();
    // The extended search for `key` into the results list, its first result
    // opened; true when it found forms (or failed past a message). Without
    // `reportEmpty`, finding nothing leaves the status line to the caller.
    bool RunExtendedSearch(const ArticleText& key, bool reportEmpty);
    // Runs the search dialog into the results list and opens the first
    // result, showing `progress` meanwhile unless empty; `failure` receives
    // the dialog's message.
    TSearchOutcome RunSearch(const ArticleText& key, bool fullText, int continueAfter,
                             const QString& progress, QString& failure);
    // Says how many results the list holds, or `none`.
    void ShowSearchCount(const QString& found, const QString& none);

    // Commands (UnitVordaCommands.cpp).
    // The action named `name`; null when there is none.
    QAction* Action(const char* name) const;
    void UpdateActions();
    void ShowPreferences(int page);
    void ShowAbout();

    TVordaPaths FPaths;
    TTvkSingletonRun* FGuard;
    TSettingsStore FStore;
    TPreference FPreference;
    TMainDictionary FDictionary;
    TBusyFlag FBusy;
    std::unique_ptr<TVordaStatusLine> FStatus;
    TVordaContext FContext;

    bool FShown = false;
    int FCurrentArticle = -1;
    TPendingLookup FOuterLookup;  // what other programs asked for, not yet run
    int FTextSearchContinueAfter = -1;

    std::map<std::string, QAction*, std::less<>> FActions;
    QTabWidget* FPages = nullptr;
    std::unique_ptr<TLookupPanel> FLookup;
    std::unique_ptr<TBookmarksPanel> FBookmarks;
    TDescriptorListBox* FSearchResults = nullptr;
    QSplitter* FSplitterLeftRight = nullptr;
    QSplitter* FSplitterNote = nullptr;
    QTextEdit* FArticle = nullptr;
    TNoteArea* FNotes = nullptr;
    TTvkControlBarManager* FControlBarManager = nullptr;
    QMenu* FPopupMenuSearch = nullptr;
    QMenu* FPopupMenuArticle = nullptr;
    QMenu* FPopupMenuBookmark = nullptr;
    QMenu* FPopupMenuNote = nullptr;
    QMenu* FDictionariesMenu = nullptr;
    QPointer<QMenu> FSystemDictionariesMenu;
    QAction* FAddDictionary = nullptr;
    TDictionaryAbout FAbout;
    std::unique_ptr<IWordProcessor> FWordProcessor;
    IWordProcessor* FWordProcessorInUse = nullptr;  // what the Greek table sends to
    TFormCharTable* FCharTable = nullptr;
    // The previous left press in the article views: its tick and place.
    std::uint32_t FLastPressTime = 0;
    int FLastPressX = 0;
    int FLastPressY = 0;
    bool FArticleWordPosted = false;  // by the last press, as a quick second one
    int FHistoryStep = 0;             // the history entry shown; 0 the latest visit
};

// The dictionary the reader last switched to, when it is still there.
std::optional<QString> StoredDictionaryPath(const TSettingsStore& store);
