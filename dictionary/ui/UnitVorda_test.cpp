// The dictionary window on the offscreen platform: start-up and load
// sequence, the search line and the word list, history, the status line,
// the preferences and the window state, driven as a reader drives them.

#include "dictionary/ui/UnitVorda.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <filesystem>

#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/TvkStatusBar.h"
#include "dictionary/ui/VordaHelp.h"
#include "dictionary/ui/VordaStatusLine.h"
#include "dictionary/ui/VordaTestSupport.h"
#include "platform/SettingsStore.h"
#include "platform/WholeFile.h"
#include "testsupport/qt/QtTry.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

// Drives the dictionary window with key clicks, mouse clicks and named actions, and checks what
// its lists, article pane and status line show. SetUp builds a fresh dictionary for each test;
// whatever must be in place at the start, such as stored preferences or a damaged file, is written
// before Fixture.Open. The window does part of its work through posted events, so an expected
// change is awaited with the QTRY macros, while an expected standstill is checked after flushing
// the posted events. Tests of stored state close the window and then read the settings store or
// open a second window.
constexpr const char* kPreferenceKey = "Software\\Quell\\Vorda\\Preference";

// Records the addresses the program asks the desktop to open.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Opened;
public slots:
    // Qt finds this slot by the name given to setUrlHandler, so it must remain a slot taking one
    // QUrl, and the class needs its Q_OBJECT and the moc include at the end of the file.
    void Open(const QUrl& url) { Opened.push_back(url); }
};

// GoogleTest makes a new object of this class for each test, so the dictionary, folder and paths
// in Fixture are not shared. SetUp builds the files but opens no window, which leaves a test free
// to change or remove them first.
class VordaWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture.BuildDictionary(); }
    // Stores preference values before the window starts.
    static void StorePreferences(const std::vector<std::pair<std::string, std::uint32_t>>& values) {
        // This store is separate from the window's own. The values reach the window only through
        // the saved settings, so this has to run before Fixture.Open.
        TSettingsStore store;
        store.CreateKey(kPreferenceKey);
        for (const auto& [name, value] : values) store.WriteNumber(kPreferenceKey, name, value);
        ASSERT_TRUE(store.Save());
    }
    // Types `keys` into the search line and waits until the word list
    // stands on `article`.
    static void Type(TFormVorda& window, const char* keys) {
        // The keys are only sent here. The word list follows through posted events, so callers
        // wait for WordListCentre with a QTRY macro before they rely on the list.
        SearchLine(window).setFocus();
        QTest::keyClicks(&SearchLine(window), keys);
    }
    TVordaFixture Fixture;
};

