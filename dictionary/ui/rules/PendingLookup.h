#pragma once
// The lookup that other programs ask for (the outer message 4124, the first
// automation interface's WordSearch) waits as one request: a request that
// arrives while an earlier one still waits to run takes its place, so a
// burst of requests costs one lookup, made with the latest request's flags,
// however many arrived while the window was at work.

class TPendingLookup {
public:
    // Records a request with `flags` (TLookupFlag, 0 or more). True when no
    // request was waiting: the caller then posts the one message that will
    // run it; false when the waiting request now carries `flags` instead.
    bool Offer(int flags);
    // The latest request's flags, which no longer waits; -1 when none waits.
    int Take();
    bool Waiting() const { return FFlags >= 0; }

private:
    int FFlags = -1;
};
