#include "dictionary/import/DslBody.h"

#include <algorithm>
#include <optional>

#include "dictionary/import/DslHeadword.h"

namespace {

constexpr std::string_view kEscapable = "[]~\\{}()@# ";
constexpr std::string_view kSpecial = "\\~[";
constexpr std::string_view kCombiningAcute = "\xCC\x81";

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string Lowercase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The place of the "]" that ends the tag whose "[" is at `at`; npos when
// another "[" or the line's end comes first (the "[" is then a character).
// Looking no further keeps a line of many brackets from being read over and
// over.
std::size_t TagEnd(std::string_view line, std::size_t at) {
    const std::size_t end = line.find_first_of("[]", at + 1);
    return end != std::string_view::npos && line[end] == ']' ? end : std::string_view::npos;
}

// The name of the tag whose text between the brackets is `inside`
// ("c red" → "c", "/b" → "/b").
std::string TagName(std::string_view inside) {
    inside = Trim(inside);
    return Lowercase(inside.substr(0, inside.find_first_of(" \t")));
}

bool IsIndent(const std::string& name) {
    return name == "m" || (name.size() == 2 && name[0] == 'm' && name[1] >= '0' && name[1] <= '9');
}

// What an opening tag does to the style; nullopt for a tag that does not
// change it.
std::optional<TBodyPiece::TKind> StyleOf(const std::string& name) {
    if (name == "b") return TBodyPiece::TKind::Bold;
    if (name == "i" || name == "p" || name == "ex" || name == "com")
        return TBodyPiece::TKind::Italic;
    if (name == "trn") return TBodyPiece::TKind::Plain;
    return std::nullopt;
}

// The length of the sense number at the start of `text` and its level:
// one to three digits and "." or ")" (level 0), or one lowercase Latin or
// Russian letter and ")" (level 1), followed by a space, a tag or nothing.
// Nothing else is surely a number ("I." may be a word, "1.5" a quantity).
std::optional<std::pair<std::size_t, int>> SenseNumber(std::string_view text) {
    std::size_t length = 0;
    int level = 0;
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    if (digits >= 1 && digits <= 3 && (byte(digits) == '.' || byte(digits) == ')')) {
        length = digits + 1;
    } else if (byte(0) >= 'a' && byte(0) <= 'z' && byte(1) == ')') {
        length = 2;
        level = 1;
    } else if (((byte(0) == 0xD0 && byte(1) >= 0xB0 && byte(1) <= 0xBF) ||
                (byte(0) == 0xD1 && ((byte(1) >= 0x80 && byte(1) <= 0x8F) || byte(1) == 0x91))) &&
               byte(2) == ')') {
        length = 3;
        level = 1;
    } else {
        return std::nullopt;
    }
    if (length < text.size() && !IsSpace(text[length]) && text[length] != '[') return std::nullopt;
    return std::pair{length, level};
}

// Where a sense number sits in a body line, to be left out of its text.
struct TSenseStart {
    int Level = 0;
    std::size_t From = 0;
    std::size_t To = 0;
};

// The sense number of `line` when it begins with [m1] or [m2] and then the
// number, maybe in style tags of its own ("[m1][b]1.[/b] text"): when those
// tags close right after it they go with it, else only the number (and the
// spaces after it) goes.
std::optional<TSenseStart> FindSenseStart(std::string_view line) {
    std::size_t pos = 0;
    const auto tagAt = [&](std::size_t at) -> std::optional<std::pair<std::string, std::size_t>> {
        if (at >= line.size() || line[at] != '[') return std::nullopt;
        const std::size_t close = TagEnd(line, at);
        if (close == std::string_view::npos) return std::nullopt;
        return std::pair{TagName(line.substr(at + 1, close - at - 1)), close + 1};
    };
    const auto indent = tagAt(0);
    if (!indent || (indent->first != "m1" && indent->first != "m2")) return std::nullopt;
    pos = indent->second;
    const auto skipSpaces = [&] {
        while (pos < line.size() && IsSpace(line[pos])) ++pos;
    };
    skipSpaces();
    const std::size_t tagsFrom = pos;
    std::vector<std::string> opened;
    while (const auto tag = tagAt(pos)) {
        if (!StyleOf(tag->first) || tag->first == "trn") break;
        opened.push_back(tag->first);
        pos = tag->second;
    }
    const std::size_t numberFrom = pos;
    const auto number = SenseNumber(line.substr(pos));
    if (!number) return std::nullopt;
    pos += number->first;
    const std::size_t numberTo = pos;
    std::size_t closed = 0;
    while (closed < opened.size()) {
        const auto tag = tagAt(pos);
        if (!tag || tag->first != "/" + opened[opened.size() - 1 - closed]) break;
        pos = tag->second;
        ++closed;
    }
    if (closed < opened.size()) {
        pos = numberTo;
        skipSpaces();
        return TSenseStart{number->second, numberFrom, pos};
    }
    skipSpaces();
    return TSenseStart{number->second, tagsFrom, pos};
}

class TBodyParser {
public:
    explicit TBodyParser(std::string_view tilde) : FTilde(tilde) {}