// Covers both ends of a first session: the state right after loading with nothing stored, then the
// values that closing the window leaves in the settings.
TEST_F(VordaWindowTest, FirstStartLoadsTheDictionaryAndShowsTheStartPage) {
    auto window = Fixture.Open();
    ASSERT_TRUE(window->Loaded());
    EXPECT_FALSE(window->Busy());
    EXPECT_EQ(StatusText(*window), "Словарь готов к работе");
    EXPECT_EQ(window->StatusLine().HelpContext(), 100);
    EXPECT_EQ(window->findChild<QTextEdit*>("RichEditArticle")->toPlainText().trimmed(),
              "Start page");
    EXPECT_EQ(window->CurrentArticle(), -1);
    EXPECT_EQ(List(*window, "ListBoxWords").count(), 0);
    // A platform that activates no window has no focus window, and hasFocus cannot be true there,
    // so that case is accepted too.
    EXPECT_TRUE(SearchLine(*window).hasFocus() || !QGuiApplication::focusWindow());
    EXPECT_EQ(SearchLine(*window).DefaultFace(), "Vorda000");
    // Defaults of a first start.
    EXPECT_EQ(window->Preference().ListFontSize, 14);
    EXPECT_EQ(window->Preference().CommonBookmarksFileName, "Default");

    window->close();
    // The store is created after the close because closing writes the values; one made earlier
    // could hold the settings as they were before.
    TSettingsStore store;
    const std::string key = "Software\\Quell\\Vorda";
    EXPECT_EQ(store.ReadString(key, "AppPath"), Fixture.Paths.ProgramPath.toStdString());
    // This is the message number that the search tests pass to OuterMessage for another program's
    // lookup. It is stored as text, hence ReadString.
    EXPECT_EQ(store.ReadString(key, "AppSearch"), "4124");
    EXPECT_EQ(store.ReadNumber(key, "Maximize"), 0u);
    // Closing hides the window but the object still exists, so its width can be compared with the
    // stored one.
    EXPECT_EQ(store.ReadNumber(key, "Width"), static_cast<std::uint32_t>(window->width()));
    EXPECT_TRUE(store.ReadNumber(key, "LeftWidth"));
    EXPECT_EQ(store.ReadNumber(kPreferenceKey, "ListFontSize"), 14u);
    const std::string bars = "Software\\Quell\\Vorda\\FormVorda\\ControlBar";
    EXPECT_EQ(store.ReadNumber(bars, "ToolBarMainVisible"), 1u);
    EXPECT_EQ(store.ReadNumber(bars, "btnSearchText"), 1u);
}

TEST_F(VordaWindowTest, TypingAGreekWordMovesTheWordListAndEnterOpensTheArticle) {
    auto window = Fixture.Open();
    const int logos = ArticleOf(*window, "λόγος");
    // Five keys give five letters: 3 stands for the accented ό and ~ for the final ς.
    Type(*window, "l3go~");  // λόγος on an English keyboard
    TDescriptorListBox& words = List(*window, "ListBoxWords");
    QTRY_COMPARE(window->WordListCentre(), logos);
    // The selection may be empty, and the next line dereferences it, so this check has to stop the
    // test.
    ASSERT_NE(words.SelectedDescriptor(), nullptr);
    EXPECT_EQ(words.SelectedDescriptor()->Index, logos);
    EXPECT_EQ(window->CurrentArticle(), -1);  // typing only moves the list

    QTest::keyClick(&SearchLine(*window), Qt::Key_Return);
    QTRY_COMPARE(window->CurrentArticle(), logos);
    const QString article = window->findChild<QTextEdit*>("RichEditArticle")->toPlainText();
    EXPECT_TRUE(article.contains("слово, речь")) << article.toStdString();
    EXPECT_TRUE(article.contains("1)"));
    // One entry, although the list also moved while typing: only opening an article counts as a
    // visit.
    EXPECT_EQ(List(*window, "ListBoxGoto").count(), 1);
}

TEST_F(VordaWindowTest, RussianModeTypesRussianLettersWhateverTheKeys) {
    auto window = Fixture.Open();
    ASSERT_TRUE(TriggerAction(*window, "actSearchRussian"));
    EXPECT_EQ(StatusText(*window), "Строка поиска подготовлена для ввода русского слова или фразы");
    Type(*window, "ckjdj");  // the keys of "слово" on a Russian keyboard
    EXPECT_EQ(SearchLine(*window).toPlainText(), "слово");
    QTest::keyClick(&SearchLine(*window), Qt::Key_Return);
    // A Russian word does not move the word list.
    QCoreApplication::sendPostedEvents();
    // The flush runs any lookup the typing posted, so -1, the value before any lookup, shows that
    // none moved the list.
    EXPECT_EQ(window->WordListCentre(), -1);
    EXPECT_EQ(window->CurrentArticle(), -1);
}

