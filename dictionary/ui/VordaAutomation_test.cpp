// The dictionary as a session-bus service, driven by other programs: a
// client generated from the committed introspection files calls every
// member over a private bus, from a thread and a connection of its own, as
// another process would, while this thread serves the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <optional>

#include "dictionary/engine/BookmarksFile.h"
#include "dictionary/engine/UnitPreference.h"
#include "dictionary/text/UnitVorda000Copy.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/TvkControlBarManager.h"
#include "dictionary/ui/UnitCharTable.h"
#include "dictionary/ui/VordaAutomationServer.h"
#include "dictionary/ui/VordaClient.h"
#include "dictionary/ui/VordaClient2.h"
#include "dictionary/ui/VordaOuterClient.h"
#include "dictionary/ui/VordaTestSupport.h"
#include "dictionary/ui/rules/AutomationStart.h"
#include "platform/SettingsStore.h"
#include "platform/WholeFile.h"
#include "platform/qt/Clipboard.h"
#include "richtext/RichTextView.h"
#include "richtext/RtfReader.h"
#include "testsupport/qt/QtTry.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

using IVordaDictionary = org::quell::Vorda::IVordaDictionary;
using IVordaDictionary2 = org::quell::Vorda::IVordaDictionary2;
using IOuter = org::quell::Vorda::Outer;

constexpr const char* kService = "org.quell.Vorda";

// Another program on the bus: a connection of its own, used from a thread of
// its own, so that its calls wait for the dictionary as a real client's do.
class TBusClient {
public:
    TBusClient()
        : FName(QString("vorda-test-client-%1").arg(++FCount)),
          FConnection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, FName)) {}
    TBusClient(const TBusClient&) = delete;
    TBusClient& operator=(const TBusClient&) = delete;
    ~TBusClient() { Leave(); }

    // Runs `call` with the client's connection on the client's thread and
    // answers what it returns, serving the window's events meanwhile.
    template <class F>
    auto Run(F call) {
        auto answer = std::async(std::launch::async, [this, call] { return call(*FConnection); });
        if (!QTest::qWaitFor(
                [&] {
                    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
                },
                15000))
            ADD_FAILURE() << "the call never returned";
        return answer.get();
    }

    // The client's calls of the members without an answer; false when the
    // bus answered with an error.
    bool Call(const QString& path, const QString& interface, const QString& member,
              const QVariantList& arguments = {}) {
        return Run([=](QDBusConnection& connection) {
            QDBusMessage call = QDBusMessage::createMethodCall(kService, path, interface, member);
            call.setArguments(arguments);
            return connection.call(call).type() == QDBusMessage::ReplyMessage;
        });
    }
    int WordSearch2(int flags) {
        return Run([flags](QDBusConnection& connection) {
            IVordaDictionary2 dictionary(kService, "/VordaDictionary2", connection);
            QDBusPendingReply<int> reply = dictionary.WordSearch(flags);
            reply.waitForFinished();
            return reply.isError() ? -100 : reply.value();
        });
    }
    bool WordSearch() {
        return Call("/VordaDictionary", IVordaDictionary::staticInterfaceName(), "WordSearch");
    }
    bool GetArticle() {
        return Call("/VordaDictionary2", IVordaDictionary2::staticInterfaceName(), "GetArticle");
    }
    bool OuterMessage(int message) {
        return Run([message](QDBusConnection& connection) {
            IOuter outer(kService, "/VordaDictionary", connection);
            QDBusPendingReply<> reply = outer.OuterMessage(message);
            reply.waitForFinished();
            return !reply.isError();
        });
    }

    // The client leaves the bus, as a program that ends does.
    void Leave() {
        if (FLeft) return;
        FLeft = true;
        FConnection.reset();  // the last handle: the connection closes
        QDBusConnection::disconnectFromBus(FName);
    }

private:
    static inline int FCount = 0;
    QString FName;
    std::optional<QDBusConnection> FConnection;
    bool FLeft = false;
};

