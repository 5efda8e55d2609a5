/*
 * Forks a child that gives up root, takes the abstract socket name and holds it until told to end.
 * Two pipes join the processes: the child sends one byte on `ready`, '1' for success, then blocks
 * reading `stop`. The constructor waits for that byte, so the name is held when it returns.
 * Release closes the parent's end of `stop` and reaps the child.
 */
#include "testsupport/OtherUserMarker.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace {

constexpr uid_t kNobody = 65534;

// The child: only calls that are safe after fork in a process with threads.
[[noreturn]] void HoldAsNobody(const std::string& name, int ready, int stop) {
    char answer = '0';
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t length = std::min(name.size(), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, name.data(), length);  // sun_path[0] = 0: abstract
    // An abstract name is made of all the bytes within the given length, so only the used ones
    // count: "abc" gives the offset plus 4. The full structure size would bind a longer,
    // zero-padded name.
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    // The group goes first, since after setuid the process may no longer change it.
    if (setgid(kNobody) == 0 && setuid(kNobody) == 0) {
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        if (listener >= 0 && bind(listener, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            listen(listener, 16) == 0)
            answer = '1';
    }
    (void)!write(ready, &answer, 1);
    char byte = 0;
    // Nothing is ever written here: read returns 0 once the parent's end closes, even if the
    // parent dies.
    while (read(stop, &byte, 1) < 0 && errno == EINTR) {
    }
    _exit(0);
}

}  // namespace

bool TOtherUserMarker::Possible() {
    return geteuid() == 0;
}

TOtherUserMarker::TOtherUserMarker(const std::string& name) {
    int ready[2];
    int stop[2];
    if (pipe(ready) != 0) throw std::runtime_error("pipe");
    if (pipe(stop) != 0) {
        close(ready[0]);
        close(ready[1]);
        throw std::runtime_error("pipe");
    }
    FChild = fork();
    if (FChild == 0) {
        close(ready[0]);
        // If the child kept this write end, its own read of `stop` would never see the end.
        close(stop[1]);
        HoldAsNobody(name, ready[1], stop[0]);
    }
    // With this copy closed, a child that dies unanswered ends the read below instead of blocking
    // it.
    close(ready[1]);
    close(stop[0]);
    FStop = stop[1];
    char answer = '0';
    const bool answered = FChild > 0 && read(ready[0], &answer, 1) == 1;
    close(ready[0]);
    if (!answered || answer != '1') {
        // The destructor does not run when a constructor throws.
        Release();
        throw std::runtime_error("another user's process could not hold the marker " + name);
    }
}

TOtherUserMarker::~TOtherUserMarker() {
    Release();
}

void TOtherUserMarker::Release() {
    if (FStop >= 0) close(FStop);
    FStop = -1;
    if (FChild > 0) {
        int status = 0;
        while (waitpid(FChild, &status, 0) < 0 && errno == EINTR) {
        }
    }
    FChild = -1;
}
