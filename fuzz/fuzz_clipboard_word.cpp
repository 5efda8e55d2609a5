// The word the dictionary takes from plain clipboard text (an outer lookup
// message, the automation lookup, Ctrl+V into the search line): how much of
// the text is taken, its script, and its reading as a search key. What is
// taken is at most the limit and never more than the text holds; a key that
// cannot be made is refused with a position inside the word.

#include <cstdio>
#include <cstdlib>

#include "dictionary/ui/rules/SearchLineRules.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Utf8.h"

namespace {

[[noreturn]] void Finding(const char* what, long value) {
    std::fprintf(stderr, "%s: %ld\n", what, value);
    std::abort();
}

// UTF-16 units of `utf8`, as the search line counts positions.
long Utf16Units(const std::string& utf8) {
    long units = 0;
    for (std::size_t pos = 0; pos < utf8.size();) units += DecodeUtf8(utf8, pos) > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(InputText(data, size));
    for (const bool keepSpaces : {false, true}) {
        const int taken = TakenPlainWordLength(text, keepSpaces);
        // The characters taken, decoded the same way.
        std::string word;
        std::size_t pos = 0;
        int characters = 0;
        while (pos < text.size() && characters < taken) {
            const std::size_t start = pos;
            (void)DecodeUtf8(text, pos);
            word.append(text, start, pos - start);
            ++characters;
        }
        if (taken < 0 || taken > kSearchWordTakeLimit) Finding("taken beyond the limit", taken);
        if (characters != taken) Finding("taken more characters than the text has", taken);
        (void)PlainTextScript(text);
        try {
            const ArticleText key = UnicodeSearchKey(word, keepSpaces);
            if (!key.empty() && static_cast<unsigned char>(key[0]) != mkGreek)
                Finding("a key without the Greek mark", static_cast<unsigned char>(key[0]));
        } catch (const TUnicodeKeyException& e) {
            if (e.Position < 0 || e.Position >= Utf16Units(word))
                Finding("refused at a position outside the word", e.Position);
        }
    }
    return 0;
}