void PutTextOnClipboard(const QString& text) {
    auto* data = new QMimeData;
    if (!text.isNull()) data->setText(text);
    QApplication::clipboard()->setMimeData(data);
}

class VordaAutomationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(qEnvironmentVariableIsSet("QUELL_PRIVATE_BUS"))
            << "run these tests under dbus-run-session, as their CTest command does";
        Fixture.BuildDictionary();
    }
    void TearDown() override {
        Server.reset();
        Window.reset();
    }
    // A window (shown and loaded unless `show` is false) with its service on
    // the bus.
    void Serve(bool show = true, bool startedByBus = false) {
        Window = show ? Fixture.Open() : std::make_unique<TFormVorda>(Fixture.Paths);
        Server = std::make_unique<TVordaAutomationServer>(*Window, QDBusConnection::sessionBus(),
                                                          startedByBus);
        ASSERT_TRUE(Server->Register());
    }
    TVordaFixture Fixture;
    std::unique_ptr<TFormVorda> Window;
    std::unique_ptr<TVordaAutomationServer> Server;
};

TEST_F(VordaAutomationTest, TheWindowIdsAreProperties) {
    Serve();
    TBusClient client;
    const auto ids = client.Run([](QDBusConnection& connection) {
        IVordaDictionary first(kService, "/VordaDictionary", connection);
        IVordaDictionary2 second(kService, "/VordaDictionary2", connection);
        return std::vector<int>{first.appHandle(), first.winHandle(), second.appHandle(),
                                second.winHandle()};
    });
    const int id = static_cast<int>(Window->winId());
    EXPECT_NE(id, 0);
    EXPECT_EQ(ids, std::vector<int>(4, id));
}

TEST_F(VordaAutomationTest, TheSynchronousLookupAnswersHowWellTheWordWasFound) {
    Serve();
    TBusClient client;
    const int logos = ArticleOf(*Window, "λόγος");
    struct TCase {
        QString clipboard;
        int result;
        int article;  // the article shown afterwards
    };
    const TCase cases[] = {
        {"λόγος", 2, logos},                        // a headword itself
        {"mai", 2, ArticleOf(*Window, "μαι")},      // in the Latin transcription
        {"*le/gw", 2, ArticleOf(*Window, "λέγω")},  // Beta Code: the capital sign tells it
        {"lo/gwn", 1, logos},                       // Beta Code: a form
        {"λογοι", 1, logos},                        // a form: the headword it lands on
        {"слово", -1, -1},                          // not Greek
        {"", -1, -1},                               // nothing to look up
        {QString(), -1, -1},                        // no text at all on the clipboard
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.clipboard.toStdString());
        const int before = Window->CurrentArticle();
        PutTextOnClipboard(c.clipboard);
        EXPECT_EQ(client.WordSearch2(0), c.result);
        EXPECT_EQ(Window->CurrentArticle(), c.result < 0 ? before : c.article);
        EXPECT_FALSE(Window->Busy());
    }
}

TEST_F(VordaAutomationTest, TheExtendedLookupAnswersByTheNumberOfForms) {
    Fixture.Paths.ProgramFolder = TEST_DRIVER_FOLDER;  // the test driver
    Serve();
    TBusClient client;
    TDescriptorListBox& results = List(*Window, "ListBoxSearch");
    // The driver proposes nothing for "silent", and two of the dictionary's
    // headwords for any other word; none is asked for a headword itself.
    const std::tuple<const char*, int, int> cases[] = {
        {"mai", 2, 1}, {"logoi", 1, 2}, {"silent", 0, 0}};
    for (const auto& [word, result, count] : cases) {
        SCOPED_TRACE(word);
        const int before = Window->CurrentArticle();
        PutTextOnClipboard(word);
        EXPECT_EQ(client.WordSearch2(2), result);
        ASSERT_EQ(results.count(), count);
        // The first form is open; without any, the article stays.
        EXPECT_EQ(Window->CurrentArticle(), count > 0 ? results.Descriptor(0)->Index : before);
    }
}

