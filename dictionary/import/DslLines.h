#pragma once
// The text of a DSL file as lines of UTF-8. DSL files are UTF-16, mostly
// little-endian, with a byte order mark or without one, sometimes big-endian,
// or UTF-8. Without a mark the zero bytes of ASCII characters (every line has
// some: its end, spaces, brackets) tell UTF-16 and its byte order from UTF-8.
// Lines are decoded one at a time, so that a big file is not held twice.

#include <cstddef>
#include <string>
#include <string_view>

enum class TDslEncoding { Utf8, Utf16Le, Utf16Be };

// The encoding of text that begins with `start`, and the length of its byte
// order mark (0 when it has none).
struct TDslEncodingGuess {
    TDslEncoding Encoding = TDslEncoding::Utf8;
    std::size_t Mark = 0;
};
TDslEncodingGuess GuessDslEncoding(std::string_view start);

class TDslLines {
public:
    // The lines of `bytes` (a whole file, uncompressed); `fileName` names it
    // in messages.
    TDslLines(std::string bytes, std::string fileName);

    // Puts the next line, without its end ("\n" or "\r\n"), into `line`;
    // false when there is none left. Throws TImportError
    // "<file>:<line>: ..." for bytes that are not text of the file's
    // encoding. U+0000 characters are left out.
    bool Next(std::string& line);
    // The number (from 1) of the line Next gave last.
    int Number() const { return FNumber; }
    // How much of the file is read, 0 … 1.
    double Progress() const;
    const std::string& FileName() const { return FFileName; }

private:
    bool NextUtf8(std::string& line);
    bool NextUtf16(std::string& line);
    [[noreturn]] void Damaged(const std::string& reason) const;

    std::string FBytes;
    std::string FFileName;
    TDslEncoding FEncoding;
    std::size_t FPos = 0;
    int FNumber = 0;
};
