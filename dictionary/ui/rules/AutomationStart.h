#pragma once
// How the dictionary starts as a session-bus service: the switches that
// register it, remove it or say it was started by the bus, and the
// activation file through which the bus starts it for a client.

#include <optional>
#include <string>
#include <string_view>

// The bus name the running dictionary owns.
inline constexpr const char* kVordaServiceName = "org.quell.Vorda";

enum class TStartMode {
    Normal,       // registers quietly and runs
    RegServer,    // writes the activation file and ends
    UnregServer,  // removes the activation file and ends
    Automation,   // started by the bus for a client: ends when its clients have gone
};

// The mode an argument asks for: "-" or "/" followed by REGSERVER,
// UNREGSERVER, AUTOMATION or EMBEDDING in any case; none for any other.
std::optional<TStartMode> StartModeSwitch(std::string_view argument);

// The activation file of the service in the user's services folder:
// `dataHome` (XDG_DATA_HOME) when set and absolute, else `home`/.local/share,
// then dbus-1/services/org.quell.Vorda.service.
std::string ActivationFilePath(const char* dataHome, const std::string& home);

// The activation file's text: the service name and the command that starts
// `programPath` with -automation, the path quoted for the bus's parser when
// it holds anything but plain path characters. Throws TException for a path
// with a line break, which no activation file can hold.
std::string ActivationFileText(const std::string& programPath);

// Writes the activation file for `programPath` at `fileName`, creating its
// folders, atomically; leaves an identical file untouched. Throws TException
// naming the file when it cannot.
void RegisterActivation(const std::string& fileName, const std::string& programPath);

// Removes the activation file; a missing one is no failure. Throws
// TException naming the file when it stays.
void UnregisterActivation(const std::string& fileName);
