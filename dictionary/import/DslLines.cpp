/*
 * Decodes the bytes of a dictionary into UTF-8 lines on demand. The constructor picks the encoding
 * from the first bytes and puts FPos behind the byte order mark, if there is one; each Next then
 * moves FPos over one line with the decoder of that encoding. FNumber goes up before the decoding
 * starts, so that Damaged, which both decoders call, names the line being read. The encoding is
 * settled once and holds for the whole text.
 */
#include "dictionary/import/DslLines.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "dictionary/import/ForeignDictionary.h"

namespace {

// How much of the start is looked at for zero bytes.
constexpr std::size_t kGuessBytes = 4096;

// Checks neither for surrogates nor for codes past U+10FFFF: NextUtf16 has joined or refused the
// surrogates before it calls this. U+0416 becomes 0xC0 | 0x10 and 0x80 | 0x16, the bytes D0 96.
void AppendUtf8(std::uint32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at the start of `text`
// (no overlong forms, no surrogates, nothing past U+10FFFF); 0 when there
// is none.
std::size_t Utf8Sequence(std::string_view text) {
    // Where char is signed, a byte such as 0xC3 would compare as a negative number without the
    // cast. The first byte is read without a size check, so the text must not be empty.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    // C0 and C1 are left out because they could only begin overlong two-byte forms.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        // The second byte is enough to tell: E0 80 80 would be overlong, and ED A0 80 would be the
        // surrogate U+D800.
        if (first == 0xE0) low = 0xA0;
        if (first == 0xED) high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        // F0 80 would begin an overlong form, and F4 90 a code from 0x110000 up.
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so that the bytes looked at after it exist.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

}  // namespace

TDslEncodingGuess GuessDslEncoding(std::string_view start) {
    if (start.substr(0, 2) == "\xFF\xFE") return {TDslEncoding::Utf16Le, 2};
    if (start.substr(0, 2) == "\xFE\xFF") return {TDslEncoding::Utf16Be, 2};
    if (start.substr(0, 3) == "\xEF\xBB\xBF") return {TDslEncoding::Utf8, 3};
    // An ASCII character has its zero byte second in little-endian (61 00 for "a") and first in
    // big-endian (00 61), so zeros at odd offsets speak for the one and at even offsets for the
    // other. A tie, also that of no zeros at all, counts as UTF-8.
    std::size_t evenZeros = 0, oddZeros = 0;
    const std::size_t end = std::min(start.size(), kGuessBytes);
    for (std::size_t i = 0; i < end; ++i)
        if (start[i] == '\0') ++(i % 2 == 0 ? evenZeros : oddZeros);
    if (oddZeros > evenZeros) return {TDslEncoding::Utf16Le, 0};
    if (evenZeros > oddZeros) return {TDslEncoding::Utf16Be, 0};
    return {TDslEncoding::Utf8, 0};
}

TDslLines::TDslLines(std::string bytes, std::string fileName)
    : FBytes(std::move(bytes)), FFileName(std::move(fileName)) {
    const TDslEncodingGuess guess = GuessDslEncoding(FBytes);
    FEncoding = guess.Encoding;
    FPos = guess.Mark;
}

bool TDslLines::Next(std::string& line) {
    line.clear();
    if (FPos >= FBytes.size()) return false;
    ++FNumber;
    const bool more = FEncoding == TDslEncoding::Utf8 ? NextUtf8(line) : NextUtf16(line);
    // The decoders end a line at the line feed alone, so the CR of a CR LF is still there.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return more;
}

double TDslLines::Progress() const {
    // An empty text counts as read to its end, which also avoids dividing by zero.
    return FBytes.empty() ? 1.0 : static_cast<double>(FPos) / static_cast<double>(FBytes.size());
}

void TDslLines::Damaged(const std::string& reason) const {
    throw TImportError(FFileName + ":" + std::to_string(FNumber) + ": " + reason);
}

bool TDslLines::NextUtf8(std::string& line) {
    const std::string_view bytes(FBytes);
    // When no line feed is left, find gives npos and min turns it into the end of the text.
    const std::size_t end = std::min(bytes.find('\n', FPos), bytes.size());
    for (std::size_t i = FPos; i < end;) {
        const std::size_t length = Utf8Sequence(bytes.substr(i, end - i));
        if (length == 0)
            Damaged(
                "текст не в UTF-8: байты, которые не составляют знака (словари DSL бывают в "
                "UTF-16 или в UTF-8)");
        if (bytes[i] != '\0') line.append(bytes.substr(i, length));
        i += length;
    }
    // After a last line without a line feed this is size + 1, which the >= in Next takes as the
    // end.
    FPos = end + 1;
    return true;
}

bool TDslLines::NextUtf16(std::string& line) {
    const bool little = FEncoding == TDslEncoding::Utf16Le;
    const auto unitAt = [&](std::size_t i) -> std::uint32_t {
        const auto first = static_cast<unsigned char>(FBytes[i]);
        const auto second = static_cast<unsigned char>(FBytes[i + 1]);
        return little ? first | (second << 8) : (first << 8) | second;
    };
    while (FPos + 1 < FBytes.size()) {
        std::uint32_t code = unitAt(FPos);
        FPos += 2;
        // Whole units are compared, so a byte 0A inside another character, as in U+010A, ends no
        // line.
        if (code == '\n') return true;
        if (code >= 0xDC00 && code <= 0xDFFF)
            Damaged("текст в UTF-16 испорчен: вторая половина суррогатной пары без первой");
        if (code >= 0xD800 && code <= 0xDBFF) {
            // With no unit left, low is 0 and so outside DC00..DFFF: a pair cut off by the end is
            // refused like one followed by another character.
            const std::uint32_t low = FPos + 1 < FBytes.size() ? unitAt(FPos) : 0;
            if (low < 0xDC00 || low > 0xDFFF)
                Damaged("текст в UTF-16 испорчен: первая половина суррогатной пары без второй");
            FPos += 2;
            // D834 DD1E gives 0x10000 + (0x34 << 10) + 0x11E = U+1D11E.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        if (code != 0) AppendUtf8(code, line);
    }
    if (FPos < FBytes.size())
        Damaged("текст в UTF-16 обрывается на половине знака (в файле нечётное число байт)");
    return true;
}
