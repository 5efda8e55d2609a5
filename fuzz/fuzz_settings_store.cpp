// The settings store on any file: read, one value changed, saved and read
// again; every other value must read back as it was. A file that is no
// REGEDIT4 text is kept aside instead (the store says so), and starts anew.

#include <cstdlib>
#include <map>
#include <optional>

#include "fuzz/FuzzTarget.h"
#include "platform/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = InputFile(data, size, "registry.reg");
    TSettingsStore store(path);
    const char* const names[] = {"Left", "Top", "Width", "AppPath", "AppSearch"};
    const std::string key = "Software\\Quell\\Vorda";
    std::map<std::string, std::optional<std::string>> before;
    for (const char* name : names) before[name] = store.ReadString(key, name);
    store.WriteString(key, "Fuzzed", "changed\nwith a line break");
    if (!store.Save() || !store.Notice().empty()) return 0;
    const TSettingsStore again(path);
    if (again.ReadString(key, "Fuzzed") != "changed\nwith a line break") std::abort();
    for (const char* name : names)
        if (again.ReadString(key, name) != before[name]) std::abort();
    return 0;
}
