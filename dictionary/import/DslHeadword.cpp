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

// The place of the `close` that ends what the `open` at `from` begins, past
// escaped characters and (with `nested`) inner pairs; npos when there is none.
std::size_t FindClose(std::string_view text, std::size_t from, char open, char close, bool nested) {
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == open) {
            if (nested || depth == 0) ++depth;
        } else if (text[i] == close && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

void Append(std::vector<TSegment>& segments, int part, std::string_view text) {
    if (segments.empty() || segments.back().Part != part) segments.push_back({{}, part});
    segments.back().Text += text;
}

// Splits `text` into segments, dropping "{…}" parts; "(…)" at the top
// becomes an optional part, inside one it is plain text. An opening brace
// or parenthesis that nothing closes is left out or kept as a character, so
// that no text is lost to it.
void Scan(std::string_view text, int part, int& parts, std::vector<TSegment>& segments) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            Append(segments, part, text.substr(++i, 1));
        } else if (c == '{') {
            const std::size_t close = FindClose(text, i, '{', '}', false);
            if (close != std::string_view::npos) i = close;
        } else if (c == '(' && part < 0) {
            const std::size_t close = FindClose(text, i, '(', ')', true);
            if (close == std::string_view::npos) {
                Append(segments, part, "(");
                continue;
            }
            const int optional = parts++;
            segments.push_back({{}, optional});
            Scan(text.substr(i + 1, close - i - 1), optional, parts, segments);
            i = close;
        } else if (c != '}') {
            Append(segments, part, text.substr(i, 1));
        }
    }
}

std::vector<TSegment> Segments(std::string_view line, int& parts) {
    std::vector<TSegment> segments;
    parts = 0;
    Scan(line, -1, parts, segments);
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
