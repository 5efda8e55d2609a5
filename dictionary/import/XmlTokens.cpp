/*
 * Cuts loosely written markup into text, opening tags and closing tags in one forward pass,
 * without checking that tags match. Next steps over comments, instructions and declarations and
 * returns the first thing that is none of these. Advance moves FPos and FLine together once the
 * end of a piece is known, so markup that is cut off is reported where it starts; after that Next
 * gives just the end token. SkipRawUntilClose moves the same position and belongs between two
 * calls of Next.
 */
#include "dictionary/import/XmlTokens.h"

#include <algorithm>
#include <cstdint>

#include "platform/Utf8.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Bytes from 0x80 up count, so names beyond ASCII are accepted; the cast is needed because char
// may be signed. Digits do not count, which leaves "a <3" as text.
bool StartsName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool EndsName(char c) {
    return IsSpace(c) || c == '/' || c == '>' || c == '=';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

// The character of a numeric reference ("#233", "#xE9"), or 0 when it names
// none a text may hold.
char32_t NumericReference(std::string_view name) {
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const std::string_view digits = name.substr(hex ? 2 : 1);
    // Eight digits fit 32 bits even in hexadecimal, so the sum below cannot overflow. "#xE9" gives
    // 14 * 16 + 9 = 233.
    if (digits.empty() || digits.size() > 8) return 0;
    std::uint32_t value = 0;
    for (const char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && Lower(c) >= 'a' && Lower(c) <= 'f')
            digit = Lower(c) - 'a' + 10;
        else
            return 0;
        value = value * (hex ? 16 : 10) + digit;
    }
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return value;
}

}  // namespace

// The first of several equal names wins. A missing attribute and one with an empty value look the
// same to the caller.
std::string TMarkupToken::Attribute(std::string_view name) const {
    for (const auto& [key, value] : Attributes)
        if (key == name) return value;
    return {};
}

// Makes one pass and does not read its output again: "&amp;lt;" becomes "&lt;" and stays so.
std::string DecodeEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto amp = text.find('&', pos);
        if (amp == std::string_view::npos) break;
        out += text.substr(pos, amp - pos);
        pos = amp + 1;
        // Names longer than any we know are no reference at all; looking no
        // further keeps a text of many '&' from being read over and over.
        const auto semicolon = text.substr(0, amp + 13).find(';', amp);
        // The 13 bytes from the '&' on leave room for a name of at most 11 before the ';'.
        if (semicolon == std::string_view::npos) {
            out += '&';
            continue;
        }
        const std::string_view name = text.substr(amp + 1, semicolon - amp - 1);
        static const std::pair<std::string_view, char32_t> kNamed[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0},
        };
        char32_t decoded = 0;
        if (!name.empty() && name[0] == '#') decoded = NumericReference(name);
        for (const auto& [known, character] : kNamed)
            if (name == known) decoded = character;
        // Reading goes on right after the '&', not after the ';', so in "& &amp;" the failed name
        // " &amp" does not swallow the real reference inside it.
        if (decoded == 0) {
            out += '&';
            continue;
        }
        AppendUtf8(out, decoded);
        pos = semicolon + 1;
    }
    out += text.substr(pos);
    return out;
}

bool IsUtf8(std::string_view text, std::size_t* badAt) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // DecodeUtf8 moves pos, so the start is kept for the comparison and for badAt, which is
        // set only on failure and may be null.
        const std::size_t start = pos;
        // U+FFFD is also what a bad byte decodes to; only its own three bytes
        // are the character itself.
        if (DecodeUtf8(text, pos) == 0xFFFD && text.substr(start, 3) != "\xEF\xBF\xBD") {
            if (badAt) *badAt = start;
            return false;
        }
    }
    return true;
}

void TXmlTokenizer::Advance(std::size_t to) {
    to = std::min(to, FText.size());
    FLine += static_cast<int>(std::count(FText.begin() + FPos, FText.begin() + to, '\n'));
    FPos = to;
}

// FPos stays put, so line and offset are those of the piece's '<'. FBroken keeps later calls of
// Next out of their loop.
TMarkupToken TXmlTokenizer::Broken(const char* what) {
    TMarkupToken token;
    token.Kind = TMarkupToken::TKind::Broken;
    token.Text = what;
    token.Line = FLine;
    token.Offset = FPos;
    FBroken = true;
    return token;
}

