#pragma once
// The binding of the outside morphological driver extend.so, which proposes
// the dictionary forms of an inflected Greek word. Its C exports:
//
//   void        Init(bool)                    called once after loading, with true
//   int32_t     GetPercent(void)              progress 0 ... 100
//   const char* GetFirstWord(const char* key) first proposal, null or "" for none
//   const char* GetNextWord(void)             next proposal, null or "" at the end
//
// Keys both ways are headword keys (lower-case internal Greek, no
// diacritics). Returned strings are copied at once and never freed.

#include <cstdint>
#include <string>

#include "platform/SharedLibrary.h"

class TDllExtendedSearch {
public:
    TDllExtendedSearch() = default;
    ~TDllExtendedSearch();
    TDllExtendedSearch(const TDllExtendedSearch&) = delete;
    TDllExtendedSearch& operator=(const TDllExtendedSearch&) = delete;

    // Loads folder/extend.so and calls Init(true). Throws TException with
    // "Не найден драйвер расширенного поиска: <path>", "Ошибка загрузки
    // драйвера расширенного поиска. <why>" or "Внутренняя ошибка драйвера
    // расширенного поиска"; the object is then left without entry points.
    void Load(const std::string& folder);

    // 100 without a driver.
    std::int32_t GetPercent();
    // "" without a driver or when there is no proposal.
    std::string GetFirstWord(const std::string& key);
    std::string GetNextWord();

private:
    using TInit = void (*)(bool);
    using TGetPercent = std::int32_t (*)();
    using TGetFirstWord = const char* (*)(const char*);
    using TGetNextWord = const char* (*)();

    void Unload();

    TSharedLibrary FLibrary;
    TInit FInit = nullptr;
    TGetPercent FGetPercent = nullptr;
    TGetFirstWord FGetFirstWord = nullptr;
    TGetNextWord FGetNextWord = nullptr;
    std::string FLastWord;
};
