// A morphological driver for tests: for any key it proposes a fixed list
// of dictionary forms, the last of which no dictionary holds; a word
// beginning with σι proposes nothing.

#include <cstdint>
#include <cstring>

namespace {

const char* const kProposals[] = {"kocor", "nothere", "kocor", "mai"};
constexpr int kCount = 4;
int next = kCount;
bool initialised = false;

}  // namespace

extern "C" {

void Init(bool flag) {
    initialised = flag;
}

std::int32_t GetPercent() {
    return next * 100 / kCount;
}

const char* GetFirstWord(const char* key) {
    // A word beginning with σι ("silent") proposes nothing.
    if (!initialised || key == nullptr || std::strncmp(key, "si", 2) == 0) return nullptr;
    next = 1;
    return kProposals[0];
}

const char* GetNextWord() {
    return next < kCount ? kProposals[next++] : "";
}
}