// The list holds a window of 41 articles on the dictionary. Selecting its first or last row
// refills it around that article, unless the dictionary ends there.
TEST_F(VordaWindowTest, TheWordListSlidesAtItsEndsButNotAtTheDictionarys) {
    auto window = Fixture.Open();
    TDescriptorListBox& words = List(*window, "ListBoxWords");
    Type(*window, "zbb");  // ζββ, inside the generated block
    const int first = ArticleOf(*window, "ζββ");
    QTRY_COMPARE(window->WordListCentre(), first);
    // 20 articles before the centre, the centre itself at row 20, and 20 after it.
    ASSERT_EQ(words.count(), 41);
    EXPECT_EQ(words.Descriptor(0)->Index, first - 20);

    // Down goes to the list; End selects its last entry, which refills the
    // list around that article.
    QTest::keyClick(&SearchLine(*window), Qt::Key_Down);
    QTRY_COMPARE(StatusText(*window), QString("Список словарных статей"));
    // Read before End is pressed, because the refill changes what row 40 holds. Here it is first +
    // 20, so after the refill row 0 is last - 20, which is first again.
    const int last = words.Descriptor(40)->Index;
    words.setFocus();
    QTest::keyClick(&words, Qt::Key_End);
    QTRY_COMPARE(window->WordListCentre(), last);
    EXPECT_EQ(words.Descriptor(0)->Index, last - 20);
    EXPECT_EQ(words.SelectedDescriptor()->Index, last);

    // At the dictionary's last article the block ends there and its last
    // entry does not slide it.
    const int lastArticle = window->Dictionary().LastArticle();
    // Without clearing, the new keys would be added to the earlier word.
    SearchLine(*window).clear();
    Type(*window, "mai");
    QTRY_COMPARE(window->WordListCentre(), lastArticle);
    // No articles follow the last one, so the block is shifted back to keep its 41 rows:
    // lastArticle - 40 to lastArticle. The centre is therefore the article the list was filled
    // for, not always the middle row.
    EXPECT_EQ(words.Descriptor(0)->Index, lastArticle - 40);
    words.setFocus();
    QTest::keyClick(&words, Qt::Key_Home);
    // Home refills around lastArticle - 40, which puts lastArticle - 20 in the last row. The next
    // End selects that one and refills up to lastArticle, and the End after it finds nothing
    // further to slide to.
    QTRY_COMPARE(window->WordListCentre(), lastArticle - 40);
    QTest::keyClick(&words, Qt::Key_End);
    QTRY_COMPARE(window->WordListCentre(), lastArticle - 20);
    EXPECT_EQ(words.Descriptor(words.count() - 1)->Index, lastArticle);
    QTest::keyClick(&words, Qt::Key_End);
    // Nothing is expected to change, so there is no condition to wait for; flushing gives an
    // unwanted refill the chance to show itself.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(words.SelectedDescriptor()->Index, lastArticle);
    EXPECT_EQ(window->WordListCentre(), lastArticle - 20);
}

// With a limit of 3 the history keeps 4 entries, newest first. Six visits therefore leave
// visited[5] to visited[2], and the two oldest drop out.
TEST_F(VordaWindowTest, TheHistoryHoldsOneMoreThanItsLimitAndMovesRevisits) {
    StorePreferences({{"ListGotoMaxCount", 3}});
    auto window = Fixture.Open();
    TDescriptorListBox& words = List(*window, "ListBoxWords");
    TDescriptorListBox& history = List(*window, "ListBoxGoto");
    Type(*window, "zaa");
    QTRY_VERIFY(window->WordListCentre() >= 0);
    words.setFocus();
    std::vector<int> visited;
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(&words, Qt::Key_Down);
        QTest::keyClick(&words, Qt::Key_Return);
        // Return opens the article of the selected row, so the row's index is the value
        // CurrentArticle has to reach.
        const int article = words.SelectedDescriptor()->Index;
        QTRY_COMPARE(window->CurrentArticle(), article);
        visited.push_back(article);
        // Opening an article may take the focus from the list, and the next Down must go to the
        // list again.
        words.setFocus();
    }
    ASSERT_EQ(history.count(), 4);
    EXPECT_EQ(history.Descriptor(0)->Index, visited[5]);
    EXPECT_EQ(history.Descriptor(3)->Index, visited[2]);

    // Opening an entry of the history moves it to the top.
    window->findChild<QTabWidget*>("PageControl")->setCurrentIndex(1);
    history.setFocus();
    // The rows hold visits 5, 4, 3, 2, so row 2 is visited[3]. Reopening it gives 3, 5, 4, 2:
    // moved to the top, not added a second time, and the count stays 4.
    history.setCurrentRow(2);
    QTest::keyClick(&history, Qt::Key_Return);
    QTRY_COMPARE(window->CurrentArticle(), visited[3]);
    ASSERT_EQ(history.count(), 4);
    EXPECT_EQ(history.Descriptor(0)->Index, visited[3]);
}

