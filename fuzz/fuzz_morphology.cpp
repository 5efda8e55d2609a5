// The extended-search driver (extend.so's four exports over the Greek
// morphology) on any key, as the dictionary hands it a search word: the
// proposals come one by one until the empty word, none twice, none empty,
// and the percentage never falls or leaves 0..100.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "fuzz/FuzzTarget.h"

extern "C" {
void Init(bool flag);
std::int32_t GetPercent();
const char* GetFirstWord(const char* key);
const char* GetNextWord();
}

namespace {

[[noreturn]] void Finding(const char* what, const std::string& word) {
    std::fprintf(stderr, "%s: \"%s\"\n", what, word.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (Init(true), true);
    (void)ready;
    const std::string key(InputText(data, size));  // a C string ends at its first zero byte
    std::set<std::string> seen;
    std::int32_t percent = 0;
    for (const char* word = GetFirstWord(key.c_str()); word != nullptr && *word != '\0';
         word = GetNextWord()) {
        if (!seen.insert(word).second) Finding("proposed twice", word);
        const std::int32_t now = GetPercent();
        if (now < percent || now < 0 || now > 100) Finding("percentage out of order", word);
        percent = now;
    }
    if (GetPercent() != 100) Finding("not at 100% after the last proposal", key);
    return 0;
}
