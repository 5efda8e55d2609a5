// A driver that lacks one of the four exports.

#include <cstdint>

extern "C" {
void Init(bool) {}
std::int32_t GetPercent() {
    return 0;
}
const char* GetFirstWord(const char*) {
    return nullptr;
}
}