// An error sounds once in a burst, colours the status line, and a click on a
// status with help opens that help.
TEST_F(VordaWindowTest, StatusKindsBeepRuleAndHelpClick) {
    auto window = Fixture.Open();
    std::uint32_t now = 100000;
    // A clock under the test's control makes the one-second rule exact. The errors come at 100000,
    // 100999 and 101999; the second is 999 after the first and stays silent, the third is 1000
    // after the second and sounds.
    window->Status().Clock = [&now] { return now; };
    TTvkStatusBar& status = window->StatusLine();
    // Taken before the first error turns the line yellow, to check later that ShowInfo restores
    // it.
    const QColor background = status.palette().color(QPalette::Window);
    // Start-up may have beeped already, so the later checks count from here.
    const int beeps = window->Beeper().Count();
    window->ShowError("первая");
    now += 999;
    window->ShowError("вторая");  // within a second of the first
    EXPECT_EQ(window->Beeper().Count(), beeps + 1);
    now += 1000;
    window->ShowError("третья");
    EXPECT_EQ(window->Beeper().Count(), beeps + 2);
    EXPECT_EQ(status.palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_EQ(status.Icon(), 2);
    window->ShowInternalError("сбой");
    EXPECT_EQ(status.Text(), " Internal error: сбой");
    window->ShowInfo("готово", 100);
    EXPECT_EQ(status.palette().color(QPalette::Window), background);
    EXPECT_EQ(window->LastStatus().HelpContext, 100);

    // A click opens the help of the status's context in the browser.
    std::filesystem::create_directories(Fixture.Folder.File("Help"));
    Fixture.Folder.Write("Help/Vorda.html", "<html><body>help</body></html>");
    TUrlRecorder recorder;
    // Takes over file addresses for the one click, so that no real browser starts and the address
    // can be examined.
    QDesktopServices::setUrlHandler("file", &recorder, "Open");
    QTest::mouseClick(&status, Qt::LeftButton);
    // Qt keeps a pointer to the handler object, so it must be unset before recorder goes out of
    // scope.
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(recorder.Opened.size(), 1);
    // The help context given to ShowInfo becomes the anchor in the page: 100 gives context-100.
    EXPECT_EQ(recorder.Opened[0].fragment(), "context-100");
    EXPECT_TRUE(recorder.Opened[0].path().endsWith("/Help/Vorda.html"));
    // Without help a click clears the line.
    window->ShowNotice("заметка");
    QTest::mouseClick(&status, Qt::LeftButton);
    EXPECT_EQ(status.Icon(), -1);
    EXPECT_EQ(status.Text(), "");
}

TEST_F(VordaWindowTest, PreferencesOkAppliesAndCancelDiscards) {
    auto window = Fixture.Open();
    // Raises the font size by four steps, from 14 to 18, then leaves the dialog by the named
    // button. Both halves of the test make the same change, so only the button can account for a
    // different result.
    const auto stepFontSize = [](QWidget* dialog, const char* button) {
        auto* size = dialog->findChild<QSpinBox*>("udListFontSize");
        size->stepBy(4);
        // Taking the focus from the spin box first lets it finish its edit before the button is
        // clicked.
        dialog->findChild<QWidget*>(button)->setFocus();
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(button), Qt::LeftButton);
    };
    // Arranged before the action is triggered, because a modal dialog may hold the test until
    // something answers it.
    AnswerNextModal([&](QWidget* dialog) { stepFontSize(dialog, "btnCancel"); });
    ASSERT_TRUE(TriggerAction(*window, "actVordaPreference"));
    // After Cancel no value changes that could be waited for, so the test waits for the dialog to
    // be gone.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    EXPECT_EQ(window->Preference().ListFontSize, 14);

    AnswerNextModal([&](QWidget* dialog) { stepFontSize(dialog, "btnOk"); });
    ASSERT_TRUE(TriggerAction(*window, "actVordaPreference"));
    QTRY_COMPARE(window->Preference().ListFontSize, 18);
    EXPECT_EQ(List(*window, "ListBoxWords").font().pointSize(), 18);
    // A row is as high as the font needs but never below 27, so small fonts do not squeeze the
    // rows.
    EXPECT_EQ(List(*window, "ListBoxWords").ItemHeight(),
              std::max(27, QFontMetrics(List(*window, "ListBoxWords").font()).height()));
}