TEST_F(VordaAutomationTest, BitOneBringsAMinimizedWindowBackFirst) {
    Serve();
    TBusClient client;
    Window->showMinimized();
    QTRY_VERIFY(Window->isMinimized());
    PutTextOnClipboard("λόγος");
    EXPECT_EQ(client.WordSearch2(1), 2);
    EXPECT_FALSE(Window->isMinimized());
}

TEST_F(VordaAutomationTest, BeforeTheLoadAndWhileBusyTheLookupsDoNothing) {
    Serve(false);  // made, not shown: nothing loaded yet
    TBusClient client;
    PutTextOnClipboard("λόγος");
    EXPECT_EQ(client.WordSearch2(0), -1);
    EXPECT_TRUE(client.WordSearch());  // posts nothing before the load
    Window->show();
    QTRY_VERIFY(Window->Loaded());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(SearchLine(*Window).toPlainText().isEmpty());

    // While the extended search's dialog is up, the window is busy.
    Window->Dictionary().DriverFolder = TEST_DRIVER_FOLDER;
    int whileBusy = 0;
    AnswerNextModal([&](QWidget*) { whileBusy = client.WordSearch2(0); });
    PutTextOnClipboard("logoi");
    EXPECT_EQ(client.WordSearch2(2), 1);
    EXPECT_EQ(whileBusy, -1);
}

// A full-text search keeps other programs out while it runs, as every long
// action does: its progress lets their calls in, and they answer -1 instead
// of searching inside it, so the reader's Cancel still stops it.
TEST_F(VordaAutomationTest, AFullTextSearchKeepsOtherProgramsOutUntilItEnds) {
    {
        TSettingsStore store;  // room for every hit: only the Cancel stops it early
        store.CreateKey("Software\\Quell\\Vorda\\Preference");
        store.WriteNumber("Software\\Quell\\Vorda\\Preference", "ListSearchMaxCount", 99);
        ASSERT_TRUE(store.Save());
    }
    Serve();
    TBusClient client;
    ASSERT_TRUE(TriggerAction(*Window, "actSearchRussian"));
    QTest::keyClicks(&SearchLine(*Window), "ntcn");  // тест, in each of 200 articles
    PutTextOnClipboard("λόγος");
    int lookup = 0;
    int extended = 0;
    bool searching = false;
    bool busy = false;
    AnswerNextModal([&](QWidget* dialog) {
        // What the calls do from inside the search's progress.
        const auto during = [&, dialog] {
            if (searching) return;
            searching = true;
            busy = Window->Busy();
            lookup = client.WordSearch2(0);
            dialog->findChild<QPushButton*>("btnCancel")->click();
            extended = client.WordSearch2(2);
        };
        auto* bar = dialog->findChild<QProgressBar*>("ProgressBar");
        if (bar->value() >= 0)
            during();
        else
            QObject::connect(bar, &QProgressBar::valueChanged, dialog, during);
    });
    ASSERT_TRUE(TriggerAction(*Window, "actSearchText"));
    QTRY_VERIFY(searching && !Window->Busy() && !QApplication::activeModalWidget());
    EXPECT_TRUE(busy);
    EXPECT_EQ(lookup, -1);
    EXPECT_EQ(extended, -1);
    // The search stopped at the Cancel after its first article, the
    // reader's line untouched.
    EXPECT_LE(List(*Window, "ListBoxSearch").count(), 1);
    EXPECT_EQ(SearchLine(*Window).toPlainText(), "тест");
    // Over, the window serves other programs again.
    EXPECT_EQ(client.WordSearch2(0), 2);
}

