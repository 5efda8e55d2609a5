// The edit of LibreOffice's registrymodifications.xcu on any text: the
// first line is the folder to trust, the rest the settings file. A text
// that is no settings file is refused with the message; otherwise adding
// the folder twice changes nothing the second time, removing it gives a
// text from which removing it again changes nothing, and adding it back to
// that is the text with it added.

#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTarget.h"
#include "platform/Exception.h"
#include "setup/core/OfficeTrust.h"

namespace {

[[noreturn]] void Finding(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = InputText(data, size);
    const std::size_t line = input.find('\n');
    const std::string folder(input.substr(0, line));
    const std::string text(line == std::string_view::npos ? "" : input.substr(line + 1));
    const std::string url = FolderUrl("/" + folder);
    std::string added;
    try {
        added = WithTrustedLocation(text, url, true);
    } catch (const TException&) {
        return 0;
    }
    try {
        if (WithTrustedLocation(added, url, true) != added) Finding("added twice, it changed");
        const std::string removed = WithTrustedLocation(added, url, false);
        if (WithTrustedLocation(removed, url, false) != removed)
            Finding("removed twice, it changed");
        if (WithTrustedLocation(removed, url, true) != WithTrustedLocation(text, url, true) &&
            text.find(url) == std::string::npos)
            Finding("added after a removal, it differs from the first addition");
    } catch (const TException& e) {
        std::fprintf(stderr, "its own output refused: %s\n", e.what());
        std::abort();
    }
    return 0;
}
