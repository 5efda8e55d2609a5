// The binding of the Letterport font converter.

#include "dictionary/text/UnitVorda000Converter.h"

#include <cstring>
#include <utility>

#include "dictionary/text/UnitVorda000Import.h"
#include "platform/ProgramFolder.h"

TDllImportFont::TDllImportFont(std::string folder) : FFolder(std::move(folder)) {}

// A missing library raises TSearchFontException, while one that is there but fails to load, or
// lacks "Convert", raises a plain TException, so callers can tell the cases apart.
void TDllImportFont::LoadConverter(const std::string& folder) {
    const std::string path = folder + "/letterport.so";
    std::string why;
    switch (FLibrary.OpenPlugin(path, why)) {
        case TLibraryOpen::Missing:
            throw TSearchFontException("Не найден конвертор шрифта: " + path);
        case TLibraryOpen::Failed:
            throw TException("Ошибка загрузки конвертора шрифтов. " + why);
        case TLibraryOpen::Opened:
            break;
    }
    FConvert = FLibrary.Function<unsigned char (*)(const char*, char*)>("Convert");
    if (FConvert == nullptr) throw TException("Внутренняя ошибка конвертора шрифтов");
}

std::string TDllImportFont::Translate(const std::string& faceName, const std::string& text) {
    // Holds after a failed load: later calls give empty text instead of raising the error again.
    if (FConvert == nullptr) return {};
    // At most 250 bytes are converted in one call; the terminator then goes to index 250 at the
    // latest.
    const std::size_t length = std::min<std::size_t>(text.size(), 250);
    std::memcpy(FBuffer, text.data(), length);
    FBuffer[length] = '\0';
    // The converter rewrites the buffer in place, and zero means it does not handle this font.
    if (FConvert(faceName.c_str(), FBuffer) == 0)
        throw TSearchFontException("Vorda не работает со шрифтом: " + faceName);
    // The length is measured afresh because the converted text may differ in length; the search
    // for its end stays within the buffer.
    return std::string(FBuffer, strnlen(FBuffer, sizeof FBuffer));
}

ArticleText TDllImportFont::ConvertForeignText(const std::string& faceName, const std::string& text,
                                               bool /*keepSpaces*/) {
    if (!FLoadTried) {
        // Marked first, so that a failure is reported once.
        FLoadTried = true;
        // The library is loaded on the first conversion, not at construction; an empty folder
        // means the program's own.
        LoadConverter(FFolder.empty() ? ProgramFolder() : FFolder);
    }
    return Translate(faceName, text);
}
