// The dumper on dictionary files from the fuzzer (see DictionaryInput.h):
// a dictionary the reader accepts is written back as source, on any bytes.
// Only the reader's own refusals are expected.

#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/tools/DictionarySource.h"
#include "fuzz/DictionaryInput.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TDictionaryInput input = WriteDictionaryInput(data, size);
    try {
        TMainDictionary dictionary;
        dictionary.Open(input.Folder + "/vorda.dic");
        dictionary.LoadIndex();
        (void)DumpDictionary(dictionary);
    } catch (const TException&) {
    }
    return 0;
}
