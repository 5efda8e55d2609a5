#pragma once
// A single-instance marker held by a process of another user, as on a
// machine where two people are logged in: the abstract namespace of local
// sockets is shared by every user. Changing the user needs root.

#include <sys/types.h>

#include <string>

class TOtherUserMarker {
public:
    // Whether this process may start one (it runs as root).
    static bool Possible();

    // Starts a process that runs as the user `nobody` (65534) and listens
    // on the abstract socket `name` until the object goes. Throws
    // std::runtime_error when it could not take the name.
    explicit TOtherUserMarker(const std::string& name);
    ~TOtherUserMarker();
    TOtherUserMarker(const TOtherUserMarker&) = delete;
    TOtherUserMarker& operator=(const TOtherUserMarker&) = delete;

private:
    // Ends the process and waits for it.
    void Release();

    pid_t FChild = -1;
    int FStop = -1;  // the child ends when this pipe closes
};