// Each stored value lies outside its range: the width is cut to the desktop, the height raised to
// 200, and the left part widened to a sixth of the window. A window as wide as the desktop leaves
// only the left edge as its position, whatever Left says.
TEST_F(VordaWindowTest, AStoredGeometryIsLimitedToTheDesktop) {
    {
        TSettingsStore store;
        const std::string key = "Software\\Quell\\Vorda";
        store.CreateKey(key);
        store.WriteNumber(key, "Width", 50000);
        store.WriteNumber(key, "Height", 100);
        store.WriteNumber(key, "Left", 70000);
        store.WriteNumber(key, "LeftWidth", 5);
        ASSERT_TRUE(store.Save());
    }
    auto window = Fixture.Open();
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->width(), desktop.width());
    EXPECT_EQ(window->height(), 200);
    EXPECT_EQ(window->x(), desktop.left());
    EXPECT_EQ(window->findChild<QSplitter*>("SplitterLeftRight")->sizes().first(),
              desktop.width() / 6);
}

// The damage is found while loading. The window still opens, names the file in both the status
// line and a message box, and keeps enabled the actions that need no dictionary.
TEST_F(VordaWindowTest, ADamagedDictionaryLeavesOnlyExitHelpAndAbout) {
    // One byte less than the release manifest says.
    const std::string dic = Fixture.DictionaryFolder + "/vorda.dic";
    std::string bytes = *ReadWholeFile(dic);
    bytes.pop_back();
    Fixture.Folder.Write("dict/vorda.dic", bytes);
    QString shown;
    // Must be set before Open, since the box comes up during the load. The text is copied out
    // first because the label goes away with the dialog.
    AnswerNextModal([&](QWidget* dialog) {
        shown = dialog->findChild<QLabel*>("lblMessage")->text();
        dialog->close();
    });
    auto window = Fixture.Open(false);
    QTRY_COMPARE(window->StatusLine().Icon(), 2);
    EXPECT_EQ(StatusText(*window), QString::fromStdString("Обнаружено изменение файла: " + dic));
    // The status line holds exactly this sentence, while the box may go on with more text after
    // it.
    EXPECT_TRUE(shown.startsWith(QString::fromStdString("Обнаружено изменение файла: " + dic)));
    EXPECT_FALSE(window->Loaded());
    EXPECT_FALSE(window->Busy());
    for (const char* enabled : {"actVordaExit", "actHelpContent", "actHelpAbout"})
        EXPECT_TRUE(FindAction(*window, enabled)->isEnabled()) << enabled;
    for (const char* disabled : {"actVordaPreference", "actSearchText", "actSearchGreek",
                                 "actSearchRussian", "actSearchPaste", "actViewArticleEnum"})
        EXPECT_FALSE(FindAction(*window, disabled)->isEnabled()) << disabled;
    // Typing does nothing without a dictionary.
    Type(*window, "logo~");
    // Lets any lookup the keys may have posted run, so that -1 means the typing was ignored.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window->WordListCentre(), -1);
}

