#include "dictionary/ui/TvkSingletonRun.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include "platform/qt/InstanceMarker.h"

namespace {

constexpr char kShowRequest[] = "show\n";
// The longest request line ("show", "message N") is a few bytes: a
// connection that sends more without ending its line is dropped, so that a
// peer cannot make the window hold what it sends.
constexpr qint64 kMaxRequestLine = 4096;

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

std::optional<QByteArray> TTvkSingletonRun::Ask(const QByteArray& request, int timeoutMs) const {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(FMarkerName);
    if (!socket.waitForConnected(timeoutMs)) return std::nullopt;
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
    return ids.size() == 2 && ids[0].toULongLong() != 0 && ids[1].toULongLong() != 0;
}

bool TTvkSingletonRun::SendMessage(int message, int timeoutMs) {
    return Ask("message " + QByteArray::number(message) + "\n", timeoutMs) == "ok\n";
}

void TTvkSingletonRun::Publish(QWidget* mainWindow) {
    if (FServer) return;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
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
    while (QLocalSocket* socket = FServer ? FServer->nextPendingConnection() : nullptr) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        socket->setReadBufferSize(kMaxRequestLine);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine() && socket->bytesAvailable() >= kMaxRequestLine) {
                socket->abort();
                socket->deleteLater();
                return;
            }
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine();
                if (line.startsWith("message ")) {
                    bool number = false;
                    const int message = line.mid(8).trimmed().toInt(&number);
                    if (number && OnMessage) OnMessage(message);
                    socket->write("ok\n");
                    socket->flush();
                    continue;
                }
                if (line != kShowRequest || !FMainWindow) continue;
                if (FMainWindow->isMinimized()) FMainWindow->showNormal();
                FMainWindow->show();
                FMainWindow->raise();
                FMainWindow->activateWindow();
                if (OnActivated) OnActivated();
                socket->write(WindowIds(FMainWindow));
                socket->flush();
            }
        });
    }
}
