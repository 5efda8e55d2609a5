/*
 * Loads the morphological driver and forwards queries to its C functions. After a load either all
 * four entry points are set or none is, and each query tests its own pointer first, so an object
 * without a driver still gives neutral answers.
 */
#include "dictionary/engine/ExtendedSearch.h"

#include "platform/Exception.h"

TDllExtendedSearch::~TDllExtendedSearch() = default;

void TDllExtendedSearch::Unload() {
    // The pointers lead into the library's code, so they are cleared before it is closed.
    FInit = nullptr;
    FGetPercent = nullptr;
    FGetFirstWord = nullptr;
    FGetNextWord = nullptr;
    FLibrary.Close();
}

void TDllExtendedSearch::Load(const std::string& folder) {
    // Starting from the unloaded state keeps a failed reload from leaving the earlier driver's
    // entry points behind.
    Unload();
    const std::string path = folder + "/extend.so";
    std::string why;
    switch (FLibrary.OpenPlugin(path, why)) {
        case TLibraryOpen::Missing:
            throw TException("Не найден драйвер расширенного поиска: " + path);
        case TLibraryOpen::Failed:
            throw TException("Ошибка загрузки драйвера расширенного поиска. " + why);
        case TLibraryOpen::Opened:
            break;
    }
    FInit = FLibrary.Function<TInit>("Init");
    // Each lookup depends on the one before, so testing the last pointer covers all four.
    if (FInit != nullptr) FGetPercent = FLibrary.Function<TGetPercent>("GetPercent");
    if (FGetPercent != nullptr) FGetFirstWord = FLibrary.Function<TGetFirstWord>("GetFirstWord");
    if (FGetFirstWord != nullptr) FGetNextWord = FLibrary.Function<TGetNextWord>("GetNextWord");
    if (FGetNextWord == nullptr) {
        Unload();
        throw TException("Внутренняя ошибка драйвера расширенного поиска");
    }
    FInit(true);
}

std::int32_t TDllExtendedSearch::GetPercent() {
    return FGetPercent != nullptr ? FGetPercent() : 100;
}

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