TEST_F(VordaWindowTest, AMissingDictionaryIsNamed) {
    // SetUp has already built the index, so it is removed here, between the building and the
    // opening.
    std::filesystem::remove(Fixture.DictionaryFolder + "/vorda.idx");
    AnswerNextModal([](QWidget* dialog) { dialog->close(); });
    auto window = Fixture.Open(false);
    const std::string idx = Fixture.DictionaryFolder + "/vorda.idx";
    QTRY_COMPARE(StatusText(*window), QString::fromStdString("Отсутствует файл: " + idx));
    EXPECT_FALSE(window->Loaded());
}

// Three damaged files at once: the settings, the default bookmarks and a notes file. The
// dictionary must load all the same, with a message for the bookmarks and one for the notes.
TEST_F(VordaWindowTest, DamagedSettingsNotesAndBookmarksDoNotStopTheStart) {
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end: 7 letters, the zero and one more byte make 9.
    Fixture.Folder.Write("registry.reg", std::string("garbage\0\xff", 9));
    // Declared before the window, so the variable still points at this store when the window
    // closes and saves.
    TScopedEnv store("QUELL_REGISTRY", Fixture.Folder.File("registry.reg"));
    std::filesystem::create_directories(Fixture.Folder.File("User"));
    Fixture.Folder.Write("User/Default.bmr", "not a bookmarks file");
    Fixture.Folder.Write("User/Broken.not", "\x06\x0Dnot notes at all");
    // Every message box that comes up is read and closed.
    QStringList shown;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&shown] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            if (auto* label = box->findChild<QLabel*>("lblMessage")) shown << label->text();
            box->close();
        }
    });
    // An interval of 0 fires whenever the event loop is idle, including the loop a modal box runs
    // inside Open. That is how the boxes get closed while Open has not yet returned.
    answerer.start(0);
    auto window = Fixture.Open();
    answerer.stop();
    EXPECT_TRUE(window->Loaded());
    // Stops the test on any other count, because the next lines index both entries. The order is
    // fixed as well: bookmarks before notes.
    ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown[0].startsWith("Не могу прочитать файл закладок.")) << shown[0].toStdString();
    EXPECT_TRUE(shown[1].startsWith("Ошибка чтения файла заметок")) << shown[1].toStdString();
    EXPECT_EQ(List(*window, "ListBoxBookmarks").count(), 0);
    window->close();
    // The unreadable settings are kept under a second name and not lost to the new ones.
    EXPECT_TRUE(std::filesystem::exists(Fixture.Folder.File("registry.reg.bad")));
}

TEST_F(VordaWindowTest, AHiddenToolButtonStaysHiddenAfterARestart) {
    {
        auto window = Fixture.Open();
        auto* bar = window->findChild<QToolBar*>("ToolBarMain");
        QAction* button = nullptr;
        // The name btnSearchText belongs to the button widget, not to its action, so the action
        // has to be found through the widget the bar made for it.
        for (QAction* action : bar->actions())
            if (bar->widgetForAction(action)->objectName() == "btnSearchText") button = action;
        ASSERT_NE(button, nullptr);
        const int before = bar->sizeHint().width();
        // A tool bar lays out its buttons by their actions, so the action is hidden and not the
        // widget. The smaller size hint shows that no gap is left.
        button->setVisible(false);
        EXPECT_LT(bar->sizeHint().width(), before);
        window->close();
    }
    auto window = Fixture.Open();
    EXPECT_FALSE(window->findChild<QWidget*>("btnSearchText")->isVisible());
    // The neighbouring button proves that the stored state is applied per button, not to the whole
    // bar.
    EXPECT_TRUE(window->findChild<QWidget*>("btnSearchTextContinue")->isVisible());
}

