#pragma once
// The dictionary's main window: the search line and four lists on the left,
// the article and its note on the right, tool bars above and the status line
// below. It loads the dictionary in a fixed sequence after it is shown, and
// drives every long operation through private messages it posts to itself
// (VordaEvents.h), so that each runs after the event that asked for it.

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "dictionary/engine/ErrorBox.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UnitPreference.h"
#include "dictionary/text/UnitVorda000Converter.h"
#include "dictionary/ui/VordaEvents.h"
#include "dictionary/ui/rules/SearchLineRules.h"
#include "dictionary/ui/rules/StatusKinds.h"
#include "dictionary/ui/rules/VisitHistory.h"
#include "dictionary/ui/rules/WordListBlock.h"
#include "platform/SettingsStore.h"
#include "platform/WordProcessor.h"
#include "platform/qt/Beep.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QTextEdit;
class QToolBar;
class TDescriptorListBox;
class TSearchLineEdit;
class TTvkControlBarManager;
class TTvkSingletonRun;
class TTvkStatusBar;

// Where the window finds its files.
struct TVordaPaths {
    QString ProgramPath;     // the program file, checked at start
    QString ProgramFolder;   // readme.rtf, Help/, letterport.so, extend.so
    QString DictionaryPath;  // vorda.dic; .idx and .idz lie beside it
    QString UserFolder;      // bookmarks and notes files
};

class TFormVorda : public QMainWindow, public IErrorBox {
    Q_OBJECT
public:
    // Creates the window: preferences and window state read, nothing loaded.
    // `guard` is published when the window is first shown.
    explicit TFormVorda(TVordaPaths paths, TTvkSingletonRun* guard = nullptr);
    ~TFormVorda() override;

    // --- State ------------------------------------------------------------
    bool Loaded() const { return FLoaded; }
    bool Busy() const { return FBusy; }
    int CurrentArticle() const { return FCurrentArticle; }
    int WordListCentre() const { return FWordListCentre; }
    TMainDictionary& Dictionary() { return FDictionary; }
    TPreference& Preference() { return FPreference; }
    TBeeper& Beeper() { return FBeeper; }
    const TStatusMessage& LastStatus() const { return FLastStatus; }
    TTvkStatusBar& StatusLine() const { return *FStatusBar; }
    const TVordaPaths& Paths() const { return FPaths; }

    // --- Status line --------------------------------------------------------
    // The millisecond clock of the beep rule (the time since the start
    // unless set).
    std::function<std::uint32_t()> StatusClock;

    // Disables every action and shows `text` as progress.
    void BeginBusy(const QString& text);
    void ShowInfo(const QString& text, int helpContext = 0);
    void ShowNotice(const QString& text);
    void ShowError(const QString& text, int helpContext = 0);
    void ShowInternalError(const QString& text);
    // Shows a progress text and lets it be painted before the long step.
    void ShowProgress(const QString& text);
    void ClearStatus();

    // --- Window state (UnitVordaSettings.cpp) --------------------------------
    void LoadWindowState();
    void SaveWindowState();
    // Gives the four lists the preferences' font and shows the article again.
    void ApplyListFont();

    // --- Search line and lists ---------------------------------------------
    void SetSearchMode(bool clear, TSearchMode mode, bool switchLayout);
    // The search line as a search key; empty when busy, not loaded, blank or
    // unreadable (the failure is then in the status line).
    ArticleText ReadSearchLine(int flags, bool keepSpaces);
    // Replaces the search line with the first word of `source` (the
    // clipboard when null).
    bool PasteSearchWord(bool keepSpaces, const class QMimeData* source = nullptr);
    void FillWordList(int article);
    void ShowArticle(int article, int markStart, int markLength);
    void GotoArticle(int article, int start, int length, const std::string& noteFile, bool inNote,
                     bool open, bool marked);
    void AddToHistory(int article);
    void OpenListItem(TDescriptorListBox& list);
    void PostDictMessage(TDictMessage message, int wParam = 0);

    // Where the word processor is reached (none runs unless set).
    void SetWordProcessor(std::unique_ptr<IWordProcessor> processor) {
        FWordProcessor = std::move(processor);
        FWordProcessorInUse = FWordProcessor.get();
    }
    // The program's one Greek table.
    class TFormCharTable& CharTable() const {
        return *FCharTable;
    }
    const TUserArticle* CurrentNote() const { return FCurrentNote; }
    int NoteHeight() const { return FNoteHeight; }

    // --- What other programs ask (UnitVordaAutomation.cpp) -----------------
    // What another program's message does: 4124 looks up the word on the
    // clipboard, brings the window forward and opens the article; 4125 opens
    // the Greek table. Other numbers are ignored.
    void OuterMessage(int message);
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
    QMenu* MakeMenu(const char* name, std::initializer_list<const char*> actions);

    // Load sequence (UnitVordaLoad.cpp).
    void OnLoad();
    void LoadStartPage();