TMarkupToken TXmlTokenizer::Next() {
    while (!FBroken && FPos < FText.size()) {
        const std::string_view rest = FText.substr(FPos);
        if (rest[0] != '<' || rest.size() < 2 ||
            !(StartsName(rest[1]) || rest[1] == '/' || rest[1] == '!' || rest[1] == '?')) {
            // Text up to the next '<' that may start a tag.
            std::size_t end = 1;
            // The search starts at 1, so a '<' that is itself text is consumed and Next moves on.
            // In "a < b<i>" the '<' at 2 is passed over and the one at 5 ends the text.
            while (end < rest.size()) {
                end = rest.find('<', end);
                if (end == std::string_view::npos) {
                    end = rest.size();
                    break;
                }
                if (end + 1 < rest.size() && (StartsName(rest[end + 1]) || rest[end + 1] == '/' ||
                                              rest[end + 1] == '!' || rest[end + 1] == '?'))
                    break;
                ++end;
            }
            TMarkupToken token;
            token.Kind = TMarkupToken::TKind::Text;
            token.Text = DecodeEntities(rest.substr(0, end));
            token.Line = FLine;
            token.Offset = FPos;
            Advance(FPos + end);
            return token;
        }
        auto skipPast = [&](std::string_view ending) {
            const auto end = rest.find(ending, 2);
            if (end == std::string_view::npos) return false;
            Advance(FPos + end + ending.size());
            return true;
        };
        // Must come before the general "<!" case, where "<!-- a > b -->" would end at its first
        // '>'.
        if (rest.substr(0, 4) == "<!--") {
            if (!skipPast("-->")) return Broken("комментарий <!-- не закрыт");
            continue;
        }
        if (rest.substr(0, 9) == "<![CDATA[") {
            const auto end = rest.find("]]>", 9);
            if (end == std::string_view::npos) return Broken("раздел <![CDATA[ не закрыт");
            TMarkupToken token;
            token.Kind = TMarkupToken::TKind::Text;
            token.Text = std::string(rest.substr(9, end - 9));
            token.Line = FLine;
            token.Offset = FPos;
            Advance(FPos + end + 3);
            return token;
        }
        if (rest[1] == '?') {
            if (!skipPast("?>")) return Broken("инструкция <? не закрыта");
            continue;
        }
        if (rest[1] == '!') {
            // <!DOCTYPE ...> with, perhaps, declarations in [...] inside.
            std::size_t end = 2;
            int brackets = 0;
            // A '>' inside brackets belongs to a declaration of the subset. A ']' with no bracket
            // open is ignored, so the count cannot go below 0.
            while (end < rest.size() && (rest[end] != '>' || brackets > 0)) {
                if (rest[end] == '[') ++brackets;
                if (rest[end] == ']' && brackets > 0) --brackets;
                ++end;
            }
            if (end >= rest.size()) return Broken("объявление <! не закрыто");
            Advance(FPos + end + 1);
            continue;
        }
        TMarkupToken token;
        token.Line = FLine;
        token.Offset = FPos;
        if (!ReadTag(token)) return Broken("тег не закрыт");
        return token;
    }
    // Also reached after a Broken token: Line is then still that of the broken piece, while Offset
    // is the end of the text.
    TMarkupToken end;
    end.Line = FLine;
    end.Offset = FText.size();
    return end;
}

// Reads the tag at FPos into `token`; false when the input ends inside it.
bool TXmlTokenizer::ReadTag(TMarkupToken& token) {
    const std::string_view text = FText;
    std::size_t pos = FPos + 1;
    const bool closing = text[pos] == '/';
    if (closing) ++pos;
    const std::size_t nameStart = pos;
    while (pos < text.size() && !EndsName(text[pos])) ++pos;
    token.Name = std::string(text.substr(nameStart, pos - nameStart));
    token.Kind = closing ? TMarkupToken::TKind::Close : TMarkupToken::TKind::Open;
    while (true) {
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        if (pos >= text.size()) return false;
        if (text[pos] == '>') break;
        if (text[pos] == '/') {
            if (pos + 1 < text.size() && text[pos + 1] == '>') {
                token.SelfClosing = !closing;
                ++pos;
                break;
            }
            ++pos;
            continue;
        }
        const std::size_t keyStart = pos;
        while (pos < text.size() && !EndsName(text[pos])) ++pos;
        // Makes the '=' a key of its own, which is dropped below. Otherwise the c in "<b = c>"
        // would be taken as the value of an empty key and lost.
        if (pos == keyStart) ++pos;  // a stray '=' with no name
        std::string key(text.substr(keyStart, pos - keyStart));
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        std::string value;
        if (pos < text.size() && text[pos] == '=') {
            ++pos;
            while (pos < text.size() && IsSpace(text[pos])) ++pos;
            if (pos >= text.size()) return false;
            if (text[pos] == '"' || text[pos] == '\'') {
                const auto end = text.find(text[pos], pos + 1);
                if (end == std::string_view::npos) return false;
                value = DecodeEntities(text.substr(pos + 1, end - pos - 1));
                pos = end + 1;
            } else {
                // A '/' does not end a bare value, which keeps paths whole; in "<a x=1/>" the
                // value is "1/" and SelfClosing is not set.
                const std::size_t valueStart = pos;
                while (pos < text.size() && !IsSpace(text[pos]) && text[pos] != '>') ++pos;
                value = DecodeEntities(text.substr(valueStart, pos - valueStart));
            }
        }
        // A closing tag's attributes are parsed as well, since a '>' in their quotes must not end
        // the tag, but they are not kept.
        if (!closing && !key.empty() && key != "=")
            token.Attributes.emplace_back(std::move(key), std::move(value));
    }
    Advance(pos + 1);
    return true;
}

// Meant to be called right after the opening tag was returned. The closing tag is consumed too, so
// Next does not report it.
void TXmlTokenizer::SkipRawUntilClose(std::string_view name) {
    std::size_t pos = FPos;
    while (true) {
        pos = FText.find("</", pos);
        if (pos == std::string_view::npos) {
            Advance(FText.size());
            return;
        }
        const std::size_t after = pos + 2 + name.size();
        // What follows the name must end it, or "</scripts>" would close "script". Near the end of
        // the text substr gives fewer bytes, and the sizes then differ.
        if (SameLetters(FText.substr(pos + 2, name.size()), name) &&
            (after >= FText.size() || EndsName(FText[after]))) {
            const auto end = FText.find('>', after);
            Advance(end == std::string_view::npos ? FText.size() : end + 1);
            return;
        }
        pos += 2;
    }
}
