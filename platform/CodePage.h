#pragma once
// The two Windows single-byte code pages the programs' data are written in:
// Windows-1251 (Russian text, notes and bookmarks) and Windows-1253 (Greek
// text in outside fonts). Nothing else in the project converts code pages.
//
// Every byte has a code point, so bytes -> UTF-8 -> bytes is lossless: the
// few bytes the code pages leave undefined (0x98 in 1251; seventeen in 1253)
// stand for the C1/Latin-1 code point of the same value, as Windows does for
// 0x98. Going the other way, a character the code page cannot hold becomes
// '?', the system's default character.

#include <optional>
#include <string>
#include <string_view>

enum class TCodePage { Windows1251 = 1251, Windows1253 = 1253 };

// Code point of byte `b` in `page`.
char32_t CodePageToUnicode(TCodePage page, unsigned char b);

// Byte of `codePoint` in `page`, or '?' when the page has none.
char UnicodeToCodePage(TCodePage page, char32_t codePoint);

// Whole strings. Invalid UTF-8 input is decoded as U+FFFD (hence '?').
std::string CodePageToUtf8(TCodePage page, std::string_view bytes);
std::string Utf8ToCodePage(TCodePage page, std::string_view utf8);

// Windows-1251 text in lower case: Latin A-Z, Cyrillic А-Я and Ё lowered,
// every other byte as it is.
std::string LowerCase1251(std::string text);

inline std::string Windows1251ToUtf8(std::string_view bytes) {
    return CodePageToUtf8(TCodePage::Windows1251, bytes);
}
inline std::string Utf8ToWindows1251(std::string_view utf8) {
    return Utf8ToCodePage(TCodePage::Windows1251, utf8);
}
// `utf8` in Windows-1251 when the page holds every character of it (and the
// text is valid UTF-8); nullopt otherwise, where Utf8ToWindows1251 would put
// '?' in. For names that must come back as they were given.
std::optional<std::string> Utf8ToWindows1251Exactly(std::string_view utf8);

inline std::string Windows1253ToUtf8(std::string_view bytes) {
    return CodePageToUtf8(TCodePage::Windows1253, bytes);
}
inline std::string Utf8ToWindows1253(std::string_view utf8) {
    return Utf8ToCodePage(TCodePage::Windows1253, utf8);
}