    // Bookmarks (UnitVordaBookmarks.cpp).
    // The bookmarks file: the user data folder and the preference's name
    // with ".bmr"; empty when the preference is empty.
    QString BookmarksPath() const;
    void LoadBookmarks();
    void SaveBookmarks();
    void AddBookmark();
    void RemoveBookmark();
    void RemoveAllBookmarks();
    void OpenBookmarksFile();
    void SaveBookmarksAs();
    // The bookmark list's place for a descriptor with `key`, after its equals.
    int BookmarkRow(const std::string& key) const;

    // The article view (UnitVordaArticle.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnArticleWord();
    void CopyArticle();
    // Puts the article view's selection (all of it when `whole`) on the
    // clipboard as RTF beside its text. Throws what the copy throws.
    void CopyArticleView(bool whole);
    void GoToWord();
    void OpenHelpDocument();
    // Loads the RTF file `path` into the article view; false when it cannot.
    bool LoadRichTextFile(const QString& path);

    // The Greek table (UnitVordaGreekTable.cpp): from the search line, and
    // for another program's request.
    void ShowGreekTable();
    void OnGreekTable();
    // Puts the table's word into the search line in Greek mode with the
    // caret at `caret` and looks it up.
    void TakeGreekTableWord(int caret);
    void ShowHelpFile(const QString& stem);

    // Status (UnitVordaStatus.cpp).
    void ShowStatus(TStatusKind kind, const QString& text, int helpContext = 0);
    void StatusDrawn(int icon);
    void StatusClicked();

    // Search line (UnitVordaSearchLine.cpp).
    void SearchLineEntered();
    void SearchLineLeft();
    void ShowSearchLineFailure(const QString& message, int position);
    void OnLookup(int flags);
    void OnGotoWords();

    // Lists and articles (UnitVordaLists.cpp).
    void OnOpenItem(int tag);
    void OnFillWords(int article);
    void WordListRowChanged(int row);
    void TabChanged(int index);
    // The preferences' text settings with the dictionary's word table
    // (UnitVordaSettings.cpp).
    TRenderOptions RenderOptions() const;

    // The note area (UnitVordaNotes.cpp).
    void OnShowNote();
    // The attached notes of the current article: the one after (or before)
    // `note`, or the first when `note` is none and `next`.
    const TUserArticle* NoteSibling(const TUserArticle* note, bool next) const;
    bool FindNoteByFile(const std::string& noteFile, int markStart, int markLength);
    void ShowNote(int markStart, int markLength);
    void UpdateNoteHeader();
    void AddNote();
    void EditNote();
    // The note editor, modal, on `note`; the note area follows afterwards.
    void OpenNoteEditor(TUserArticle* note);

    // Searches (UnitVordaSearch.cpp).
    void OnTextSearch(int flags);
    void OnExtSearch();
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
    void OpenHelpContext(int context);

    TVordaPaths FPaths;
    TTvkSingletonRun* FGuard;
    TSettingsStore FStore;
    TPreference FPreference;
    TMainDictionary FDictionary;
    TDllImportFont FConverter;
    TBeeper FBeeper;
    TErrorBeepRule FBeepRule;
    TVisitHistory FHistory;
    TWordBlock FWordBlock;

    bool FLoaded = false;
    bool FBusy = false;
    bool FShown = false;
    bool FBookmarksModified = false;
    int FCurrentArticle = -1;
    int FWordListCentre = -1;
    const TUserArticle* FCurrentNote = nullptr;
    int FNoteHeight = 64;
    int FTextSearchContinueAfter = -1;
    TStatusMessage FLastStatus;
    QString FLastStatusText;

    std::map<QString, QAction*> FActions;
    TSearchLineEdit* FSearchLine = nullptr;
    QTextEdit* FScratch = nullptr;  // RichEditClipboard
    QTabWidget* FPages = nullptr;
    TDescriptorListBox* FLists[4] = {};
    QSplitter* FSplitterLeftRight = nullptr;
    QSplitter* FSplitterNote = nullptr;
    QWidget* FPanelNote = nullptr;
    QTextEdit* FArticle = nullptr;
    QTextEdit* FNote = nullptr;
    TTvkStatusBar* FStatusBar = nullptr;
    TTvkControlBarManager* FControlBarManager = nullptr;
    QMenu* FPopupMenuSearch = nullptr;
    QMenu* FPopupMenuArticle = nullptr;
    QMenu* FPopupMenuBookmark = nullptr;
    QMenu* FPopupMenuNote = nullptr;
    class TNoteHeader* FNoteHeaderControl = nullptr;
    std::unique_ptr<IWordProcessor> FWordProcessor;
    IWordProcessor* FWordProcessorInUse = nullptr;  // what the Greek table sends to
    class TFormCharTable* FCharTable = nullptr;
    // The previous left press in the article views: its tick and place.
    std::uint32_t FLastPressTime = 0;
    int FLastPressX = 0;
    int FLastPressY = 0;
};
