#pragma once
// At most one dictionary runs per user. The running instance publishes a
// marker, a local socket in the abstract namespace that vanishes with its
// process; a second start connects to it, asks it to show, raise and focus
// its main window, reads back its two window ids and ends. Both sides check
// that the peer belongs to the same user, since the abstract namespace is
// shared by every user of the machine.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QWidget;

class TTvkSingletonRun : public QObject {
    Q_OBJECT
public:
    // Stores the name; nothing is opened.
    explicit TTvkSingletonRun(QString markerName, QObject* parent = nullptr);
    ~TTvkSingletonRun() override;

    // True when another instance of this user holds the marker and has
    // answered that it brought its window to the front. A holder that does
    // not answer within `timeoutMs` counts as none.
    bool ActivateRunning(int timeoutMs = 1500);

    // Hands the outer message `message` (4124, 4125) to the instance that
    // holds the marker; true when it took it.
    bool SendMessage(int message, int timeoutMs = 1500);

    // Takes the marker for `mainWindow` (and the application window, its
    // top-level parent); a request to show brings that window to the front.
    // Does nothing when already published; a marker still held by a process
    // that does not answer leaves this instance unpublished.
    void Publish(QWidget* mainWindow);

    // Withdraws the marker.
    void Release();

    bool Published() const { return FServer != nullptr; }
    const QString& MarkerName() const { return FMarkerName; }

    // What a request to show does besides raising the window (the window
    // installs its lookup of outer messages here later).
    std::function<void()> OnActivated;

    // What an outer message sent by another process does here.
    std::function<void(int message)> OnMessage;

private:
    // Sends one request line to the holder of the marker and answers its
    // reply line; none when nobody of this user answers in time.
    std::optional<QByteArray> Ask(const QByteArray& request, int timeoutMs) const;
    void Answer();

    QString FMarkerName;
    std::unique_ptr<QLocalServer> FServer;
    QWidget* FMainWindow = nullptr;
};

// The marker of this user's dictionary: "VordaDictionaryByQuellmark-u"
// and the user's id, and, when QUELL_REGISTRY names a settings store of its
// own (a test, a second profile), a suffix made from that path so that each
// store has its own instance.
QString VordaMarkerName();