// Lookups for other programs leave nothing behind: 1,000 of them, in the
// three ways those programs ask, with an article's RTF on the clipboard,
// and the window holds the same objects as before.
TEST_F(VordaAutomationTest, AThousandOuterLookupsKeepNothing) {
    Serve();
    TBusClient client;
    PutTextOnClipboard("λόγος");
    ASSERT_EQ(client.WordSearch2(0), 2);
    ASSERT_TRUE(client.GetArticle());  // the article's RTF on the clipboard
    ASSERT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("text/rtf"));
    const auto lookUp = [&](int n) {
        bool served = false;
        switch (n % 3) {
            case 0:
                served = client.WordSearch2(0) > 0;
                break;
            case 1:
                served = client.WordSearch();
                break;
            default:
                served = client.OuterMessage(4124);
                break;
        }
        QCoreApplication::sendPostedEvents();  // what the last two posted
        return served;
    };
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(lookUp(n));
    const auto documents = Window->findChildren<QTextDocument*>().size();
    const auto objects = Window->findChildren<QObject*>().size();
    for (int n = 0; n < 1000; ++n) ASSERT_TRUE(lookUp(n)) << n;
    // Once the tool bars' moving animations (which delete themselves) end.
    QTRY_COMPARE(Window->findChildren<QObject*>().size(), objects);
    EXPECT_EQ(Window->findChildren<QTextDocument*>().size(), documents);
    EXPECT_EQ(Window->CurrentArticle(), ArticleOf(*Window, "λόγος"));
}

TEST_F(VordaAutomationTest, TheFirstInterfacesLookupMovesTheListOnly) {
    Serve();
    TBusClient client;
    PutTextOnClipboard("λέγω");
    ASSERT_TRUE(client.WordSearch());
    QTRY_COMPARE(Window->WordListCentre(), ArticleOf(*Window, "λέγω"));
    EXPECT_EQ(SearchLine(*Window).toPlainText(), QString("λέγω"));
    EXPECT_EQ(Window->CurrentArticle(), -1);  // no article opened
}

TEST_F(VordaAutomationTest, WordEditOpensTheGreekTableAndLooksItsWordUp) {
    Serve(false);  // in any state
    TBusClient client;
    bool opened = false;
    AnswerNextModal([&](QWidget* table) {
        opened = table == &Window->CharTable();
        table->close();
    });
    ASSERT_TRUE(
        client.Call("/VordaDictionary", IVordaDictionary::staticInterfaceName(), "WordEdit"));
    QTRY_VERIFY(opened);

    Window->show();
    QTRY_VERIFY(Window->Loaded());
    AnswerNextModal([&](QWidget*) {
        QTest::keyClicks(&Window->CharTable().RichEdit(), "mai");
        Window->CharTable().accept();
    });
    ASSERT_TRUE(
        client.Call("/VordaDictionary2", IVordaDictionary2::staticInterfaceName(), "WordEdit"));
    QTRY_COMPARE(Window->WordListCentre(), ArticleOf(*Window, "μαι"));
}

TEST_F(VordaAutomationTest, GetArticleCopiesWhatTheViewShows) {
    Serve();
    TBusClient client;
    PutTextOnClipboard("something else");
    ASSERT_TRUE(client.GetArticle());
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QString("Start page"));

    // After a lookup: the article as the command line renders it, copied.
    PutTextOnClipboard("λόγος");
    ASSERT_EQ(client.WordSearch2(0), 2);
    ASSERT_TRUE(client.GetArticle());
    QProcess cli;
    cli.start(VORDA_CLI_BINARY, {"--dict", QString::fromStdString(Fixture.DictionaryFolder),
                                 "article", QString::number(Window->CurrentArticle()), "--rtf"});
    ASSERT_TRUE(cli.waitForFinished());
    const TRichDocument rendered = ReadRtf(cli.readAllStandardOutput().toStdString());
    TRichDocumentView view(rendered);
    TRenderOptions options = Window->Preference().RenderOptions();
    options.Words = &Window->Dictionary().Words();
    EXPECT_EQ(RichTextOnClipboard(), CopyRichText(view, true, options));
    auto* article = Window->findChild<QTextEdit*>("RichEditArticle");
    EXPECT_EQ(article->textCursor().position(), 0);
    EXPECT_FALSE(article->textCursor().hasSelection());
}

