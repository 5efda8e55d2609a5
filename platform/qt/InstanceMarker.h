#pragma once
// A named marker that other programs can see while this one runs (an
// installer asks whether the calendar is open). It is a local socket in the
// abstract namespace, so it vanishes with the process however it ends.

#include <memory>
#include <string>

class QLocalServer;

class TInstanceMarker {
public:
    // Holds the marker `name`; a second holder is no error (it just does not
    // get the name).
    explicit TInstanceMarker(const std::string& name);
    ~TInstanceMarker();

    // Whether a process holds the marker `name`.
    static bool IsHeld(const std::string& name);

private:
    std::unique_ptr<QLocalServer> FServer;
};
