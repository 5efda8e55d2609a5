// Record streams: the same bytes read as a notes file and as a bookmarks
// file, each in either version.

#include "dictionary/engine/BookmarksFile.h"
#include "dictionary/engine/UserDictionary.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string notes = InputFile(data, size, "fuzz.not");
    try {
        TUserDictionary file(nullptr, "fuzz", true, notes.substr(0, notes.rfind('/')));
        file.Load();
    } catch (const TException&) {
    }
    try {
        (void)ReadBookmarksFile(InputFile(data, size, "fuzz.bmr"));
    } catch (const TException&) {
    }
    return 0;
}