// Alt+Left and Alt+Right step through the visits without reordering them;
// Shift+F10 and the menu key open the focused part's context menu.
TEST_F(VordaWindowTest, KeysForTheHistoryAndTheContextMenu) {
    auto window = Fixture.Open();
    // Opened in this order, the visits stand in the history as mai, logos, legw, and the stepping
    // starts from mai.
    for (const char* keys : {"legw", "logos", "mai"}) OpenArticle(*window, keys);
    const int legw = ArticleOf(*window, "λέγω");
    const int logos = ArticleOf(*window, "λόγος");
    const int mai = ArticleOf(*window, "μαι");
    auto* article = window->findChild<QTextEdit*>("RichEditArticle");
    article->setFocus();
    // Two steps lead from mai back to legw and two forward again. The third press in each
    // direction is past the end and must leave the article as it is.
    const struct {
        Qt::Key Key;
        int Expected;
    } steps[] = {{Qt::Key_Left, logos},  {Qt::Key_Left, legw}, {Qt::Key_Left, legw},
                 {Qt::Key_Right, logos}, {Qt::Key_Right, mai}, {Qt::Key_Right, mai}};
    for (const auto& step : steps) {
        QTest::keyClick(article, step.Key, Qt::AltModifier);
        EXPECT_EQ(window->CurrentArticle(), step.Expected);
    }
    TDescriptorListBox& history = List(*window, "ListBoxGoto");
    ASSERT_EQ(history.count(), 3);
    // The same order as before the six steps: moving through visits differs here from opening a
    // history entry, which brings it to the top.
    EXPECT_EQ(history.Descriptor(0)->Index, mai);
    EXPECT_EQ(history.Descriptor(2)->Index, legw);

    const auto menuOpensOn = [&window](QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods,
                                       const char* menuName) {
        SCOPED_TRACE(menuName);
        widget->setFocus();
        auto* menu = window->findChild<QMenu*>(menuName);
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(widget, key, mods);
        QTRY_VERIFY(menu->isVisible());
        // An open popup takes the keyboard, so it is closed before the next widget gets its key.
        menu->close();
    };
    menuOpensOn(article, Qt::Key_F10, Qt::ShiftModifier, "PopupMenuArticle");
    menuOpensOn(&SearchLine(*window), Qt::Key_F10, Qt::ShiftModifier, "PopupMenuSearch");
    // Qt delivers the menu key to a widget as a context menu event with the Keyboard reason, so
    // the test sends that event itself.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5));
    QCoreApplication::sendEvent(article, &menuKey);
    QTRY_VERIFY(window->findChild<QMenu*>("PopupMenuArticle")->isVisible());
    window->findChild<QMenu*>("PopupMenuArticle")->close();
}

// The selected row of a list shows in the highlight only while the list has
// the focus: the focus marker a reader at the keyboard follows.
TEST_F(VordaWindowTest, OnlyTheFocusedListShowsItsSelectionInTheHighlight) {
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    TDescriptorListBox& words = List(*window, "ListBoxWords");
    const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
    SearchLine(*window).setFocus();
    QTRY_VERIFY(SearchLine(*window).hasFocus());
    // The list gets a palette of its own while unfocused, so it is compared with the
    // application's. Its selected text then has the ordinary text colour.
    EXPECT_NE(words.palette().color(QPalette::Highlight), highlight);
    EXPECT_EQ(words.palette().color(QPalette::HighlightedText),
              QGuiApplication::palette().color(QPalette::Text));
    QTest::keyClick(&SearchLine(*window), Qt::Key_Down);  // into the list
    QTRY_VERIFY(words.hasFocus());
    EXPECT_EQ(words.palette().color(QPalette::Highlight), highlight);
}

