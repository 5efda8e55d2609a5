// vorda-build on any source, and vorda-dump on what it wrote: the builder
// refuses, or writes a dictionary that its own reader and the dumper accept.

#include <cstdlib>
#include <sstream>

#include "dictionary/tools/ToolCommands.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = FuzzFolder() + "/dictionary";
    std::istringstream in{std::string(InputText(data, size))};
    std::ostringstream out, err;
    if (RunVordaBuild({"-", "-o", folder}, in, out, err) != 0) return 0;
    std::ostringstream source;
    if (RunVordaDump({folder, "-o", "-"}, source, err) != 0) std::abort();
    return 0;
}
