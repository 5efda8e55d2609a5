#include "platform/qt/InstanceMarker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>

#include "testsupport/OtherUserMarker.h"
#include "testsupport/TestSupport.h"

TEST(InstanceMarker, SeenWhileHeldAndGoneAfter) {
    const std::string name = "QUELLTEST" + std::to_string(getpid());
    EXPECT_FALSE(TInstanceMarker::IsHeld(name));
    {
        TInstanceMarker marker(name);
        TInstanceMarker second(name);  // a second instance starts normally
        EXPECT_TRUE(TInstanceMarker::IsHeld(name));
    }
    EXPECT_FALSE(TInstanceMarker::IsHeld(name));
}

// Two people logged in at once: the other one's program holds the name in
// the shared namespace, and this user's program is not stopped by it.
TEST(InstanceMarker, AHolderOfAnotherUserIsNone) {
    if (!TOtherUserMarker::Possible()) GTEST_SKIP() << "changing the user needs root";
    const std::string name = "QUELLTEST-other-" + std::to_string(getpid());
    const TOtherUserMarker other(name);
    EXPECT_FALSE(TInstanceMarker::IsHeld(name));
}

// The peer check of a connection, both ways: a server of this user sees a
// client of this user, and the client sees the server.
TEST(InstanceMarker, APeerOfThisUserIsThisUsers) {
    QLocalServer server;
    server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    ASSERT_TRUE(server.listen(QString("QUELLTEST-peer-%1").arg(getpid())));
    QLocalSocket client;
    client.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    client.connectToServer(server.serverName());
    ASSERT_TRUE(client.waitForConnected(5000));
    ASSERT_TRUE(server.waitForNewConnection(5000));
    QLocalSocket* accepted = server.nextPendingConnection();
    ASSERT_NE(accepted, nullptr);
    EXPECT_TRUE(PeerIsThisUser(client.socketDescriptor()));
    EXPECT_TRUE(PeerIsThisUser(accepted->socketDescriptor()));
    EXPECT_FALSE(PeerIsThisUser(-1));  // no socket: no peer to trust
}

TEST(InstanceMarker, AUserMarkerNamesTheUserAndTheStore) {
    const std::string user = "Program-u" + std::to_string(getuid());
    {
        TScopedEnv none("QUELL_REGISTRY", std::nullopt);
        EXPECT_EQ(UserMarkerName("Program"), user);
    }
    {
        TScopedEnv empty("QUELL_REGISTRY", "");
        EXPECT_EQ(UserMarkerName("Program"), user);
    }
    std::string first;
    {
        TScopedEnv store("QUELL_REGISTRY", "/tmp/one.reg");
        first = UserMarkerName("Program");
        // sha1("/tmp/one.reg"), its first 16 hexadecimal digits.
        EXPECT_EQ(first.size(), user.size() + 17) << first;
        EXPECT_EQ(first.substr(0, user.size() + 1), user + "-");
        EXPECT_EQ(first.find_first_not_of("0123456789abcdef", user.size() + 1), std::string::npos);
    }
    TScopedEnv other("QUELL_REGISTRY", "/tmp/two.reg");
    EXPECT_NE(UserMarkerName("Program"), first);
}