// Without a browser the help opens in a window of the program's own, at
// the context's place.
TEST_F(VordaWindowTest, HelpWithoutABrowserOpensInTheProgramsOwnWindow) {
    QString page = "<html><body><h1>Справка</h1>";
    // The filler pushes the heading well below the first screen; without it the scroll bar could
    // stay at 0 even with the anchor found.
    for (int i = 0; i < 200; ++i) page += "<p>строка</p>";
    page += "<h2 id=\"context-210\">Поиск</h2><p>по тексту</p></body></html>";
    std::filesystem::create_directories(Fixture.Folder.File("Help"));
    Fixture.Folder.Write("Help/Vorda.html", page.toStdString());
    const QUrl url = HelpUrl(Fixture.Paths.ProgramFolder, 210);
    // The second argument is what opens an address. Returning false plays a desktop without a
    // browser, and the call still succeeds through the program's own window.
    ASSERT_TRUE(OpenHelpUrl(url, [](const QUrl&) { return false; }));
    QTextBrowser* help = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "HelpWindow") help = qobject_cast<QTextBrowser*>(top);
    ASSERT_NE(help, nullptr);
    QTRY_VERIFY(help->isVisible());
    // Compared as file paths, which leaves the anchor out of the comparison.
    EXPECT_EQ(help->source().toLocalFile(), url.toLocalFile());
    EXPECT_TRUE(help->toPlainText().contains("по тексту"));
    QTRY_VERIFY(help->verticalScrollBar()->value() > 0);  // at the anchor, not the top
    help->close();

    // A missing page is no window.
    EXPECT_FALSE(OpenHelpUrl(HelpUrl(Fixture.Paths.ProgramFolder + "/none", 210),
                             [](const QUrl&) { return false; }));
}

// A restart comes back to the article open at the close, with the history
// of visits; another dictionary starts afresh.
TEST_F(VordaWindowTest, ARestartComesBackWhereTheReaderLeftOff) {
    {
        auto window = Fixture.Open();
        OpenArticle(*window, "legw");
        OpenArticle(*window, "logos");
        window->close();
    }
    {
        auto window = Fixture.Open();
        const int logos = ArticleOf(*window, "λόγος");
        EXPECT_EQ(window->CurrentArticle(), logos);
        EXPECT_EQ(window->WordListCentre(), logos);
        TDescriptorListBox& history = List(*window, "ListBoxGoto");
        ASSERT_EQ(history.count(), 2);
        // RestoreWhereLeftOff adds the stored headwords from the oldest to the newest, so the
        // newest ends on top, as it was at the close.
        EXPECT_EQ(history.Descriptor(0)->Index, logos);
        EXPECT_EQ(history.Descriptor(1)->Index, ArticleOf(*window, "λέγω"));
        EXPECT_TRUE(
            window->findChild<QTextEdit*>("RichEditArticle")->toPlainText().contains("разум"));
        // Typing goes to the search line, as at any start.
        QTRY_VERIFY(SearchLine(*window).hasFocus());
        window->close();
    }
    {
        TSettingsStore store;
        // Makes sure the closed window really wrote this name; otherwise the overwriting below
        // would prove nothing.
        ASSERT_TRUE(store.ReadString(kVordaKey, "LastDictionary").has_value());
        // The history is tied to the dictionary's path. With another path stored,
        // RestoreWhereLeftOff returns before it adds a visit or opens an article.
        store.WriteString(kVordaKey, "LastDictionary", "/elsewhere/vorda.dic");
        ASSERT_TRUE(store.Save());
    }
    auto window = Fixture.Open();
    EXPECT_EQ(window->CurrentArticle(), -1);
    EXPECT_EQ(List(*window, "ListBoxGoto").count(), 0);
}

}  // namespace

#include "UnitVorda_test.moc"