TEST_F(VordaAutomationTest, VordaSaveKeepsTheStateWithoutClosing) {
    Serve();
    TBusClient client;
    OpenArticle(*Window, "mai");
    ASSERT_TRUE(TriggerAction(*Window, "actBookmarkAdd"));
    Window->resize(700, 500);
    ASSERT_TRUE(
        client.Call("/VordaDictionary", IVordaDictionary::staticInterfaceName(), "VordaSave"));
    EXPECT_TRUE(Window->isVisible());
    const TBookmarks saved =
        ReadBookmarksFile(Fixture.Paths.UserFolder.toStdString() + "/Default.bmr");
    ASSERT_EQ(saved.Items.size(), 1u);
    EXPECT_EQ(saved.Items[0]->Index, ArticleOf(*Window, "μαι"));
    const TSettingsStore store;
    EXPECT_EQ(store.ReadNumber(kVordaKey, "Width"), 700u);
    EXPECT_EQ(store.ReadString(kVordaKey, "AppSearch"), "4124");
    EXPECT_TRUE(store.KeyExists(
        Window->findChild<TTvkControlBarManager*>("ControlBarManager")->RegistryKey()));
}

TEST_F(VordaAutomationTest, OuterMessagesOverTheBus) {
    Serve();
    TBusClient client;
    PutTextOnClipboard("слово");
    const int centre = Window->WordListCentre();
    ASSERT_TRUE(client.OuterMessage(4124));
    QTRY_COMPARE(SearchLine(*Window).toPlainText(), QString("слово"));
    EXPECT_EQ(Window->WordListCentre(), centre);  // not Greek: nothing moves
    EXPECT_EQ(Window->CurrentArticle(), -1);

    PutTextOnClipboard("λόγος");
    ASSERT_TRUE(client.OuterMessage(4124));
    QTRY_COMPARE(Window->CurrentArticle(), ArticleOf(*Window, "λόγος"));

    bool opened = false;
    AnswerNextModal([&](QWidget* table) {
        opened = table == &Window->CharTable();
        table->close();
    });
    ASSERT_TRUE(client.OuterMessage(4125));
    QTRY_VERIFY(opened);
}

TEST_F(VordaAutomationTest, StartedByTheBusItEndsWhenItsLastClientHasGone) {
    Serve(true, true);
    TBusClient first;
    TBusClient second;
    ASSERT_TRUE(first.GetArticle());
    ASSERT_TRUE(second.GetArticle());
    QTRY_COMPARE(Server->ClientCount(), 2);
    first.Leave();
    QTRY_COMPARE(Server->ClientCount(), 1);
    EXPECT_TRUE(Window->isVisible());
    second.Leave();
    QTRY_VERIFY(!Window->isVisible());
    EXPECT_EQ(TSettingsStore().ReadString(kVordaKey, "AppSearch"), "4124");  // closed as usual
}

TEST_F(VordaAutomationTest, AWindowTheReaderHasUsedStaysOpen) {
    for (const bool startedByBus : {true, false}) {
        SCOPED_TRACE(startedByBus);
        Serve(true, startedByBus);
        TBusClient client;
        ASSERT_TRUE(client.GetArticle());
        if (startedByBus) QTest::mouseClick(&SearchLine(*Window), Qt::LeftButton);
        client.Leave();
        QTRY_COMPARE(Server->ClientCount(), 0);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Window->isVisible());
        TearDown();
    }
}

TEST_F(VordaAutomationTest, ClosingWhileClientsAreConnectedAsksFirst) {
    Serve();
    TBusClient client;
    ASSERT_TRUE(client.GetArticle());
    QString question;
    AnswerNextMessageBox(&question);  // its default: No
    Window->close();
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(question.contains("Закрыть словарь?")) << question.toStdString();
    client.Leave();
    QTRY_COMPARE(Server->ClientCount(), 0);
    Window->close();  // nobody left to ask about
    EXPECT_FALSE(Window->isVisible());
}

