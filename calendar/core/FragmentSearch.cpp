/*
 * Finds and colours search terms in the visible text of rich-text fragments. A fragment is first
 * reduced to its visible bytes, each paired with the range of source bytes that produced it. The
 * search runs on a lower-cased copy of those bytes, and the ranges carry the hits back to the
 * fragment. The term must arrive in lower case, since only the text is lowered here. The test for
 * a hit and the colouring use the same hit list, so they agree on what matches.
 */
#include "calendar/core/FragmentSearch.h"

#include <cctype>

#include "platform/CodePage.h"

namespace {

// Ё (A8) and ё (B8) lie outside the run from C0 up that holds the other Russian letters.
bool IsCyrillic1251(unsigned char b) {
    return b >= 0xC0 || b == 0xA8 || b == 0xB8;
}

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The 0-based visible positions of the hits.
std::vector<std::size_t> Hits(const TVisibleText& visible, const std::string& term,
                              bool wholeWord) {
    std::vector<std::size_t> hits;
    const std::string lower = LowerCase1251(visible.Text);
    // Each search resumes behind the last hit, so hits do not overlap and colour codes do not
    // nest: "aa" in "aaaa" hits at 0 and 2. The positions later index Begin and End, so lowering
    // must keep one byte per byte.
    for (int at = FindText(1, lower, term, wholeWord); at > 0;
         at = FindText(at + static_cast<int>(term.size()), lower, term, wholeWord)) {
        hits.push_back(static_cast<std::size_t>(at - 1));
    }
    return hits;
}

}  // namespace

int FindText(int start, const std::string& text, const std::string& term, bool wholeWord) {
    if (term.empty() || start < 1) return 0;
    for (std::size_t pos = text.find(term, static_cast<std::size_t>(start - 1));
         pos != std::string::npos; pos = text.find(term, pos + 1)) {
        if (!wholeWord) return static_cast<int>(pos) + 1;
        const bool before = pos > 0 && IsCyrillic1251(static_cast<unsigned char>(text[pos - 1]));
        const std::size_t end = pos + term.size();
        const bool after =
            end < text.size() && IsCyrillic1251(static_cast<unsigned char>(text[end]));
        if (!before && !after) return static_cast<int>(pos) + 1;
    }
    return 0;
}

TVisibleText VisibleTextOf(std::string_view fragment) {
    TVisibleText visible;
    int font = 0;
    const auto add = [&](char c, std::size_t begin, std::size_t end) {
        if (font == 1) return;  // the rank signs' font
        visible.Text.push_back(c);
        visible.Begin.push_back(begin);
        visible.End.push_back(end);
    };
    std::size_t i = 0;
    while (i < fragment.size()) {
        const char c = fragment[i];
        if (c == '{' || c == '}' || c == '\r' || c == '\n') {
            ++i;
        } else if (c != '\\') {
            add(c, i, i + 1);
            ++i;
        } else if (i + 1 >= fragment.size()) {
            ++i;
        } else if (const char next = fragment[i + 1]; next == '\\' || next == '{' || next == '}') {
            add(next, i, i + 2);
            i += 2;
        } else if (next == '\'' && i + 3 < fragment.size() && IsHexDigit(fragment[i + 2]) &&
                   IsHexDigit(fragment[i + 3])) {
            // An escape such as \'e0 is one visible byte, E0, but spans four source bytes; colour
            // codes go around the whole span.
            add(static_cast<char>(std::stoi(std::string(fragment.substr(i + 2, 2)), nullptr, 16)),
                i, i + 4);
            i += 4;
        } else if (std::isalpha(static_cast<unsigned char>(next))) {
            std::size_t end = i + 1;
            while (end < fragment.size() && std::isalpha(static_cast<unsigned char>(fragment[end])))
                ++end;
            const std::string_view word = fragment.substr(i + 1, end - i - 1);
            const std::size_t digits = end;
            if (end < fragment.size() && fragment[end] == '-') ++end;
            while (end < fragment.size() && std::isdigit(static_cast<unsigned char>(fragment[end])))
                ++end;
            const std::string_view number = fragment.substr(digits, end - digits);
            // One blank belongs to the control word and further ones are text: "\f0  t" shows "
            // t".
            if (end < fragment.size() && fragment[end] == ' ') ++end;  // the delimiter
            if (word == "f") font = number.empty() ? 0 : std::stoi(std::string(number));
            // The whole word is compared, so \pard adds no line break.
            if (word == "par") add('\n', i, end);
            i = end;
        } else {
            i += 2;  // a control symbol
        }
    }
    return visible;
}

bool FragmentHasHit(std::string_view fragment, const std::string& term, bool wholeWord) {
    return !Hits(VisibleTextOf(fragment), term, wholeWord).empty();
}

std::string HighlightFragmentHits(std::string_view fragment, const std::string& term,
                                  bool wholeWord) {
    const TVisibleText visible = VisibleTextOf(fragment);
    std::string result(fragment);
    const std::vector<std::size_t> hits = Hits(visible, term, wholeWord);
    // From the last hit back, so that earlier places stay where they were.
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        // The end goes in first: with Begin 5 and End 7, inserting the five bytes at 5 first would
        // move the end to 12.
        result.insert(visible.End[*hit + term.size() - 1], "\\cf1 ");
        result.insert(visible.Begin[*hit], "\\cf2 ");
    }
    return result;
}
