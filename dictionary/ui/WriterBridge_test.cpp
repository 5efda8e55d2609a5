// The bridge to Writer with a stand-in for its script and for Writer's
// socket: the window asks the socket whether Writer waits, and the script
// gets the article as Unicode Greek, the size, and says why it failed.

#include "dictionary/ui/WriterBridge.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "testsupport/TestSupport.h"

namespace {

// A socket bound at `path`, as Writer's acceptor keeps one.
class TListeningSocket {
public:
    explicit TListeningSocket(const std::string& path) : FSocket(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        Bound = bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                listen(FSocket, 1) == 0;
    }
    ~TListeningSocket() { close(FSocket); }
    bool Bound = false;

private:
    int FSocket;
};

// A script that writes its arguments and standard input into `record`, and
// then fails with `failure` when there is one.
std::string StandInScript(const TTempFolder& folder, const std::string& failure) {
    return folder.Write(
        "writer_bridge.py",
        "import sys\n"
        "open(" +
            std::string("'") + folder.File("record") +
            "', 'wb').write("
            "' '.join(sys.argv[1:]).encode() + b'\\n' + sys.stdin.buffer.read())\n" +
            (failure.empty() ? std::string()
                             : "sys.stderr.write('" + failure + "\\n')\nsys.exit(1)\n"));
}

TEST(WriterBridge, RunsWhileWritersSocketIsThere) {
    TTempFolder folder;
    const std::string pipe = folder.File("OSL_PIPE_test");
    TWriterBridge bridge(QString::fromStdString(StandInScript(folder, "")), pipe);
    EXPECT_FALSE(bridge.Running());
    EXPECT_FALSE(bridge.Activate());  // the script is not even asked
    EXPECT_FALSE(std::ifstream(folder.File("record")).good());
    folder.Write("OSL_PIPE_test", "not a socket");
    EXPECT_FALSE(bridge.Running());
    std::remove(pipe.c_str());
    TListeningSocket writer(pipe);
    ASSERT_TRUE(writer.Bound);
    EXPECT_TRUE(bridge.Running());
    EXPECT_TRUE(bridge.Activate());
    EXPECT_EQ(folder.Read("record"), "activate\n");
}

TEST(WriterBridge, SendsTheTextAsUnicodeGreekInItsSize) {
    TTempFolder folder;
    TWriterBridge bridge(QString::fromStdString(StandInScript(folder, "")), folder.File("pipe"));
    std::string failure;
    ASSERT_TRUE(bridge.InsertRichText(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Vorda000;}{\\f1 Times New Roman;}}\\f0 l3go~\\f1  x\\par}",
        24, failure))
        << failure;
    const std::string record = folder.Read("record");
    EXPECT_EQ(record.substr(0, record.find('\n')), "insert 24");
    EXPECT_EQ(record.find("Vorda000"), std::string::npos) << record;
    EXPECT_NE(record.find("\\u955"), std::string::npos) << record;  // λ
}

TEST(WriterBridge, SaysWhyTheScriptFailed) {
    TTempFolder folder;
    TWriterBridge bridge(QString::fromStdString(
                             StandInScript(folder, "В LibreOffice нет открытого документа Writer")),
                         folder.File("pipe"));
    std::string failure;
    EXPECT_FALSE(bridge.InsertRichText("{\\rtf1 x\\par}", 20, failure));
    EXPECT_EQ(failure, "В LibreOffice нет открытого документа Writer");

    TWriterBridge missing(QString::fromStdString(folder.File("none.py")), folder.File("pipe"));
    EXPECT_FALSE(missing.InsertRichText("{\\rtf1 x\\par}", 20, failure));
    EXPECT_FALSE(failure.empty());
}

}  // namespace
