// extend.so: the extended-search driver. Its four C exports speak headword
// keys; the proposals of the last key are kept until the next one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morphology/GreekMorphology.h"

namespace {

std::unique_ptr<TGreekMorphology> morphology;
std::vector<std::string> proposals;
std::size_t next = 0;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void Init(bool flag) {
    if (!flag || morphology) return;
    try {
        morphology = std::make_unique<TGreekMorphology>();
    } catch (...) {
        morphology.reset();  // no proposals rather than a crash in the program
    }
}

__attribute__((visibility("default"))) std::int32_t GetPercent() {
    if (proposals.empty()) return 100;
    return static_cast<std::int32_t>(next * 100 / proposals.size());
}

__attribute__((visibility("default"))) const char* GetNextWord() {
    if (next >= proposals.size()) return "";
    return proposals[next++].c_str();
}

__attribute__((visibility("default"))) const char* GetFirstWord(const char* key) {
    proposals.clear();
    next = 0;
    if (!morphology || key == nullptr) return nullptr;
    try {
        proposals = morphology->Analyse(key);
    } catch (...) {
        proposals.clear();
    }
    return GetNextWord();
}
}
