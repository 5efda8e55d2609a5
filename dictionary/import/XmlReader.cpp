/*
 * Splits XML held in memory into start, end and text tokens, one for each call of Next. Strict
 * mode checks the encoding once at the start, keeps the open elements on a stack and throws at the
 * first fault, naming file and line. Lenient mode keeps no stack, accepts careless markup and
 * simply ends where the text is cut off, which FCutOff records. FPos and FLine must stay in step:
 * MoveTo counts the line ends it passes, so code that sets FPos directly may do so only over
 * characters that cannot be newlines.
 */
#include "dictionary/import/XmlReader.h"

#include <algorithm>
#include <utility>

#include "dictionary/import/ForeignDictionary.h"
#include "platform/Utf8.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Every byte from 0x80 up is accepted, so letters of several UTF-8 bytes pass in names without
// being decoded.
bool IsNameStart(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || u >= 0x80;
}

bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// Where a name ends in lenient mode, which takes any other character in it.
bool EndsLooseName(char c) {
    return IsSpace(c) || c == '/' || c == '>' || c == '=';
}

// Changes ASCII letters only, which leaves the bytes of longer UTF-8 characters intact.
char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerLetter);
    return lower;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Lower(a) == Lower(b);
}

// Counts from 1; a newline at `pos` itself still belongs to the line it ends.
int LineAt(std::string_view text, std::size_t pos) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + pos, '\n'));
}

// The character a reference stands for ("amp", "#233", "#x3B1"), appended
// to `out`; false for one the reader does not know, or that names no
// character a text may hold.
bool DecodeReference(std::string_view name, std::string& out) {
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        // Eight digits at most keep the value within 32 bits, so the sum below cannot overflow.
        // "#x3B1" has the digits 3B1: 3 * 256 + 11 * 16 + 1 = 945.
        if (digits.empty() || digits.size() > 8) return false;
        char32_t value = 0;
        for (const char c : digits) {
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && LowerLetter(c) >= 'a' && LowerLetter(c) <= 'f')
                digit = LowerLetter(c) - 'a' + 10;
            else
                return false;
            value = value * (hex ? 16 : 10) + digit;
        }
        // Zero, values past the end of Unicode and the surrogate range name no character, so such
        // a reference stays in the text as written.
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        AppendUtf8(out, value);
        return true;
    }
    // &nbsp; is HTML's, and the entity sets of TEI's DTDs define it too.
    static constexpr std::pair<std::string_view, char32_t> kNamed[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    for (const auto& [known, c] : kNamed) {
        if (name == known) {
            AppendUtf8(out, c);
            return true;
        }
    }
    return false;
}

// `raw` with its references decoded, into `out`.
void Decode(std::string_view raw, std::string& out) {
    out.clear();
    std::size_t pos = 0;
    while (pos < raw.size()) {
        const auto amp = raw.find('&', pos);
        // Without a further '&' the length is huge and substr cuts it to the rest of the text.
        out.append(raw.substr(pos, amp - pos));
        if (amp == std::string_view::npos) break;
        // Names of entities are short; a lone '&' in careless text is kept.
        // Looking no further keeps a text of many '&' from being read over
        // and over.
        const auto semicolon = raw.substr(0, amp + 33).find(';', amp + 1);
        if (semicolon != std::string_view::npos &&
            DecodeReference(raw.substr(amp + 1, semicolon - amp - 1), out)) {
            // Goes on after the semicolon, so decoded text is not decoded again: "&amp;lt;" gives
            // "&lt;".
            pos = semicolon + 1;
        } else {
            // Only the '&' is written here; the next round copies what follows, so an unknown
            // "&foo;" comes out unchanged.
            out += '&';
            pos = amp + 1;
        }
    }
}

}  // namespace

// Prefixes are ignored, so "lang" also finds "xml:lang", and the first match wins. The pointer
// leads into the attribute list, and for a token it holds only until the next call of Next, which
// clears that list.
const std::string* FindAttribute(const std::vector<TXmlAttribute>& attributes,
                                 std::string_view localName) {
    for (const TXmlAttribute& attribute : attributes)
        if (LocalName(attribute.Name) == localName) return &attribute.Value;
    return nullptr;
}

const std::string* FindAttribute(const TXmlToken& token, std::string_view localName) {
    return FindAttribute(token.Attributes, localName);
}

