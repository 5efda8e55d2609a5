/*
 * Passes file calls on to the system and makes one chosen call go wrong. Each operation first
 * looks at whether a kill has happened; all but Remove then let Strikes count the call and decide
 * its fate. An object with ordinal 0 only counts, and EveryFault turns its counts into the list of
 * cases, each of which can build a faulty object.
 */
#include "testsupport/FaultyFileOps.h"

#include <cerrno>

TFaultyFileOps::TFaultyFileOps(TFileCall call, int ordinal, TFault fault)
    : FCall(call), FOrdinal(ordinal), FFault(fault) {}

// Counting comes before the decision, so other kinds and calls after a plain failure are counted
// too. The first call counts as 1, so ordinal 0 never matches.
bool TFaultyFileOps::Strikes(TFileCall call) {
    const int count = ++FCounts[static_cast<int>(call)];
    if (FStruck || call != FCall || count != FOrdinal) return false;
    FStruck = true;
    if (FFault == TFault::Kill) {
        // Set before the throw, so that cleanup run while the stack unwinds already finds the
        // program dead.
        FKilled = true;
        throw TSimulatedKill{};
    }
    return true;
}

int TFaultyFileOps::CreateTemporary(std::string& pattern, int& error) {
    // FKilled is tested first: a call after the kill is neither counted nor passed on.
    if (FKilled || Strikes(TFileCall::CreateTemporary)) {
        error = EIO;
        return -1;
    }
    return SystemFileOps().CreateTemporary(pattern, error);
}

long TFaultyFileOps::Write(int handle, const char* bytes, std::size_t size, int& error) {
    if (FKilled || Strikes(TFileCall::Write)) {
        error = EIO;
        return -1;
    }
    return SystemFileOps().Write(handle, bytes, size, error);
}

int TFaultyFileOps::Sync(int handle) {
    if (FKilled || Strikes(TFileCall::Sync)) return EIO;
    return SystemFileOps().Sync(handle);
}

int TFaultyFileOps::Close(int handle) {
    // A killed program's handles are closed by the system all the same.
    if (FKilled) return SystemFileOps().Close(handle);
    if (Strikes(TFileCall::Close)) {
        // The handle is really closed before the failure is reported, so the test process leaks no
        // descriptor.
        SystemFileOps().Close(handle);
        return EIO;
    }
    return SystemFileOps().Close(handle);
}

int TFaultyFileOps::Rename(const std::string& from, const std::string& to) {
    if (FKilled || Strikes(TFileCall::Rename)) return EIO;
    return SystemFileOps().Rename(from, to);
}

int TFaultyFileOps::Remove(const std::string& name) {
    // A killed program removes nothing more.
    if (FKilled) return EIO;
    // TFileCall has no value for removal, so it is not counted and no fault can be put here.
    return SystemFileOps().Remove(name);
}

int TFaultyFileOps::SyncFolder(const std::string& folder) {
    if (FKilled || Strikes(TFileCall::SyncFolder)) return EIO;
    return SystemFileOps().SyncFolder(folder);
}

// The names stand in the order of TFileCall, whose value is the index: Sync, 2, Fail gives "fsync
// #2 fail".
std::string TFaultCase::Name() const {
    static const char* const kNames[] = {"create", "write",  "fsync",
                                         "close",  "rename", "fsync folder"};
    return std::string(kNames[static_cast<int>(Call)]) + " #" + std::to_string(Ordinal) +
           (Fault == TFault::Kill ? " kill" : " fail");
}

std::vector<TFaultCase> EveryFault(const TFaultyFileOps& counting) {
    std::vector<TFaultCase> faults;
    for (const TFileCall call : {TFileCall::CreateTemporary, TFileCall::Write, TFileCall::Sync,
                                 TFileCall::Close, TFileCall::Rename, TFileCall::SyncFolder}) {
        // Each counted call gives two cases: one create and two writes make six.
        for (int ordinal = 1; ordinal <= counting.Count(call); ++ordinal) {
            for (const TFault fault : {TFault::Fail, TFault::Kill})
                faults.push_back({call, ordinal, fault});
        }
    }
    return faults;
}
