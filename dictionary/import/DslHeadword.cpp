#include "dictionary/import/DslHeadword.h"

#include <algorithm>
#include <cstdint>

namespace {

// A run of a headword's text, always present (Part -1) or the optional part
// Part (from 0).
struct TSegment {
    std::string Text;
    int Part = -1;
};

// Where the brackets of a headword line close: for each "(" the ")" that
// ends it, inner pairs counted, and every "}". Found in one pass, so that a
// line of many brackets that nothing closes is not read to its end for each.
// A backslash makes the next character no bracket.
class TCloses {
public:
    explicit TCloses(std::string_view line) : FParen(line.size(), std::string_view::npos) {
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\') {
                ++i;
            } else if (line[i] == '(') {
                open.push_back(i);
            } else if (line[i] == ')' && !open.empty()) {
                FParen[open.back()] = i;
                open.pop_back();
            } else if (line[i] == '}') {
                FBraces.push_back(i);
            }
        }
    }

    // The ")" of the "(" at `at`; npos when there is none.
    std::size_t Paren(std::size_t at) const { return FParen[at]; }
    // The first "}" after `at` and before `end`; npos when there is none.
    std::size_t Brace(std::size_t at, std::size_t end) const {
        const auto found = std::upper_bound(FBraces.begin(), FBraces.end(), at);
        return found != FBraces.end() && *found < end ? *found : std::string_view::npos;
    }

private:
    std::vector<std::size_t> FParen;
    std::vector<std::size_t> FBraces;
};

void Append(std::vector<TSegment>& segments, int part, std::string_view text) {
    if (segments.empty() || segments.back().Part != part) segments.push_back({{}, part});
    segments.back().Text += text;
}

// Splits the characters `from` … `to` of `line` into segments, dropping
// "{…}" parts; "(…)" at the top becomes an optional part, inside one it is
// plain text. An opening brace or parenthesis that nothing closes is left
// out or kept as a character, so that no text is lost to it.
void Scan(std::string_view line, const TCloses& closes, std::size_t from, std::size_t to, int part,
          int& parts, std::vector<TSegment>& segments) {
    for (std::size_t i = from; i < to; ++i) {
        const char c = line[i];
        if (c == '\\' && i + 1 < to) {
            Append(segments, part, line.substr(++i, 1));
        } else if (c == '{') {
            const std::size_t close = closes.Brace(i, to);
            if (close != std::string_view::npos) i = close;
        } else if (c == '(' && part < 0) {
            const std::size_t close = closes.Paren(i);
            if (close == std::string_view::npos) {
                Append(segments, part, "(");
                continue;
            }
            const int optional = parts++;
            segments.push_back({{}, optional});
            Scan(line, closes, i + 1, close, optional, parts, segments);
            i = close;
        } else if (c != '}') {
            Append(segments, part, line.substr(i, 1));
        }
    }
}

std::vector<TSegment> Segments(std::string_view line, int& parts) {
    std::vector<TSegment> segments;
    parts = 0;
    Scan(line, TCloses(line), 0, line.size(), -1, parts, segments);
    return segments;
}

}  // namespace

std::string DslCollapseSpaces(std::string_view text) {
    std::string out;
    bool space = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            space = true;
            continue;
        }
        if (space && !out.empty()) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

std::vector<std::string> DslHeadwordForms(std::string_view line) {
    int parts = 0;
    const std::vector<TSegment> segments = Segments(line, parts);
    // Which optional parts each form keeps, one bit a part: the first
    // combinations in counting order, and the one with every part.
    std::vector<std::uint64_t> masks;
    const std::uint64_t all = parts >= 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << parts) - 1;
    for (std::uint64_t mask = 0; mask < all && masks.size() + 1 < kDslMaxForms; ++mask)
        masks.push_back(mask);
    masks.push_back(all);
    std::vector<std::string> forms;
    for (const std::uint64_t mask : masks) {
        std::string form;
        for (const TSegment& segment : segments)
            if (segment.Part < 0 || (segment.Part < 63 ? (mask >> segment.Part) & 1 : mask == all))
                form += segment.Text;
        form = DslCollapseSpaces(form);
        if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(std::move(form));
    }
    return forms;
}

std::string DslHeadwordShown(std::string_view line) {
    int parts = 0;
    std::string shown;
    for (const TSegment& segment : Segments(line, parts))
        shown += segment.Part < 0 ? segment.Text : "(" + segment.Text + ")";
    return DslCollapseSpaces(shown);
}
