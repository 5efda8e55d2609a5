/*
 * Builds RTF by appending to a string. RtfHead opens the outer group and writes the tables; the
 * text and the closing brace follow, as RtfOfPlainText shows from end to end. A character with a
 * code-page byte goes through AppendRtfByte, and one without goes through AppendRtfUnicode.
 */
#include "richtext/RtfWriter.h"

#include "platform/CodePage.h"
#include "platform/Utf8.h"

namespace {

// `number` is the font's place in the table, the N by which \fN in the text selects it.
void AppendFont(std::string& out, int number, const TRtfFont& font) {
    out += "{\\f" + std::to_string(number);
    if (!font.Family.empty()) out += "\\" + font.Family;
    if (font.Pitch >= 0) out += "\\fprq" + std::to_string(font.Pitch);
    out += "\\fcharset" + std::to_string(font.Charset);
    // Something must end \fcharsetN before the face: the \fname group does so by its brace,
    // otherwise a space does.
    if (!font.FileName.empty())
        out += "{\\*\\fname " + font.FileName + ";}";
    else
        out += ' ';
    out += font.Name + ";}";
}

// The low byte is red, so 0x800000 gives \red0\green0\blue128. An absent colour still writes its
// semicolon, which keeps the numbers of the later entries.
void AppendColour(std::string& out, const std::optional<std::uint32_t>& colour) {
    if (colour) {
        const std::uint32_t c = *colour;
        out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
               "\\blue" + std::to_string((c >> 16) & 0xFF);
    }
    out += ';';
}

}  // namespace

std::string RtfHead(const TRtfHead& head) {
    std::string out = "{\\rtf1\\ansi\\ansicpg" + std::to_string(head.CodePage) + "\\deff" +
                      std::to_string(head.DefaultFont);
    if (head.Language != 0) out += "\\deflang" + std::to_string(head.Language);
    if (head.LanguageFE != 0) out += "\\deflangfe" + std::to_string(head.LanguageFE);
    if (!head.Fonts.empty()) {
        out += head.SpaceBeforeFirstFont ? "{\\fonttbl " : "{\\fonttbl";
        for (std::size_t i = 0; i < head.Fonts.size(); ++i)
            AppendFont(out, static_cast<int>(i), head.Fonts[i]);
        out += "}\r\n";
    }
    if (!head.Colours.empty()) {
        out += "{\\colortbl ";
        for (const auto& colour : head.Colours) AppendColour(out, colour);
        out += "}\r\n";
    }
    // Without tables the space ends the last control word, so that text added next cannot run into
    // it.
    if (head.Fonts.empty() && head.Colours.empty()) out += ' ';
    return out;
}

void AppendRtfByte(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    if (byte >= 0x80) {
        out += "\\'";
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
        return;
    }
    // Other bytes below 0x80 go out raw, and RTF readers ignore a raw line end, so callers write
    // \par themselves.
    if (byte == '\\' || byte == '{' || byte == '}') out += '\\';
    out += static_cast<char>(byte);
}

std::string EscapeRtf(std::string_view bytes, bool hexHighBytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // The cast matters where char is signed: 0xE0 would compare as negative. Backslash and
        // braces are escaped in either mode.
        if (!hexHighBytes && static_cast<unsigned char>(c) >= 0x80)
            out += c;
        else
            AppendRtfByte(out, static_cast<unsigned char>(c));
    }
    return out;
}

void AppendRtfUnicode(std::string& out, char32_t codePoint) {
    const auto unit = [&out](std::uint32_t u) {
        out +=
            "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(u))) + '?';
    };
    // U+1D11E leaves 0xD11E, hence units 0xD834 and 0xDD1E, written as -10188 and -8930.
    if (codePoint > 0xFFFF && codePoint <= 0x10FFFF) {
        const std::uint32_t v = static_cast<std::uint32_t>(codePoint) - 0x10000;
        unit(0xD800 + (v >> 10));
        unit(0xDC00 + (v & 0x3FF));
    } else {
        unit(static_cast<std::uint32_t>(codePoint));
    }
}

std::string RtfOfPlainText(std::string_view utf8, const std::string& fontName) {
    TRtfHead head;
    head.Fonts = {{"fnil", -1, 204, fontName, ""}};
    std::string rtf = RtfHead(head) + "\\uc1\\f0 ";
    // DecodeUtf8 moves `pos` past the character, so the loop has no step of its own.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = DecodeUtf8(utf8, pos);
        if (c == U'\n') {
            rtf += "\\par\r\n";
            continue;
        }
        // Dropping the carriage return makes CR LF a single paragraph break.
        if (c == U'\r' || c == U'\t') {
            if (c == U'\t') rtf += "\\tab ";
            continue;
        }
        const char byte = UnicodeToCodePage(TCodePage::Windows1251, c);
        // A "?" that was not in the text means Windows-1251 lacks the character.
        if (byte == '?' && c != U'?')
            AppendRtfUnicode(rtf, c);
        else
            AppendRtfByte(rtf, static_cast<unsigned char>(byte));
    }
    return rtf + "}";
}
