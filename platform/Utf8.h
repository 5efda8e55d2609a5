#pragma once
// UTF-8 encoding and decoding of single code points; the code-page
// conversions and the record streams build on these.

#include <cstdint>
#include <string>
#include <string_view>

// Appends the UTF-8 form of `codePoint` (a value above U+10FFFF or a
// surrogate is written as U+FFFD).
void AppendUtf8(std::string& out, char32_t codePoint);

// Decodes the code point starting at `pos` and advances `pos` past it.
// Malformed or truncated sequences yield U+FFFD and advance by one byte,
// so every input is consumed without reading past its end.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// Whether `text` is well-formed UTF-8; otherwise `badAt` (when given) is the
// offset of the first byte that is not.
bool IsUtf8(std::string_view text, std::size_t* badAt = nullptr);

// Converts UTF-16LE bytes (as stored in files) to UTF-8; a lone surrogate
// becomes U+FFFD, an odd trailing byte is ignored.
std::string Utf16LeToUtf8(std::string_view bytes);