    void Line(std::string_view line) {
        line = Trim(line);
        if (line.empty()) return;
        if (line.front() == '@') {
            SubHeadword(line.substr(1));
            return;
        }
        const std::optional<TSenseStart> sense = FindSenseStart(line);
        if (sense)
            FWriter.Sense(sense->Level);
        else if (!FFirstLine)
            FWriter.LineBreak();
        FFirstLine = false;
        std::size_t i = 0;
        while (i < line.size()) {
            if (sense && i == sense->From) {
                i = sense->To;
                continue;
            }
            const char c = line[i];
            if (c == '\\' && i + 1 < line.size() &&
                kEscapable.find(line[i + 1]) != kEscapable.npos) {
                Text(line.substr(i + 1, 1));
                i += 2;
            } else if (c == '~') {
                Text(FTilde);
                ++i;
            } else if (c == '[' && TagEnd(line, i) != std::string_view::npos) {
                i = Tag(line, i);
            } else {
                std::size_t end = std::min(line.find_first_of(kSpecial, i + 1), line.size());
                if (sense && sense->From > i) end = std::min(end, sense->From);
                Text(line.substr(i, end - i));
                i = end;
            }
        }
    }

    std::vector<TBodyPiece> Take() { return FWriter.Take(); }

private:
    struct TOpen {
        std::string Name;
        std::optional<TBodyPiece::TKind> Style;
        std::size_t TextBefore = 0;  // how much text there was when it opened
    };

    void Text(std::string_view text) {
        FWriter.Text(text);
        FTextSize += text.size();
    }

    // A part of the article about another word: its headword on a line of
    // its own, in bold.
    void SubHeadword(std::string_view rest) {
        const std::string word = DslHeadwordShown(rest);
        if (word.empty()) return;
        if (!FFirstLine) FWriter.LineBreak();
        FFirstLine = false;
        FWriter.PushStyle(TBodyPiece::TKind::Bold);
        Text(word);
        FWriter.PopStyle();
    }

    // Handles the tag at `at` in `line`; answers where the text goes on.
    std::size_t Tag(std::string_view line, std::size_t at) {
        const std::size_t close = TagEnd(line, at);
        const std::string name = TagName(line.substr(at + 1, close - at - 1));
        std::size_t next = close + 1;
        if (name == "s") {
            // The file's name is no text; a name left open ends with the line.
            const std::size_t end = line.find("[/s]", next);
            return end == std::string_view::npos ? line.size() : end + 4;
        }
        if (IsIndent(name) || name == "/m" || name.empty()) return next;
        if (name.front() == '/')
            Close(name.substr(1));
        else if (FOpen.size() < kDslMaxNesting && (StyleOf(name) || name == "'"))
            Open(name);
        return next;
    }

    void Open(const std::string& name) {
        const std::optional<TBodyPiece::TKind> style = StyleOf(name);
        FOpen.push_back({name, style, FTextSize});
        if (style) FWriter.PushStyle(*style);
    }

    // Closes the innermost open tag `name`; tags opened inside it stay open.
    void Close(const std::string& name) {
        const auto found = std::find_if(FOpen.rbegin(), FOpen.rend(),
                                        [&](const TOpen& open) { return open.Name == name; });
        if (found == FOpen.rend()) return;
        const auto closing = std::prev(found.base());
        // A stressed vowel keeps its stress as a combining acute after it.
        if (name == "'" && FTextSize > closing->TextBefore) Text(kCombiningAcute);
        for (auto open = FOpen.rbegin(); open != found; ++open)
            if (open->Style) FWriter.PopStyle();
        if (closing->Style) FWriter.PopStyle();
        const auto after = FOpen.erase(closing);
        for (auto open = after; open != FOpen.end(); ++open)
            if (open->Style) FWriter.PushStyle(*open->Style);
    }

    TBodyWriter FWriter;
    std::vector<TOpen> FOpen;
    std::string FTilde;
    std::size_t FTextSize = 0;
    bool FFirstLine = true;
};

}  // namespace

std::vector<TBodyPiece> DslBody(const std::vector<std::string>& lines, std::string_view tilde) {
    TBodyParser parser(tilde);
    for (const std::string& line : lines) parser.Line(line);
    return parser.Take();
}
