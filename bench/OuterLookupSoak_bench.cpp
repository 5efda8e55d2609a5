// The lookups other programs ask for, 10,000 of them, through the session
// bus as those programs make them: the second interface's synchronous
// WordSearch, the first interface's WordSearch and the outer message 4124
// in turn, with an article's RTF on the clipboard. Prints the process's
// resident memory after a warm-up and at the end, and the objects the
// window holds: a lookup keeps nothing, so neither should grow. Needs a
// session bus of its own: bench/outer-lookup-soak runs it under
// dbus-run-session. The number of lookups can be given on the command line.

#include <QAbstractAnimation>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "bench/BenchDictionary.h"
#include "bench/BenchWindow.h"
#include "bench/ProcessMemory.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaAutomationServer.h"

namespace {

constexpr const char* kService = "org.quell.Vorda";

// The `n`th lookup's call: the three ways other programs ask, in turn.
QDBusMessage LookupCall(int n) {
    switch (n % 3) {
        case 0: {
            QDBusMessage call = QDBusMessage::createMethodCall(
                kService, "/VordaDictionary2", "org.quell.Vorda.IVordaDictionary2", "WordSearch");
            call << 0;
            return call;
        }
        case 1:
            return QDBusMessage::createMethodCall(kService, "/VordaDictionary",
                                                  "org.quell.Vorda.IVordaDictionary", "WordSearch");
        default: {
            QDBusMessage call = QDBusMessage::createMethodCall(
                kService, "/VordaDictionary", "org.quell.Vorda.Outer", "OuterMessage");
            call << 4124;
            return call;
        }
    }
}

// Makes the call from `client` and serves the window until its answer is in
// and what it posted has run; false when the bus answered with an error.
bool LookUp(QDBusConnection& client, TFormVorda& window, int n) {
    QDBusPendingCallWatcher watcher(client.asyncCall(LookupCall(n)));
    if (!watcher.isFinished()) {
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QCoreApplication::sendPostedEvents(&window);
    return !watcher.isError();
}

// Qt's messages, without the offscreen platform's one about raising a
// window, which every outer message 4124 asks for.
QtMessageHandler StandardHandler = nullptr;
void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("does not support raise()")) return;
    if (StandardHandler) StandardHandler(type, context, message);
}

// Lets the tool bars' moving animations, which the lookups start and which
// delete themselves when they end, run out, so that what is counted is what
// stays; says so when they do not end.
void Settle(const QObject& window) {
    if (!QTest::qWaitFor([&] { return window.findChildren<QAbstractAnimation*>().isEmpty(); },
                         30000))
        std::fprintf(stderr, "the tool bars' animations did not end\n");
}

// The window's objects by class.
std::map<std::string, int> ObjectsByClass(const QObject& window) {
    std::map<std::string, int> counts;
    for (const QObject* object : window.findChildren<QObject*>())
        ++counts[object->metaObject()->className()];
    return counts;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    StandardHandler = qInstallMessageHandler(QuietRaise);
    const int lookups = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fprintf(stderr, "no session bus: run bench/outer-lookup-soak\n");
        return 1;
    }
    TTempFolder settings;
    const std::unique_ptr<TFormVorda> opened = OpenBenchWindow(settings);
    if (!opened) return 1;
    TFormVorda& window = *opened;
    TVordaAutomationServer server(window, QDBusConnection::sessionBus(), false);
    if (!server.Register()) {
        std::fprintf(stderr, "the service could not be registered\n");
        return 1;
    }
    // An article's RTF on the clipboard, as a reader copies it.
    window.GotoArticle(window.Dictionary().ArticleCount() / 2, 0, 0, std::string(), false, true,
                       false);
    window.CopyWholeArticle();
    QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "soak");

    const int warmUp = 300;
    for (int n = 0; n < warmUp; ++n) {
        if (!LookUp(client, window, n)) {
            std::fprintf(stderr, "lookup %d failed\n", n);
            return 1;
        }
    }
    Settle(window);
    const double before = ResidentMegabytes();
    const std::map<std::string, int> objectsBefore = ObjectsByClass(window);
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < lookups; ++n) {
        if (!LookUp(client, window, warmUp + n)) {
            std::fprintf(stderr, "lookup %d failed\n", warmUp + n);
            return 1;
        }
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    Settle(window);
    const double after = ResidentMegabytes();
    const std::map<std::string, int> objectsAfter = ObjectsByClass(window);
    std::printf("%d lookups over the bus in %.1f s\n", lookups, seconds);
    std::printf("resident memory: %.1f MB before, %.1f MB after (%+.1f KB a lookup)\n", before,
                after, (after - before) * 1024.0 / lookups);
    int objects = 0;
    int objectsNow = 0;
    for (const auto& [name, count] : objectsBefore) objects += count;
    for (const auto& [name, count] : objectsAfter) objectsNow += count;
    std::printf("objects of the window: %d before, %d after\n", objects, objectsNow);
    for (const auto& [name, count] : objectsAfter) {
        const auto was = objectsBefore.find(name);
        const int had = was == objectsBefore.end() ? 0 : was->second;
        if (count != had) std::printf("  %-32s %6d before, %6d after\n", name.c_str(), had, count);
    }
    // Not closed: closing while a client is on the bus would ask the reader.
    return 0;
}
