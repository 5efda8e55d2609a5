#pragma once
// Writing RTF: the opening of a document (code page, default font and
// language, font and colour tables) and text escaped for it. Every RTF the
// programs write goes through here, so the escaping rule lives in one place:
// bytes from 0x80 as \'hh, the three characters \ { } after a backslash,
// characters the code page lacks as \uN with "?" for readers that skip it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of the font table.
struct TRtfFont {
    std::string Family;    // "froman", "fswiss", "fmodern", "fnil"; empty: none written
    int Pitch = -1;        // \fprqN; -1: none written
    int Charset = 0;       // \fcharsetN
    std::string Name;      // the face
    std::string FileName;  // {\*\fname ...;} before the face; empty: none
};

// What the opening of a document says.
struct TRtfHead {
    int CodePage = 1251;
    int DefaultFont = 0;
    int Language = 0;    // \deflangN; 0: none written
    int LanguageFE = 0;  // \deflangfeN; 0: none written
    // "{\fonttbl {" rather than "{\fonttbl{" (the article view's dialect).
    bool SpaceBeforeFirstFont = false;
    std::vector<TRtfFont> Fonts;  // none: no font table
    // 0x00BBGGRR; nothing: the reader's automatic colour (an empty entry).
    // None at all: no colour table.
    std::vector<std::optional<std::uint32_t>> Colours;
};

// "{\rtf1\ansi\ansicpgN\deffN..." up to and including the line end after
// the last table. The group stays open: the caller writes the text and "}".
std::string RtfHead(const TRtfHead& head);

// Appends one byte of code-page text, escaped.
void AppendRtfByte(std::string& out, unsigned char byte);
// Code-page text, escaped byte by byte. `hexHighBytes` false keeps bytes
// from 0x80 as they are, as documents whose other text is raw 8-bit (the
// calendar's data files) do.
std::string EscapeRtf(std::string_view bytes, bool hexHighBytes = true);
// Appends a character outside the code page as \uN? (N signed 16-bit, as
// RTF wants; characters beyond U+FFFF as their surrogate pair).
void AppendRtfUnicode(std::string& out, char32_t codePoint);

// Plain UTF-8 text as a Windows-1251 document in `fontName` (Cyrillic
// character set), a paragraph at every line end; characters Windows-1251
// lacks (Greek, say) go as \uN.
std::string RtfOfPlainText(std::string_view utf8, const std::string& fontName);
