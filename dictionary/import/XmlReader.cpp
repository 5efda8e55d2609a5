#include "dictionary/import/XmlReader.h"

#include <algorithm>
#include <cstring>

#include "dictionary/import/ForeignDictionary.h"
#include "platform/Utf8.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameStart(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || u >= 0x80;
}

bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

int LineAt(std::string_view text, std::size_t pos) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + pos, '\n'));
}

// The character a reference stands for ("amp", "#233", "#x3B1"), or nothing
// for one the reader does not know.
bool DecodeReference(std::string_view name, std::string& out) {
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 8) return false;
        char32_t value = 0;
        for (const char c : digits) {
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return false;
            value = value * (hex ? 16 : 10) + digit;
        }
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        AppendUtf8(out, value);
        return true;
    }
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [known, c] : kNamed) {
        if (name == known) {
            out += c;
            return true;
        }
    }
    return false;
}

}  // namespace

const std::string* FindAttribute(const TXmlToken& token, std::string_view localName) {
    for (const TXmlAttribute& attribute : token.Attributes)
        if (LocalName(attribute.Name) == localName) return &attribute.Value;
    return nullptr;
}

std::string_view LocalName(std::string_view name) {
    const auto colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

TXmlReader::TXmlReader(std::string_view xml, std::string fileName)
    : FXml(xml), FFileName(std::move(fileName)) {
    CheckEncoding();
}

std::string TXmlReader::Where(int line) const {
    return FFileName + ":" + std::to_string(line);
}

void TXmlReader::Fail(int line, const std::string& reason) const {
    throw TImportError(Where(line) + ": " + reason);
}

void TXmlReader::CheckEncoding() {
    if (FXml.size() >= 2 &&
        ((FXml[0] == '\xFF' && FXml[1] == '\xFE') || (FXml[0] == '\xFE' && FXml[1] == '\xFF')))
        Fail(1, "файл в кодировке UTF-16, а нужен UTF-8");
    if (StartsWith("\xEF\xBB\xBF")) FPos = 3;
    // A declared encoding other than UTF-8 is refused only when the file has
    // letters outside ASCII: plain ASCII reads the same in all of them.
    std::string declared;
    if (FXml.substr(FPos, 6) == "<?xml ") {
        const std::string_view declaration = FXml.substr(FPos, FXml.find("?>", FPos) - FPos);
        const auto at = declaration.find("encoding");
        if (at != std::string_view::npos) {
            const auto quote = declaration.find_first_of("\"'", at);
            const auto end = quote == std::string_view::npos
                                 ? quote
                                 : declaration.find(declaration[quote], quote + 1);
            if (end != std::string_view::npos)
                declared = Lower(declaration.substr(quote + 1, end - quote - 1));
        }
    }
    const bool utf8 = declared.empty() || declared == "utf-8" || declared == "utf8" ||
                      declared == "us-ascii" || declared == "ascii";
    for (std::size_t pos = 0; pos < FXml.size();) {
        const auto byte = static_cast<unsigned char>(FXml[pos]);
        if (byte == 0) Fail(LineAt(FXml, pos), "нулевой байт: это не текст XML в UTF-8");
        if (byte < 0x80) {
            ++pos;
            continue;
        }
        if (!utf8) Fail(1, "кодировка «" + declared + "» не поддерживается, нужен UTF-8");
        const std::size_t start = pos;
        if (DecodeUtf8(FXml, pos) == 0xFFFD && pos == start + 1)
            Fail(LineAt(FXml, start), "неверная последовательность байтов UTF-8");
    }
}

void TXmlReader::MoveTo(std::size_t pos) {
    FLine += static_cast<int>(std::count(FXml.begin() + FPos, FXml.begin() + pos, '\n'));
    FPos = pos;
}

bool TXmlReader::StartsWith(std::string_view prefix) const {
    return FXml.substr(FPos, prefix.size()) == prefix;
}

std::size_t TXmlReader::FindOrFail(std::string_view what, std::size_t from,
                                   const std::string& reason) {
    const auto found = FXml.find(what, from);
    if (found == std::string_view::npos) Fail(FLine, reason);
    return found;
}

void TXmlReader::SkipSpace() {
    std::size_t pos = FPos;
    while (pos < FXml.size() && IsSpace(FXml[pos])) ++pos;
    MoveTo(pos);
}

std::string_view TXmlReader::ReadName() {
    const std::size_t start = FPos;
    if (start >= FXml.size() || !IsNameStart(FXml[start])) return {};
    std::size_t pos = start + 1;
    while (pos < FXml.size() && IsNameChar(FXml[pos])) ++pos;
    FPos = pos;  // names hold no line ends
    return FXml.substr(start, pos - start);
}

void TXmlReader::SkipDoctype() {
    const int line = FLine;
    // The internal subset in brackets may hold '>' in declarations, quoted
    // strings and comments; the DOCTYPE ends at the first '>' outside them.
    std::size_t pos = FPos + std::strlen("<!DOCTYPE");
    bool subset = false;
    while (pos < FXml.size()) {
        const char c = FXml[pos];
        if (c == '"' || c == '\'') {
            pos = FXml.find(c, pos + 1);
            if (pos == std::string_view::npos) break;
        } else if (FXml.substr(pos, 4) == "<!--") {
            pos = FXml.find("-->", pos + 4);
            if (pos == std::string_view::npos) break;
            pos += 2;
        } else if (FXml.substr(pos, 2) == "<?") {
            pos = FXml.find("?>", pos + 2);
            if (pos == std::string_view::npos) break;
            pos += 1;
        } else if (c == '[') {
            subset = true;
        } else if (c == ']') {
            subset = false;
        } else if (c == '>' && !subset) {
            MoveTo(pos + 1);
            return;
        }
        ++pos;
    }
    Fail(line, "объявление DOCTYPE не закрыто до конца файла");
}

void TXmlReader::Decode(std::string_view raw, std::string& out) const {
    out.clear();
    std::size_t pos = 0;
    while (pos < raw.size()) {
        const auto amp = raw.find('&', pos);
        out.append(raw.substr(pos, amp - pos));
        if (amp == std::string_view::npos) break;
        // Names of entities are short; a lone '&' in careless text is kept.
        // Looking no further keeps a text of many '&' from being read over
        // and over.
        const auto semicolon = raw.substr(0, amp + 33).find(';', amp + 1);
        if (semicolon != std::string_view::npos &&
            DecodeReference(raw.substr(amp + 1, semicolon - amp - 1), out)) {
            pos = semicolon + 1;
        } else {
            out += '&';
            pos = amp + 1;
        }
    }
}

void TXmlReader::ReadStartTag(TXmlToken& token) {
    const int line = FLine;
    ++FPos;  // '<'
    const std::string_view name = ReadName();
    if (name.empty()) Fail(line, "после «<» нет имени элемента");
    if (FRootClosed)
        Fail(line, "элемент <" + std::string(name) + "> после конца корневого элемента <" +
                       FRootName + ">");
    token.Kind = TXmlToken::TKind::Start;
    token.Name.assign(name);
    const std::string cutOff = "тег <" + token.Name + "> не закрыт";
    while (true) {
        SkipSpace();
        if (FPos >= FXml.size()) Fail(line, cutOff);
        if (FXml[FPos] == '>') {
            ++FPos;
            break;
        }
        if (StartsWith("/>")) {
            FPos += 2;
            FEndPending = true;
            break;
        }
        const std::string_view attribute = ReadName();
        if (attribute.empty())
            Fail(FLine, "неверный символ «" + std::string(1, FXml[FPos]) + "» в теге <" +
                            token.Name + ">");
        SkipSpace();
        if (FPos >= FXml.size()) Fail(line, cutOff);
        if (FXml[FPos] != '=')
            Fail(FLine, "у атрибута " + std::string(attribute) + " в теге <" + token.Name +
                            "> нет значения");
        ++FPos;
        SkipSpace();
        if (FPos >= FXml.size()) Fail(line, cutOff);
        const char quote = FXml[FPos];
        if (quote != '"' && quote != '\'')
            Fail(FLine, "значение атрибута " + std::string(attribute) + " в теге <" + token.Name +
                            "> не в кавычках");
        const auto end = FXml.find(quote, FPos + 1);
        if (end == std::string_view::npos) Fail(line, cutOff);
        TXmlAttribute& added = token.Attributes.emplace_back();
        added.Name.assign(attribute);
        Decode(FXml.substr(FPos + 1, end - FPos - 1), added.Value);
        MoveTo(end + 1);
    }
    if (static_cast<int>(FOpen.size()) >= kMaxDepth)
        Fail(line, "элементы вложены глубже " + std::to_string(kMaxDepth) + " уровней");
    if (!FRootSeen) FRootName = token.Name;
    FOpen.push_back({token.Name, line});
    FRootSeen = true;
}

void TXmlReader::ReadEndTag(TXmlToken& token) {
    const int line = FLine;
    FPos += 2;  // "</"
    const std::string_view name = ReadName();
    if (name.empty()) Fail(line, "после «</» нет имени элемента");
    SkipSpace();
    if (FPos >= FXml.size() || FXml[FPos] != '>')
        Fail(line, "тег </" + std::string(name) + "> не закрыт");
    ++FPos;
    if (FOpen.empty()) Fail(line, "закрывающий тег </" + std::string(name) + "> без открывающего");
    if (FOpen.back().Name != name)
        Fail(line, "закрывающий тег </" + std::string(name) + "> не подходит к <" +
                       FOpen.back().Name + "> из строки " + std::to_string(FOpen.back().Line));
    token.Kind = TXmlToken::TKind::End;
    token.Name.assign(name);
    FOpen.pop_back();
    if (FOpen.empty()) FRootClosed = true;
}

bool TXmlReader::Next(TXmlToken& token) {
    token.Attributes.clear();
    token.Text.clear();
    if (FEndPending) {
        FEndPending = false;
        token.Kind = TXmlToken::TKind::End;
        token.Name = FOpen.back().Name;
        FOpen.pop_back();
        if (FOpen.empty()) FRootClosed = true;
        return true;
    }
    while (FPos < FXml.size()) {
        token.Line = FLine;
        token.Offset = FPos;
        if (FXml[FPos] != '<') {
            const auto end = std::min(FXml.find('<', FPos), FXml.size());
            const std::string_view raw = FXml.substr(FPos, end - FPos);
            if (FOpen.empty()) {
                if (!std::all_of(raw.begin(), raw.end(), IsSpace))
                    Fail(FLine + LineAt(raw, raw.find_first_not_of(" \t\r\n")) - 1,
                         FRootClosed ? "текст после конца корневого элемента"
                                     : "текст до начала корневого элемента");
                MoveTo(end);
                continue;
            }
            Decode(raw, token.Text);
            token.Kind = TXmlToken::TKind::Text;
            MoveTo(end);
            return true;
        }
        if (StartsWith("<!--")) {
            const auto end = FindOrFail("-->", FPos + 4, "комментарий не закрыт до конца файла");
            MoveTo(end + 3);
        } else if (StartsWith("<![CDATA[")) {
            const auto end = FindOrFail("]]>", FPos + 9, "раздел CDATA не закрыт до конца файла");
            if (FOpen.empty()) Fail(FLine, "раздел CDATA вне корневого элемента");
            token.Kind = TXmlToken::TKind::Text;
            token.Text.assign(FXml.substr(FPos + 9, end - FPos - 9));
            MoveTo(end + 3);
            return true;
        } else if (StartsWith("<!DOCTYPE")) {
            if (FRootSeen) Fail(FLine, "объявление DOCTYPE внутри документа");
            SkipDoctype();
        } else if (StartsWith("<?")) {
            const auto end =
                FindOrFail("?>", FPos + 2, "инструкция обработки <?…?> не закрыта до конца файла");
            MoveTo(end + 2);
        } else if (StartsWith("</")) {
            ReadEndTag(token);
            return true;
        } else {
            ReadStartTag(token);
            return true;
        }
    }
    if (!FOpen.empty())
        Fail(FOpen.back().Line, "элемент <" + FOpen.back().Name + "> не закрыт до конца файла");
    if (!FRootSeen) Fail(FLine, "в файле нет ни одного элемента XML");
    return false;
}
