// One dictionary per user: a second start hands over to the running one and
// ends with 0; a marker whose holder does not answer does not stop a start.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLocalServer>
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
    std::unique_ptr<QProcess> Start() {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Its activation file and its bus are the test's, not the user's.
        environment.insert("XDG_DATA_HOME", QString::fromStdString(Fixture.Folder.File("data")));
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        process->setProcessEnvironment(environment);
        process->start(VORDA_BINARY, {"--dict", QString::fromStdString(Fixture.DictionaryFolder)});
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }
    TVordaFixture Fixture;
};

TEST_F(VordaSingleInstanceTest, ASecondStartHandsOverAndEnds) {
    const std::string marker = VordaMarkerName().toStdString();
    auto first = Start();
    QTRY_VERIFY_WITH_TIMEOUT(TInstanceMarker::IsHeld(marker), 10000);

    auto second = Start();
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    first->terminate();
    ASSERT_TRUE(first->waitForFinished(10000));
    // The marker vanished with its holder: the next start is a first one.
    EXPECT_FALSE(TInstanceMarker::IsHeld(marker));
}

TEST_F(VordaSingleInstanceTest, AMarkerWhoseHolderDoesNotAnswerIsNoInstance) {
    QLocalServer silent;
    silent.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    ASSERT_TRUE(silent.listen(VordaMarkerName()));
    auto start = Start();
    // It asks, hears nothing, and runs its own window instead of ending.
    QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 10000);
    EXPECT_FALSE(start->waitForFinished(4000));
    start->kill();
    start->waitForFinished();
}

TEST(VordaSingleInstance, TheMarkerIsTheStoresOwn) {
    const QString name = VordaMarkerName();
    EXPECT_TRUE(name.startsWith("VordaDictionaryByQuellmark-"));
    TScopedEnv other("QUELL_REGISTRY", "/tmp/another.reg");
    EXPECT_NE(VordaMarkerName(), name);
    TScopedEnv none("QUELL_REGISTRY", std::nullopt);
    EXPECT_EQ(VordaMarkerName(), "VordaDictionaryByQuellmark");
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

TEST_F(VordaOuterMessageTest, WithoutARunningDictionaryTheMessageHasNoTaker) {
    TTvkSingletonRun client(VordaMarkerName());
    EXPECT_FALSE(client.SendMessage(4124, 500));
}

}  // namespace
