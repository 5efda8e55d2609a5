#pragma once
// The dictionary window's one busy flag. A long operation holds it through a
// guard for its duration; commands, private messages and calls from other
// programs that start work see it and wait. The flag clears when the last
// guard lets go, however the operation ended (a return, an exception), and
// then tells its listener, so that what was disabled comes back at once.

#include <functional>

class TBusyFlag {
public:
    bool IsSet() const { return FHolders > 0; }

    // Runs each time the last guard lets go (may be empty).
    std::function<void()> OnReleased;

private:
    friend class TBusyGuard;
    int FHolders = 0;
};

// Holds a busy flag from its construction to its destruction. Guards nest:
// an operation that calls another keeps the flag set until both are done.
class TBusyGuard {
public:
    explicit TBusyGuard(TBusyFlag& flag);
    ~TBusyGuard();
    TBusyGuard(const TBusyGuard&) = delete;
    TBusyGuard& operator=(const TBusyGuard&) = delete;

private:
    TBusyFlag& FFlag;
};
