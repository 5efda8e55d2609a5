/*
 * Lets a second start talk to the running instance over a local socket, one text line per request
 * and one per reply. Ask is the client side, used by ActivateRunning for "show" and by SendMessage
 * for "message" and a number; Answer is the server side, active between Publish and Release. A
 * start should try ActivateRunning first and call Publish only when that returns false. The server
 * side works from Qt signals, so the holder answers only while its event loop runs.
 */
#include "dictionary/ui/TvkSingletonRun.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <memory>

#include "dictionary/ui/rules/MarkerRequest.h"
#include "platform/qt/InstanceMarker.h"

namespace {

constexpr char kShowRequest[] = "show\n";

// Two decimal ids, the top-level window's first, as in "4194310 4194317"; both are the same when
// the window is itself top-level.
QByteArray WindowIds(QWidget* window) {
    QWidget* application = window->window();
    return QByteArray::number(static_cast<qulonglong>(application->winId())) + ' ' +
           QByteArray::number(static_cast<qulonglong>(window->winId())) + '\n';
}

}  // namespace

QString VordaMarkerName() {
    // The abstract namespace is the whole machine's: each user has a marker
    // of their own, so that another user's dictionary is not taken for one's
    // own (the peer check would then refuse it, and this start would run
    // without a marker).
    return QString::fromStdString(UserMarkerName("VordaDictionaryByQuellmark"));
}

TTvkSingletonRun::TTvkSingletonRun(QString markerName, QObject* parent)
    : QObject(parent), FMarkerName(std::move(markerName)) {}

TTvkSingletonRun::~TTvkSingletonRun() {
    Release();
}

// The timeout holds for each wait separately, so with 1500 ms a slow holder can take 1.5 s to
// connect and as long again before its first bytes.
std::optional<QByteArray> TTvkSingletonRun::Ask(const QByteArray& request, int timeoutMs) const {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(FMarkerName);
    if (!socket.waitForConnected(timeoutMs)) return std::nullopt;
    // Checked before writing, so another user's process receives no request.
    if (!PeerIsThisUser(socket.socketDescriptor())) return std::nullopt;
    socket.write(request);
    socket.flush();
    // A holder that ended its windows but not yet its process answers nothing.
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(timeoutMs)) return std::nullopt;
    const QByteArray answer = socket.readLine();
    socket.disconnectFromServer();
    return answer;
}

bool TTvkSingletonRun::ActivateRunning(int timeoutMs) {
    const auto answer = Ask(kShowRequest, timeoutMs);
    if (!answer) return false;
    const QList<QByteArray> ids = answer->trimmed().split(' ');
    // toULongLong gives 0 for anything that is not a number, so "12 34" passes while "ok" or "12
    // x" does not.
    return ids.size() == 2 && ids[0].toULongLong() != 0 && ids[1].toULongLong() != 0;
}

bool TTvkSingletonRun::SendMessage(int message, int timeoutMs) {
    // An absent reply compares unequal to "ok\n", so a timeout also gives false.
    return Ask("message " + QByteArray::number(message) + "\n", timeoutMs) == "ok\n";
}

void TTvkSingletonRun::Publish(QWidget* mainWindow) {
    if (FServer) return;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    // The server is still a local here: a failed listen destroys it and leaves FServer null, so
    // Published() stays false.
    if (!server->listen(FMarkerName)) return;  // runs unpublished
    FMainWindow = mainWindow;
    FServer = std::move(server);
    connect(FServer.get(), &QLocalServer::newConnection, this, &TTvkSingletonRun::Answer);
}

void TTvkSingletonRun::Release() {
    FServer.reset();
    FMainWindow = nullptr;
}

void TTvkSingletonRun::Answer() {
    // One signal may stand for several waiting connections, so the queue is drained; FServer is
    // tested again at each pass.
    while (QLocalSocket* socket = FServer ? FServer->nextPendingConnection() : nullptr) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Comes before readyRead is connected, so nothing sent by another user is parsed.
        if (!PeerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        socket->setReadBufferSize(kMaxMarkerRequestLine);
        // Each connection has its own reader, kept alive by the lambda, because a request line may
        // arrive split over several readyRead signals.
        auto reader = std::make_shared<TMarkerRequestReader>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
            const QByteArray bytes = socket->readAll();
            for (const TMarkerRequest& request :
                 reader->Take(std::string_view(bytes.constData(), bytes.size()))) {
                if (request.Kind == TMarkerRequestKind::Message) {
                    if (request.Message && OnMessage) OnMessage(*request.Message);
                    socket->write("ok\n");
                    socket->flush();
                    continue;
                }
                if (request.Kind != TMarkerRequestKind::Show || !FMainWindow) continue;
                // show() alone would leave a minimized window minimized.
                if (FMainWindow->isMinimized()) FMainWindow->showNormal();
                FMainWindow->show();
                FMainWindow->raise();
                FMainWindow->activateWindow();
                if (OnActivated) OnActivated();
                // Sent last, so the asking process learns of success only after the window has
                // been raised and OnActivated has run.
                socket->write(WindowIds(FMainWindow));
                socket->flush();
            }
            // Tested after the loop, so requests completed before the cut are still carried out.
            if (reader->CutOff()) {
                socket->abort();
                socket->deleteLater();
            }
        });
    }
}
