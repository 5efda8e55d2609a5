/*
 * Keeps the one waiting request in FFlags, where a negative value means none.
 */
#include "dictionary/ui/rules/PendingLookup.h"

bool TPendingLookup::Offer(int flags) {
    const bool posted = Waiting();
    // A negative value stored as it is would read as no request.
    FFlags = flags < 0 ? 0 : flags;
    return !posted;
}

int TPendingLookup::Take() {
    const int flags = FFlags;
    FFlags = -1;
    return flags;
}
