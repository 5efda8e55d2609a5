#pragma once
// The running dictionary as the session-bus service org.quell.Vorda: it
// publishes the two automation objects, takes the service name, and keeps
// the clients, the bus names that have called a method and are still on the
// bus. Started by the bus for a client, the program ends by itself once the
// last of them has gone, unless the reader has used the window meanwhile.

#include <QDBusConnection>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

class QDBusServiceWatcher;
class TFormVorda;
class TVordaDictionary;
class TVordaDictionary2;

class TVordaAutomationServer : public QObject {
    Q_OBJECT
public:
    // Serves `window` on `connection`; nothing is published yet.
    // `startedByBus`: the program was started by the bus for a client.
    TVordaAutomationServer(TFormVorda& window, QDBusConnection connection, bool startedByBus);
    // Withdraws the service name and the objects.
    ~TVordaAutomationServer() override;

    // Publishes the objects and takes the service name; false when the bus
    // cannot be reached or another program holds the name (the dictionary
    // then runs without the service).
    bool Register();

    // The clients still on the bus.
    int ClientCount() const { return static_cast<int>(FClients.size()); }
    // Whether the reader has pressed a key or a mouse button in the program.
    bool Touched() const { return FTouched; }

    // What ends a program started by the bus once its last client has gone
    // and the window was not touched: closing the window (which saves what
    // closing saves) unless set.
    std::function<void()> OnLastClientGone;

private:
    void NoteCaller(const QString& caller);
    void ClientGone(const QString& caller);
    // Ends a program started by the bus that nobody uses any more.
    void EndWhenUnused();
    // Notices a bus connection that was lost.
    void CheckBus();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TFormVorda& FWindow;
    QDBusConnection FConnection;
    bool FStartedByBus;
    bool FRegistered = false;
    bool FTouched = false;
    QSet<QString> FClients;
    QDBusServiceWatcher* FWatcher;
    class QTimer* FBusCheck = nullptr;
    TVordaDictionary* FDictionary;
    TVordaDictionary2* FDictionary2;
};
