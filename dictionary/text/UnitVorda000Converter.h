#pragma once
// The binding of the Letterport font converter (letterport.so), which reads
// Greek typed in outside fonts.

#include <string>

#include "dictionary/text/UnitVorda000Markup.h"
#include "platform/SharedLibrary.h"

// The binding of letterport.so, loaded on the first conversion and kept as
// long as the object lives. The window holds one for the whole run.
class TDllImportFont {
public:
    // A binding of the library in `folder` (the program's folder unless
    // given), not loaded yet.
    explicit TDllImportFont(std::string folder = std::string());
    TDllImportFont(const TDllImportFont&) = delete;
    TDllImportFont& operator=(const TDllImportFont&) = delete;

    // Loads folder/letterport.so. Throws TSearchFontException "Не найден
    // конвертор шрифта: <path>", TException "Ошибка загрузки конвертора
    // шрифтов. <why>" or "Внутренняя ошибка конвертора шрифтов".
    void LoadConverter(const std::string& folder);
    // The key of `text` (at most 250 bytes are converted) typed in
    // `faceName`; "" after a failed load. Throws TSearchFontException "Vorda
    // не работает со шрифтом: <face>" when the library refuses.
    std::string Translate(const std::string& faceName, const std::string& text);

    // The search key of `text` typed in the outside font `faceName`; loads
    // the library on the first call. A failed load is reported once (its
    // exception), later calls answer "". `keepSpaces` has no effect: the
    // library collapses spaces.
    ArticleText ConvertForeignText(const std::string& faceName, const std::string& text,
                                   bool keepSpaces);

private:
    std::string FFolder;
    bool FLoadTried = false;
    TSharedLibrary FLibrary;
    unsigned char (*FConvert)(const char*, char*) = nullptr;
    char FBuffer[256] = {};
};
