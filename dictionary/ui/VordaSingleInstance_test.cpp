// One dictionary per user: a second start hands over to the running one and
// ends with 0; a marker whose holder does not answer does not stop a start.

#include <gtest/gtest.h>

#include <QLocalServer>
#include <QProcess>

#include "dictionary/ui/TvkSingletonRun.h"
#include "dictionary/ui/VordaTestSupport.h"
#include "platform/qt/InstanceMarker.h"
#include "testsupport/qt/QtTry.h"

namespace {

class VordaSingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture.BuildDictionary(); }
    std::unique_ptr<QProcess> Start() {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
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
