// Dictionary files from the fuzzer (see DictionaryInput.h): the dictionary
// is opened, indexed, asked for headwords and articles, and searched in full
// text from the input's continuation point, as `vorda-cli search --continue`
// does with the point it stored.

#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/WordDescriptor.h"
#include "fuzz/DictionaryInput.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TDictionaryInput input = WriteDictionaryInput(data, size);
    try {
        TMainDictionary dictionary;
        dictionary.NotesFolder = input.Folder + "/no-notes";
        dictionary.Open(input.Folder + "/vorda.dic");
        dictionary.LoadIndex();
        for (int n = 0; n < std::min(dictionary.ArticleCount(), 50); ++n) {
            (void)dictionary.HeadwordText(n);
            (void)dictionary.ArticleView(n);
        }
        (void)dictionary.FindNearest("kocor");
        (void)dictionary.FindHeadword("\x08kocor");
        TWordList found;
        dictionary.FullTextSearch("\x08kocor", found, input.ContinueAfter, nullptr);
    } catch (const TException&) {
    }
    return 0;
}