std::string_view LocalName(std::string_view name) {
    const auto colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

TXmlReader::TXmlReader(std::string_view text, std::string fileName, TXmlMode mode)
    : FXml(text), FFileName(std::move(fileName)), FMode(mode) {
    // Comes before the byte order mark is skipped, because the check looks at the text from its
    // very first byte.
    if (Strict()) CheckEncoding();
    if (StartsWith("\xEF\xBB\xBF")) FPos = 3;
}

std::string TXmlReader::Where(int line) const {
    return FFileName + ":" + std::to_string(line);
}

// Does not return. Callers rely on that: ReadEndTag, for one, uses FOpen.back() right after
// refusing an empty stack.
void TXmlReader::Fail(int line, const std::string& reason) const {
    throw TImportError(Where(line) + ": " + reason);
}

void TXmlReader::CheckEncoding() {
    // Tested before zero bytes, which UTF-16 text commonly holds, so that such a file gets the
    // more telling message.
    if (FXml.size() >= 2 &&
        ((FXml[0] == '\xFF' && FXml[1] == '\xFE') || (FXml[0] == '\xFE' && FXml[1] == '\xFF')))
        Fail(1, "файл в кодировке UTF-16, а нужен UTF-8");
    if (const auto nul = FXml.find('\0'); nul != std::string_view::npos)
        Fail(LineAt(FXml, nul), "нулевой байт: это не текст XML в UTF-8");
    const auto beyondAscii = std::find_if(
        FXml.begin(), FXml.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (beyondAscii == FXml.end()) return;
    // A declared encoding other than UTF-8 is refused only when the file has
    // letters outside ASCII: plain ASCII reads the same in all of them.
    const std::size_t start = FXml.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    std::string declared;
    if (FXml.substr(start, 6) == "<?xml ") {
        const std::string_view declaration = FXml.substr(start, FXml.find("?>", start) - start);
        const auto at = declaration.find("encoding");
        if (at != std::string_view::npos) {
            const auto quote = declaration.find_first_of("\"'", at);
            // Looks for the same kind of quote that opened the value, and stays npos when there
            // was none, in which case nothing counts as declared.
            const auto end = quote == std::string_view::npos
                                 ? quote
                                 : declaration.find(declaration[quote], quote + 1);
            if (end != std::string_view::npos)
                declared = Lower(declaration.substr(quote + 1, end - quote - 1));
        }
    }
    if (!declared.empty() && declared != "utf-8" && declared != "utf8" && declared != "us-ascii" &&
        declared != "ascii")
        Fail(1, "кодировка «" + declared + "» не поддерживается, нужен UTF-8");
    // Receives the position of the fault, from which the line in the message is counted.
    std::size_t bad = 0;
    if (!IsUtf8(FXml, &bad)) Fail(LineAt(FXml, bad), "неверная последовательность байтов UTF-8");
}

// Moves forward only: `pos` must not lie before FPos, as the line ends between the two are added
// to FLine. A position past the end is cut to the end.
void TXmlReader::MoveTo(std::size_t pos) {
    pos = std::min(pos, FXml.size());
    FLine += static_cast<int>(std::count(FXml.begin() + FPos, FXml.begin() + pos, '\n'));
    FPos = pos;
}

bool TXmlReader::StartsWith(std::string_view prefix) const {
    return FXml.substr(FPos, prefix.size()) == prefix;
}

// A '<' before a space or a digit, as in "a < b" or "<3", starts no tag, and neither does one that
// is the last character.
bool TXmlReader::StartsTag(std::size_t pos) const {
    if (pos + 1 >= FXml.size() || FXml[pos] != '<') return false;
    const char next = FXml[pos + 1];
    return IsNameStart(next) || next == '/' || next == '!' || next == '?';
}

// Moves past the first `ending` from `from`; where there is none, strict
// mode refuses the file with `cutOff` and lenient mode ends.
bool TXmlReader::SkipPast(std::string_view ending, std::size_t from, const char* cutOff) {
    const auto found = FXml.find(ending, from);
    if (found == std::string_view::npos) {
        // FLine has not moved yet, so the message names the line where the unclosed construct
        // begins.
        if (Strict()) Fail(FLine, cutOff);
        FCutOff = true;
        return false;
    }
    MoveTo(found + ending.size());
    return true;
}

void TXmlReader::SkipSpace() {
    std::size_t pos = FPos;
    while (pos < FXml.size() && IsSpace(FXml[pos])) ++pos;
    MoveTo(pos);
}

// Returns a view into the text, which stays valid after FPos moves on. It is empty when no name
// starts here; in lenient mode that means the next character is white space, '/', '>' or '=', or
// the text has ended.
std::string_view TXmlReader::ReadName() {
    const std::size_t start = FPos;
    std::size_t pos = start;
    if (Strict()) {
        if (pos >= FXml.size() || !IsNameStart(FXml[pos])) return {};
        while (++pos < FXml.size() && IsNameChar(FXml[pos])) {
        }
    } else {
        while (pos < FXml.size() && !EndsLooseName(FXml[pos])) ++pos;
    }
    FPos = pos;  // names hold no line ends
    return FXml.substr(start, pos - start);
}

bool TXmlReader::SkipDeclaration() {
    const int line = FLine;
    // The internal subset in brackets may hold '>' in declarations, quoted
    // strings and comments; the declaration ends at the first '>' outside them.
    std::size_t pos = FPos + 2;  // "<!"
    bool subset = false;
    while (pos < FXml.size()) {
        const char c = FXml[pos];
        // A quoted string is jumped over whole, so a '>' or a bracket in it has no effect. Here
        // and in the branches below, `pos` is left on the last character of what was jumped, and
        // the ++pos at the end of the loop steps off it.
        if (c == '"' || c == '\'') {
            pos = FXml.find(c, pos + 1);
            if (pos == std::string_view::npos) break;
        } else if (FXml.substr(pos, 4) == "<!--") {
            // Comments are skipped as a unit, or an apostrophe in one would be taken for the start
            // of a string.
            pos = FXml.find("-->", pos + 4);
            if (pos == std::string_view::npos) break;
            pos += 2;
        } else if (FXml.substr(pos, 2) == "<?") {
            pos = FXml.find("?>", pos + 2);
            if (pos == std::string_view::npos) break;
            pos += 1;
        } else if (c == '[') {
            // In lenient mode this also serves for "<![if x]>": the bracket opens, the next one
            // closes, and the '>' then ends it.
            subset = true;
        } else if (c == ']') {
            subset = false;
        } else if (c == '>' && !subset) {
            MoveTo(pos + 1);
            return true;
        }
        ++pos;
    }
    if (Strict()) Fail(line, "объявление DOCTYPE не закрыто до конца файла");
    FCutOff = true;
    return false;
}

// The caller makes sure that FPos is within the text. A '>' between quotes belongs to the value.
// `line` is where the tag began and is used when the quote is never closed, since by then the
// place of the fault cannot be told.
bool TXmlReader::ReadAttributeValue(std::string_view attribute, const std::string& tag,
                                    std::string& value, int line) {
    const char quote = FXml[FPos];
    if (quote == '"' || quote == '\'') {
        const auto end = FXml.find(quote, FPos + 1);
        if (end == std::string_view::npos) {
            if (Strict()) Fail(line, "тег <" + tag + "> не закрыт");
            FCutOff = true;
            return false;
        }
        Decode(FXml.substr(FPos + 1, end - FPos - 1), value);
        MoveTo(end + 1);
        return true;
    }
    if (Strict())
        Fail(FLine,
             "значение атрибута " + std::string(attribute) + " в теге <" + tag + "> не в кавычках");
    // An unquoted value ends only at white space or '>', so in <a href=x/> the value is "x/" and
    // the tag does not count as self-closing.
    const std::size_t start = FPos;
    while (FPos < FXml.size() && !IsSpace(FXml[FPos]) && FXml[FPos] != '>') ++FPos;
    Decode(FXml.substr(start, FPos - start), value);
    return true;
}

// Reads the attributes of the tag `token` names up to its '>' (into
// token.Attributes when `keep`); false where lenient mode ends in it.
bool TXmlReader::ReadAttributes(TXmlToken& token, bool keep, int line) {
    // The common end for text that stops inside a tag: strict mode throws with the line where the
    // tag began, lenient mode marks the text as cut off, and Next then returns false.
    const auto cutOff = [&] {
        if (Strict()) Fail(line, "тег <" + token.Name + "> не закрыт");
        FCutOff = true;
        return false;
    };
    while (true) {
        SkipSpace();
        if (FPos >= FXml.size()) return cutOff();
        if (FXml[FPos] == '>') {
            ++FPos;
            return true;
        }
        if (StartsWith("/>")) {
            FPos += 2;
            token.SelfClosing = true;
            return true;
        }
        const std::string_view attribute = ReadName();
        if (attribute.empty()) {
            if (Strict())
                Fail(FLine, "неверный символ «" + std::string(1, FXml[FPos]) + "» в теге <" +
                                token.Name + ">");
            // One character must be passed here, or the loop would meet the same one again without
            // end. It cannot be a newline, so FLine stays right.
            ++FPos;  // a stray '/' or '='
            continue;
        }
        SkipSpace();
        if (FPos >= FXml.size()) return cutOff();
        std::string value;
        if (FXml[FPos] == '=') {
            ++FPos;
            SkipSpace();
            if (FPos >= FXml.size()) return cutOff();
            if (!ReadAttributeValue(attribute, token.Name, value, line)) return false;
        } else if (Strict()) {
            Fail(FLine, "у атрибута " + std::string(attribute) + " в теге <" + token.Name +
                            "> нет значения");
        }
        // An attribute without a value, as in <td nowrap>, is kept with an empty one; only lenient
        // mode gets here with that.
        if (keep) token.Attributes.push_back({std::string(attribute), std::move(value)});
    }
}

bool TXmlReader::ReadStartTag(TXmlToken& token) {
    const int line = FLine;
    ++FPos;  // '<'
    const std::string_view name = ReadName();
    if (Strict() && name.empty()) Fail(line, "после «<» нет имени элемента");
    if (Strict() && FRootClosed)
        Fail(line, "элемент <" + std::string(name) + "> после конца корневого элемента <" +
                       FRootName + ">");
    token.Kind = TXmlToken::TKind::Start;
    token.Name.assign(name);
    if (!ReadAttributes(token, true, line)) return false;
    // Nothing below applies to lenient mode. There a self-closing tag gives a single Start token
    // with SelfClosing set and no End token after it.
    if (!Strict()) return true;
    // Tested before the push, so at most kMaxDepth elements are ever open.
    if (static_cast<int>(FOpen.size()) >= kMaxDepth)
        Fail(line, "элементы вложены глубже " + std::to_string(kMaxDepth) + " уровней");
    if (!FRootSeen) FRootName = token.Name;
    // A self-closing element is pushed as well; the next call of Next pops it and reports its End.
    // In strict mode callers thus see an End for <br/> just as for <br></br>.
    FOpen.push_back({token.Name, line});
    FRootSeen = true;
    FEndPending = token.SelfClosing;
    return true;
}

bool TXmlReader::ReadEndTag(TXmlToken& token) {
    const int line = FLine;
    FPos += 2;  // "</"
    const std::string_view name = ReadName();
    token.Kind = TXmlToken::TKind::End;
    token.Name.assign(name);
    if (!Strict()) {
        // Loose HTML may write attributes in an end tag; they mean nothing.
        const bool read = ReadAttributes(token, false, line);
        token.SelfClosing = false;
        return read;
    }
    if (name.empty()) Fail(line, "после «</» нет имени элемента");
    SkipSpace();
    if (FPos >= FXml.size() || FXml[FPos] != '>') Fail(line, "тег </" + token.Name + "> не закрыт");
    ++FPos;
    if (FOpen.empty()) Fail(line, "закрывающий тег </" + token.Name + "> без открывающего");
    // The innermost open element must be the one that closes, so <b>x</i> is refused and both
    // lines are named.
    if (FOpen.back().Name != name)
        Fail(line, "закрывающий тег </" + token.Name + "> не подходит к <" + FOpen.back().Name +
                       "> из строки " + std::to_string(FOpen.back().Line));
    FOpen.pop_back();
    // From here on strict mode accepts only white space, comments and processing instructions.
    if (FOpen.empty()) FRootClosed = true;
    return true;
}

void TXmlReader::ReadText(TXmlToken& token) {
    // The search starts one character on because in lenient mode the text may itself begin with a
    // '<' that starts no tag. It also means that at least one character is consumed.
    std::size_t end = FXml.find('<', FPos + 1);
    // In lenient mode a '<' that starts no tag is a character of the text.
    while (!Strict() && end != std::string_view::npos && !StartsTag(end))
        end = FXml.find('<', end + 1);
    end = std::min(end, FXml.size());
    token.Kind = TXmlToken::TKind::Text;
    Decode(FXml.substr(FPos, end - FPos), token.Text);
    MoveTo(end);
}

// Gives the next token, or false at the end. Comments, processing instructions and DOCTYPE are
// passed over in the loop without a token, so text on both sides of a comment arrives as two Text
// tokens. The caller's token is reused: its text and attributes from the previous call are gone.
bool TXmlReader::Next(TXmlToken& token) {
    token.Attributes.clear();
    token.Text.clear();
    token.SelfClosing = false;
    // The second half of a self-closing tag. Line and Offset are not set here, so a caller that
    // passes the same token still finds those of the start tag.
    if (FEndPending) {
        FEndPending = false;
        token.Kind = TXmlToken::TKind::End;
        token.Name = FOpen.back().Name;
        FOpen.pop_back();
        if (FOpen.empty()) FRootClosed = true;
        return true;
    }
    while (FPos < FXml.size() && !FCutOff) {
        // Set anew in each round, so after a skipped comment they belong to the token returned and
        // not to the comment.
        token.Line = FLine;
        token.Offset = FPos;
        if (FXml[FPos] != '<' || (!Strict() && !StartsTag(FPos))) {
            // Outside the root strict mode allows white space only, which is skipped without a
            // token.
            if (Strict() && FOpen.empty()) {
                const auto end = std::min(FXml.find('<', FPos), FXml.size());
                const std::string_view raw = FXml.substr(FPos, end - FPos);
                if (!std::all_of(raw.begin(), raw.end(), IsSpace))
                    Fail(FLine + LineAt(raw, raw.find_first_not_of(" \t\r\n")) - 1,
                         FRootClosed ? "текст после конца корневого элемента"
                                     : "текст до начала корневого элемента");
                MoveTo(end);
                continue;
            }
            ReadText(token);
            return true;
        }
        if (StartsWith("<!--")) {
            // The search begins after the four characters of "<!--", so the opening dashes cannot
            // serve as part of the ending.
            if (!SkipPast("-->", FPos + 4, "комментарий не закрыт до конца файла")) break;
        } else if (StartsWith("<![CDATA[")) {
            const auto end = FXml.find("]]>", FPos + 9);
            if (end == std::string_view::npos) {
                if (Strict()) Fail(FLine, "раздел CDATA не закрыт до конца файла");
                FCutOff = true;
                break;
            }
            if (Strict() && FOpen.empty()) Fail(FLine, "раздел CDATA вне корневого элемента");
            token.Kind = TXmlToken::TKind::Text;
            // Copied as it stands: in CDATA "&amp;" remains five characters and '<' starts no tag.
            token.Text.assign(FXml.substr(FPos + 9, end - FPos - 9));
            MoveTo(end + 3);
            return true;
        } else if (StartsWith("<!DOCTYPE") || (!Strict() && StartsWith("<!"))) {
            if (Strict() && FRootSeen) Fail(FLine, "объявление DOCTYPE внутри документа");
            if (!SkipDeclaration()) break;
        } else if (StartsWith("<?")) {
            if (!SkipPast("?>", FPos + 2, "инструкция обработки <?…?> не закрыта до конца файла"))
                break;
        } else if (StartsWith("</")) {
            return ReadEndTag(token);
        } else {
            // In strict mode a '<' followed by something that fits no branch above, such as "<!x",
            // also ends up here and is refused for having no name.
            return ReadStartTag(token);
        }
    }
    if (!Strict()) return false;
    // Names the innermost element still open: a file that ends inside an <ar> is reported with the
    // line of that <ar>, not of the root.
    if (!FOpen.empty())
        Fail(FOpen.back().Line, "элемент <" + FOpen.back().Name + "> не закрыт до конца файла");
    if (!FRootSeen) Fail(FLine, "в файле нет ни одного элемента XML");
    return false;
}

// Passes over content in which '<' need not start a tag, up to and including the end tag of
// `name`, in either letter case. The end tag gives no token and FOpen is not touched. Without such
// a tag the rest of the text is skipped, so Next finds nothing more.
void TXmlReader::SkipRawUntilClose(std::string_view name) {
    std::size_t pos = FPos;
    while (true) {
        pos = FXml.find("</", pos);
        if (pos == std::string_view::npos) {
            MoveTo(FXml.size());
            return;
        }
        const std::size_t after = pos + 2 + name.size();
        // The name must end right there, so "</scripts>" does not close "script"; white space
        // before the '>' is accepted.
        if (SameLetters(FXml.substr(pos + 2, name.size()), name) &&
            (after >= FXml.size() || EndsLooseName(FXml[after]))) {
            const auto end = FXml.find('>', after);
            MoveTo(end == std::string_view::npos ? FXml.size() : end + 1);
            return;
        }
        pos += 2;
    }
}
