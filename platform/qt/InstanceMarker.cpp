#include "platform/qt/InstanceMarker.h"

#include <QLocalServer>
#include <QLocalSocket>

TInstanceMarker::TInstanceMarker(const std::string& name)
    : FServer(std::make_unique<QLocalServer>()) {
    FServer->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    FServer->listen(QString::fromStdString(name));
}

TInstanceMarker::~TInstanceMarker() = default;

bool TInstanceMarker::IsHeld(const std::string& name) {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(QString::fromStdString(name));
    const bool held = socket.waitForConnected(200);
    socket.abort();
    return held;
}
