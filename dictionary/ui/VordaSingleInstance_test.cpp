// One dictionary per user: a second start brings the running window forward
// and ends with 0; a marker whose holder does not answer does not stop a
// start from running its own window.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMimeData>
#include <QProcess>
#include <atomic>
#include <thread>

#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/TvkSingletonRun.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaTestSupport.h"
#include "platform/qt/InstanceMarker.h"
#include "testsupport/qt/QtTry.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

class VordaSingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture.BuildDictionary(); }
    // Starts the program; with `quitWhenReady` it ends as soon as its own
    // window has the dictionary ready.
    std::unique_ptr<QProcess> Start(bool quitWhenReady = false) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Its activation file and its bus are the test's, not the user's.
        environment.insert("XDG_DATA_HOME", QString::fromStdString(Fixture.Folder.File("data")));
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        if (quitWhenReady) environment.insert("VORDA_QUIT_WHEN_READY", "1");
        process->setProcessEnvironment(environment);
        process->start(VORDA_BINARY, {"--dict", QString::fromStdString(Fixture.DictionaryFolder)});
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }
    // The file each start that runs a window of its own writes.
    QString ActivationFile() const {
        return QString::fromStdString(
            Fixture.Folder.File("data/dbus-1/services/org.quell.Vorda.service"));
    }
    TVordaFixture Fixture;
};

TEST_F(VordaSingleInstanceTest, ASecondStartBringsTheRunningWindowForwardAndEnds) {
    const std::string marker = VordaMarkerName().toStdString();
    {
        TTvkSingletonRun guard(VordaMarkerName());
        int activations = 0;
        guard.OnActivated = [&activations] { ++activations; };
        auto window = std::make_unique<TFormVorda>(Fixture.Paths, &guard);
        window->show();
        QTRY_VERIFY(window->Loaded());
        ASSERT_TRUE(guard.Published());
        window->showMinimized();

        auto second = Start();
        // The running window is asked to come forward, answers, and the
        // second start ends without a window of its own.
        QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, 10000);
        EXPECT_EQ(activations, 1);
        EXPECT_FALSE(window->isMinimized());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second->exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(ActivationFile()));
        EXPECT_TRUE(guard.Published());
    }
    // The marker vanished with its holder: the next start is a first one.
    EXPECT_FALSE(TInstanceMarker::IsHeld(marker));
}

TEST_F(VordaSingleInstanceTest, AMarkerWhoseHolderDoesNotAnswerIsNoInstance) {
    QLocalServer silent;
    silent.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    ASSERT_TRUE(silent.listen(VordaMarkerName()));
    auto start = Start(true);
    // It asks, hears nothing, and runs its own window instead, which loads
    // the dictionary (and then ends, as asked).
    QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(start->state(), QProcess::NotRunning, 20000);
    EXPECT_EQ(start->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(start->exitCode(), 0);
    EXPECT_TRUE(QFileInfo::exists(ActivationFile()));
}

TEST(VordaSingleInstance, TheMarkerIsTheUsersAndTheStoresOwn) {
    const QString user = "VordaDictionaryByQuellmark-u" + QString::number(getuid());
    const QString name = VordaMarkerName();
    EXPECT_TRUE(name.startsWith(user + "-")) << name.toStdString();
    TScopedEnv other("QUELL_REGISTRY", "/tmp/another.reg");
    EXPECT_NE(VordaMarkerName(), name);
    TScopedEnv none("QUELL_REGISTRY", std::nullopt);
    EXPECT_EQ(VordaMarkerName(), user);
}

}  // namespace

namespace {

// Outer messages from another process reach the running window through the
// marker; the sender runs on a thread of its own, as another process would.
class VordaOuterMessageTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture.BuildDictionary(); }
    // Sends `message` to the marker from another thread; answers whether it
    // was taken, once the window's thread has answered.
    static bool Send(int message) {
        std::atomic<int> taken{-1};
        std::thread sender([&] {
            TTvkSingletonRun client(VordaMarkerName());
            taken = client.SendMessage(message, 5000) ? 1 : 0;
        });
        const bool answered = QTest::qWaitFor([&] { return taken >= 0; }, 10000);
        sender.join();
        return answered && taken == 1;
    }
    TVordaFixture Fixture;
};

TEST_F(VordaOuterMessageTest, ASearchMessageLooksUpTheClipboardAndOpensTheArticle) {
    TTvkSingletonRun guard(VordaMarkerName());
    auto window = std::make_unique<TFormVorda>(Fixture.Paths, &guard);
    guard.OnMessage = [&window](int message) { window->OuterMessage(message); };
    window->show();
    QTRY_VERIFY(window->Loaded());
    ASSERT_TRUE(guard.Published());

    auto* greek = new QMimeData;
    greek->setText("λόγος");
    QApplication::clipboard()->setMimeData(greek);
    ASSERT_TRUE(Send(4124));
    QTRY_COMPARE(window->CurrentArticle(), ArticleOf(*window, "λόγος"));

    // A Russian word changes the search line and moves nothing.
    auto* russian = new QMimeData;
    russian->setText("слово");
    QApplication::clipboard()->setMimeData(russian);
    const int centre = window->WordListCentre();
    ASSERT_TRUE(Send(4124));
    QTRY_COMPARE(SearchLine(*window).toPlainText(), QString("слово"));
    EXPECT_EQ(window->WordListCentre(), centre);

    // The table message opens the Greek table; other numbers do nothing.
    bool opened = false;
    AnswerNextModal([&](QWidget* dialog) {
        opened = dialog->objectName() == "FormCharTable";
        dialog->close();
    });
    ASSERT_TRUE(Send(4125));
    QTRY_VERIFY(opened);
    EXPECT_TRUE(Send(1));
}

// A peer that sends a line without end is dropped before the window holds
// much of it; the marker answers the next peer as before.
TEST_F(VordaOuterMessageTest, AnEndlessRequestLineIsDropped) {
    TTvkSingletonRun guard(VordaMarkerName());
    QWidget window;
    guard.Publish(&window);
    ASSERT_TRUE(guard.Published());
    std::vector<int> taken;
    guard.OnMessage = [&taken](int message) { taken.push_back(message); };

    QLocalSocket flood;
    flood.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    flood.connectToServer(VordaMarkerName());
    ASSERT_TRUE(flood.waitForConnected(5000));
    const QByteArray chunk(64 * 1024, 'x');
    qint64 sent = 0;
    // Sends until the marker hangs up; a marker that kept reading would take
    // all 16 MB.
    while (flood.state() == QLocalSocket::ConnectedState && sent < 16 * 1024 * 1024) {
        sent += flood.write(chunk);
        flood.flush();
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(flood.state(), QLocalSocket::UnconnectedState);
    EXPECT_LT(sent, 16 * 1024 * 1024);
    EXPECT_TRUE(taken.empty());

    ASSERT_TRUE(Send(1));
    EXPECT_EQ(taken, std::vector<int>{1});
}

TEST_F(VordaOuterMessageTest, WithoutARunningDictionaryTheMessageHasNoTaker) {
    TTvkSingletonRun client(VordaMarkerName());
    EXPECT_FALSE(client.SendMessage(4124, 500));
}

}  // namespace
