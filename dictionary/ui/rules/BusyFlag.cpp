/*
 * Counts guards, dropping to zero before the listener is called.
 */
#include "dictionary/ui/rules/BusyFlag.h"

TBusyGuard::TBusyGuard(TBusyFlag& flag) : FFlag(flag) {
    ++FFlag.FHolders;
}

TBusyGuard::~TBusyGuard() {
    if (--FFlag.FHolders == 0 && FFlag.OnReleased) FFlag.OnReleased();
}
