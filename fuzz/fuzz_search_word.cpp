// The search-word parser (! * ? ( ) [ ], Greek and Russian) on any word.

#include "dictionary/engine/SearchParm.h"
#include "dictionary/engine/SearchRun.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        TSearchParm slot;
        TSearchRun::ParseWord(InputText(data, size), slot);
    } catch (const TException&) {
    }
    return 0;
}
