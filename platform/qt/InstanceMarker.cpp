/*
 * Holds and detects a named marker by listening on, or connecting to, an abstract local socket.
 * Both sides must set the abstract option and use the same name to meet.
 */
#include "platform/qt/InstanceMarker.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <cstdlib>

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
    // The wait is bounded at 200 ms, and the peer is checked only once connected, as its
    // credentials come from the live descriptor.
    const bool held = socket.waitForConnected(200) && PeerIsThisUser(socket.socketDescriptor());
    socket.abort();
    return held;
}

std::string UserMarkerName(const std::string& base) {
    std::string name = base + "-u" + std::to_string(getuid());
    // An empty QUELL_REGISTRY counts as unset: base "cal" and user id 1000 then give "cal-u1000".
    // The path is hashed as written, so two spellings of it give different names.
    if (const char* store = std::getenv("QUELL_REGISTRY"); store && *store)
        name += "-" + QCryptographicHash::hash(store, QCryptographicHash::Sha1)
                          .toHex()
                          .left(16)
                          .toStdString();
    return name;
}

bool PeerIsThisUser(qintptr descriptor) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    // A failed query answers false, so a peer that cannot be identified counts as another user.
    if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) !=
        0)
        return false;
    return credentials.uid == getuid();
}
