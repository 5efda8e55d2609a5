/*
 * Publishes two automation objects on D-Bus and closes a window started by the bus once nobody
 * needs it. The objects' OnCall hooks feed NoteCaller, which records and watches each new caller;
 * a departure runs through ClientGone to EndWhenUnused and on to OnLastClientGone. CheckBus leads
 * to the same end when the connection itself is lost. Register has to follow construction before
 * clients can reach anything.
 */
#include "dictionary/ui/VordaAutomationServer.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QEvent>
#include <QTimer>

#include "dictionary/ui/UnitComVorda.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/rules/AutomationStart.h"

namespace {

constexpr const char* kObjectPath = "/VordaDictionary";
constexpr const char* kObjectPath2 = "/VordaDictionary2";

}  // namespace

TVordaAutomationServer::TVordaAutomationServer(TFormVorda& window, QDBusConnection connection,
                                               bool startedByBus)
    : FWindow(window),
      FConnection(std::move(connection)),
      FStartedByBus(startedByBus),
      FWatcher(new QDBusServiceWatcher(this)),
      FDictionary(new TVordaDictionary(window, this)),
      FDictionary2(new TVordaDictionary2(window, this)) {
    FWatcher->setConnection(FConnection);
    FWatcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(FWatcher, &QDBusServiceWatcher::serviceUnregistered, this,
            &TVordaAutomationServer::ClientGone);
    const auto noteCaller = [this](const QString& caller) { NoteCaller(caller); };
    FDictionary->OnCall = noteCaller;
    FDictionary2->OnCall = noteCaller;
    OnLastClientGone = [this] { FWindow.close(); };
    // The hook captures this server, so the destructor clears it; the window must outlive the
    // server.
    FWindow.AutomationClients = [this] { return ClientCount(); };
    // Only a program started for a client needs to know whether the reader
    // has taken it over.
    if (FStartedByBus) {
        qApp->installEventFilter(this);
        FBusCheck = new QTimer(this);
        connect(FBusCheck, &QTimer::timeout, this, &TVordaAutomationServer::CheckBus);
        FBusCheck->start(1000);
    }
}

TVordaAutomationServer::~TVordaAutomationServer() {
    FWindow.AutomationClients = nullptr;
    if (!FRegistered) return;
    FConnection.unregisterService(kVordaServiceName);
    FConnection.unregisterObject(kObjectPath);
    FConnection.unregisterObject(kObjectPath2);
}

bool TVordaAutomationServer::Register() {
    if (FRegistered) return true;
    if (!FConnection.isConnected()) return false;
    const auto options = QDBusConnection::ExportAdaptors;
    // The name is taken last, so a client that sees it finds both objects in place. A failed
    // attempt withdraws the objects and can be repeated.
    if (!FConnection.registerObject(kObjectPath, FDictionary, options)) return false;
    if (!FConnection.registerObject(kObjectPath2, FDictionary2, options) ||
        !FConnection.registerService(kVordaServiceName)) {
        FConnection.unregisterObject(kObjectPath);
        FConnection.unregisterObject(kObjectPath2);
        return false;
    }
    FRegistered = true;
    return true;
}

void TVordaAutomationServer::NoteCaller(const QString& caller) {
    if (caller.isEmpty() || FClients.contains(caller)) return;
    // Must precede the check below, because ClientGone ignores names that are not in the set.
    FClients.insert(caller);
    FWatcher->addWatchedService(caller);
    // A caller that left before the watch began is gone all the same.
    if (!FConnection.interface()->isServiceRegistered(caller).value()) ClientGone(caller);
}

void TVordaAutomationServer::ClientGone(const QString& caller) {
    // A departure may be reported by both the watcher and NoteCaller; only the first report
    // counts.
    if (!FClients.remove(caller)) return;
    FWatcher->removeWatchedService(caller);
    if (FClients.isEmpty()) EndWhenUnused();
}

void TVordaAutomationServer::EndWhenUnused() {
    if (!FStartedByBus) return;
    // Checked after the current event, since a caller may be gone while its
    // own call still runs; a window busy with a long step is asked again
    // once the step is likely over.
    QTimer::singleShot(FWindow.Busy() ? 250 : 0, this, [this] {
        // Asked again when the timer fires, as a new client may have called or the reader stepped
        // in meanwhile.
        if (!FClients.isEmpty() || FTouched || !FWindow.isVisible()) return;
        if (FWindow.Busy()) {
            EndWhenUnused();
            return;
        }
        if (OnLastClientGone) OnLastClientGone();
    });
}

void TVordaAutomationServer::CheckBus() {
    // A bus that went away took every client with it.
    if (FConnection.isConnected()) return;
    FClients.clear();
    // Without the stop, each later tick would find the bus gone and schedule another ending.
    FBusCheck->stop();
    EndWhenUnused();
}

bool TVordaAutomationServer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            // Only input from the window system counts, not events the program sends itself. The
            // flag is never reset, so one key press keeps the window open for good.
            if (event->spontaneous()) FTouched = true;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
