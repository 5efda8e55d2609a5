#pragma once
// A named marker that other programs can see while this one runs (an
// installer asks whether the calendar is open). It is a local socket in the
// abstract namespace, so it vanishes with the process however it ends. That
// namespace is the whole machine's and has no permissions: a program that
// runs once per user puts the user in the name (UserMarkerName) and takes a
// holder for one of its own only when the peer runs as this user.

#include <QtGlobal>
#include <memory>
#include <string>

class QLocalServer;

class TInstanceMarker {
public:
    // Holds the marker `name`; a second holder is no error (it just does not
    // get the name).
    explicit TInstanceMarker(const std::string& name);
    ~TInstanceMarker();

    // Whether a process of this user holds the marker `name`; a holder that
    // runs as another user counts as none.
    static bool IsHeld(const std::string& name);

private:
    std::unique_ptr<QLocalServer> FServer;
};

// This user's marker of a program: `base`, "-u" and the user's id, and,
// when QUELL_REGISTRY names a settings store of its own (a test, a second
// profile), "-" and 16 hexadecimal digits made from that path, so that each
// store has its own instance.
std::string UserMarkerName(const std::string& base);

// Whether the process at the other end of the connected local socket
// `descriptor` runs as this user (its credentials as the kernel gives them).
bool PeerIsThisUser(qintptr descriptor);