// The program itself: registered, started by the bus for a client, ended
// once the client has gone, unregistered.
class VordaActivationTest : public ::testing::Test {
protected:
    struct TRun {
        int Status;  // the exit code, or -1 when it did not end
        QByteArray Out;
        QByteArray Err;
    };
    // Runs `program` with `arguments` in the test's environment and a data
    // folder of its own.
    TRun Run(const QString& program, const QStringList& arguments, bool display = true) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", QString::fromStdString(Data.Path()));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        if (!display) {
            // As over ssh or in a package's script: no display of any kind.
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(name);
        }
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        const bool ended = process.waitForFinished(60000);
        if (!ended) process.kill();
        const int status =
            ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return {status, process.readAllStandardOutput(), process.readAllStandardError()};
    }
    std::string ServiceFile() const { return Data.File("dbus-1/services/org.quell.Vorda.service"); }
    TTempFolder Data;
};

TEST_F(VordaActivationTest, RegisteredTheBusStartsItForAClientAndItEndsAfterwards) {
    ASSERT_EQ(Run(VORDA_BINARY, {"-RegServer"}).Status, 0);
    EXPECT_EQ(Data.Read("dbus-1/services/org.quell.Vorda.service"),
              ActivationFileText(VORDA_BINARY));

    // A bus of its own that knows only this service folder; its client
    // starts the dictionary, calls it, leaves, and waits for it to end.
    std::string config = ReadWholeFile(PRIVATE_BUS_CONFIG).value_or("");
    config.insert(config.find("</busconfig>"),
                  "  <servicedir>" + Data.Path() + "/dbus-1/services</servicedir>\n");
    const std::string configFile = Data.Write("bus.conf", config);
    const QString script = R"(
        bus="--session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus"
        dbus-send $bus org.freedesktop.DBus.StartServiceByName string:org.quell.Vorda uint32:0 \
            >/dev/null || exit 3
        pid=$(dbus-send $bus org.freedesktop.DBus.GetConnectionUnixProcessID \
            string:org.quell.Vorda | awk '/uint32/ {print $2}')
        echo "pid $pid"
        dbus-send --session --print-reply --dest=org.quell.Vorda /VordaDictionary2 \
            org.quell.Vorda.IVordaDictionary2.GetArticle >/dev/null || exit 4
        while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
        echo ended)";
    const TRun client =
        Run("dbus-run-session",
            {QString::fromStdString("--config-file=" + configFile), "--", "sh", "-c", script});
    if (!client.Out.contains("ended") && client.Out.startsWith("pid "))
        ::kill(client.Out.mid(4).trimmed().toInt(), SIGKILL);  // a dictionary left behind
    EXPECT_EQ(client.Status, 0) << client.Err.toStdString();
    EXPECT_TRUE(client.Out.contains("ended")) << client.Out.toStdString();

    ASSERT_EQ(Run(VORDA_BINARY, {"/unregserver"}).Status, 0);
    EXPECT_FALSE(std::filesystem::exists(ServiceFile()));
    EXPECT_EQ(Run(VORDA_BINARY, {"-unregserver"}).Status, 0);  // nothing left to remove
}

TEST_F(VordaActivationTest, RegisteringNeedsNoDisplay) {
    const TRun registered = Run(VORDA_BINARY, {"-regserver"}, false);
    EXPECT_EQ(registered.Status, 0) << registered.Err.toStdString();
    EXPECT_EQ(Data.Read("dbus-1/services/org.quell.Vorda.service"),
              ActivationFileText(VORDA_BINARY));
    const TRun unregistered = Run(VORDA_BINARY, {"-unregserver"}, false);
    EXPECT_EQ(unregistered.Status, 0) << unregistered.Err.toStdString();
    EXPECT_FALSE(std::filesystem::exists(ServiceFile()));
}

TEST_F(VordaActivationTest, AFailedRegistrationSaysWhichFile) {
    Data.Write("dbus-1", "a file where the folder should be");
    const TRun regserver = Run(VORDA_BINARY, {"-regserver"});
    EXPECT_EQ(regserver.Status, 1);
    const std::string message =
        "vorda: Не удалось записать файл регистрации: " + ServiceFile() + "\n";
    EXPECT_TRUE(regserver.Err.endsWith(QByteArray::fromStdString(message)))
        << regserver.Err.toStdString();
}

}  // namespace
