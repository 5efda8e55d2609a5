#include "dictionary/engine/ExtendedSearch.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include "platform/Exception.h"

TDllExtendedSearch::~TDllExtendedSearch() { Unload(); }

void TDllExtendedSearch::Unload() {
    FInit = nullptr;
    FGetPercent = nullptr;
    FGetFirstWord = nullptr;
    FGetNextWord = nullptr;
    if (FLibrary != nullptr) dlclose(FLibrary);
    FLibrary = nullptr;
}

void TDllExtendedSearch::Load(const std::string& folder) {
    Unload();
    const std::string path = folder + "/extend.so";
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) throw TException("Не найден драйвер расширенного поиска: " + path);
    FLibrary = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (FLibrary == nullptr) {
        const char* why = dlerror();
        throw TException(std::string("Ошибка загрузки драйвера расширенного поиска. ") + (why ? why : ""));
    }
    FInit = reinterpret_cast<TInit>(dlsym(FLibrary, "Init"));
    if (FInit != nullptr) FGetPercent = reinterpret_cast<TGetPercent>(dlsym(FLibrary, "GetPercent"));
    if (FGetPercent != nullptr) FGetFirstWord = reinterpret_cast<TGetFirstWord>(dlsym(FLibrary, "GetFirstWord"));
    if (FGetFirstWord != nullptr) FGetNextWord = reinterpret_cast<TGetNextWord>(dlsym(FLibrary, "GetNextWord"));
    if (FGetNextWord == nullptr) {
        Unload();
        throw TException("Внутренняя ошибка драйвера расширенного поиска");
    }
    FInit(true);
}

std::int32_t TDllExtendedSearch::GetPercent() { return FGetPercent != nullptr ? FGetPercent() : 100; }

std::string TDllExtendedSearch::GetFirstWord(const std::string& key) {
    const char* word = FGetFirstWord != nullptr ? FGetFirstWord(key.c_str()) : nullptr;
    FLastWord = word != nullptr ? word : "";
    return FLastWord;
}

std::string TDllExtendedSearch::GetNextWord() {
    const char* word = FGetNextWord != nullptr ? FGetNextWord() : nullptr;
    FLastWord = word != nullptr ? word : "";
    return FLastWord;
}
