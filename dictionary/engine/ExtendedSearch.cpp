#include "dictionary/engine/ExtendedSearch.h"

#include <sys/stat.h>

#include "platform/Exception.h"

TDllExtendedSearch::~TDllExtendedSearch() = default;

void TDllExtendedSearch::Unload() {
    FInit = nullptr;
    FGetPercent = nullptr;
    FGetFirstWord = nullptr;
    FGetNextWord = nullptr;
    FLibrary.Close();
}

void TDllExtendedSearch::Load(const std::string& folder) {
    Unload();
    const std::string path = folder + "/extend.so";
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        throw TException("Не найден драйвер расширенного поиска: " + path);
    std::string why;
    if (!FLibrary.Open(path, why))
        throw TException("Ошибка загрузки драйвера расширенного поиска. " + why);
    FInit = reinterpret_cast<TInit>(FLibrary.Symbol("Init"));
    if (FInit != nullptr)
        FGetPercent = reinterpret_cast<TGetPercent>(FLibrary.Symbol("GetPercent"));
    if (FGetPercent != nullptr)
        FGetFirstWord = reinterpret_cast<TGetFirstWord>(FLibrary.Symbol("GetFirstWord"));
    if (FGetFirstWord != nullptr)
        FGetNextWord = reinterpret_cast<TGetNextWord>(FLibrary.Symbol("GetNextWord"));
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
