#pragma once
// The system's file calls with one of them made to go wrong, for tests of
// what a reader finds after a writer failed or was killed at that call.

#include <string>
#include <vector>

#include "platform/FileOps.h"

// The calls a fault can be put at.
enum class TFileCall { CreateTemporary, Write, Sync, Close, Rename, SyncFolder };

// How the chosen call goes wrong: it fails with EIO (and the program goes
// on), or the program dies there (that call and every later one do nothing,
// as after kill -9; the caller sees TSimulatedKill thrown).
enum class TFault { Fail, Kill };

// Thrown at the call where a TFaultyFileOps kills the program.
struct TSimulatedKill {};

// One fault: `Fault` at the `Ordinal`-th (from 1) call of kind `Call`.
struct TFaultCase {
    TFileCall Call = TFileCall::Write;
    int Ordinal = 0;
    TFault Fault = TFault::Fail;
    // For test traces: "rename #2 kill".
    std::string Name() const;
};

class TFaultyFileOps final : public IFileOps {
public:
    // Puts `fault` at the `ordinal`-th (from 1) call of kind `call`; with
    // ordinal 0 no call goes wrong and the calls are only counted.
    TFaultyFileOps(TFileCall call = TFileCall::Write, int ordinal = 0, TFault fault = TFault::Fail);
    explicit TFaultyFileOps(const TFaultCase& fault)
        : TFaultyFileOps(fault.Call, fault.Ordinal, fault.Fault) {}

    int CreateTemporary(std::string& pattern, int& error) override;
    long Write(int handle, const char* bytes, std::size_t size, int& error) override;
    int Sync(int handle) override;
    int Close(int handle) override;
    int Rename(const std::string& from, const std::string& to) override;
    int Remove(const std::string& name) override;
    int SyncFolder(const std::string& folder) override;

    // How many calls of `call` were made (the faulty one included).
    int Count(TFileCall call) const { return FCounts[static_cast<int>(call)]; }
    // Whether the fault was met.
    bool Struck() const { return FStruck; }
    bool Killed() const { return FKilled; }

private:
    // Counts the call; true when it is the one to go wrong (after a kill it
    // throws for the first, and every call after it does nothing).
    bool Strikes(TFileCall call);

    TFileCall FCall;
    int FOrdinal;
    TFault FFault;
    std::vector<int> FCounts = std::vector<int>(6, 0);
    bool FStruck = false;
    bool FKilled = false;
};

// Every fault a write that made the calls `counting` counted can meet: at
// each of those calls, a failure and a kill.
std::vector<TFaultCase> EveryFault(const TFaultyFileOps& counting);
