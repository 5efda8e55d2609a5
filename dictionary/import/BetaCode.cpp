#include "dictionary/import/BetaCode.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/Utf8.h"

namespace {

#include "dictionary/import/GreekComposition.inc"

constexpr char32_t kSmooth = 0x0313, kRough = 0x0314, kAcute = 0x0301, kGrave = 0x0300,
                   kCircumflex = 0x0342, kDiaeresis = 0x0308, kIotaSubscript = 0x0345,
                   kBreve = 0x0306, kMacron = 0x0304;

// The small Greek letter of a Beta Code letter, 0 for none ('j' has none).
char32_t SmallLetter(char c) {
    static constexpr char32_t kByLatin[] =
        U"\u03B1\u03B2\u03BE\u03B4\u03B5\u03C6\u03B3\u03B7\u03B9\0\u03BA\u03BB\u03BC"
        U"\u03BD\u03BF\u03C0\u03B8\u03C1\u03C3\u03C4\u03C5\u03DD\u03C9\u03C7\u03C8\u03B6";
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return 0;
    return kByLatin[c - 'a'];
}

char32_t Capital(char32_t small) {
    if (small == 0x03DD) return 0x03DC;  // digamma
    if (small == 0x03F2) return 0x03F9;  // lunate sigma
    if (small == 0x03C2) return 0x03A3;  // no capital final sigma
    return small - 0x20;
}

// The combining mark a Beta Code sign stands for, 0 for none.
char32_t MarkOf(char c) {
    switch (c) {
        case ')':
            return kSmooth;
        case '(':
            return kRough;
        case '/':
            return kAcute;
        case '\\':
            return kGrave;
        case '=':
            return kCircumflex;
        case '+':
            return kDiaeresis;
        case '|':
            return kIotaSubscript;
        case '^':
            return kBreve;
        case '_':
            return kMacron;
        default:
            return 0;
    }
}

bool IsLetter(char c) {
    return SmallLetter(c) != 0;
}

// Where a mark goes among the marks of one letter. Beta Code lets them come
// in any order, Unicode keeps marks of one combining class in the order
// written: this is the order its precomposed letters use (ᾱ́ = ᾱ + acute,
// ἄ = α + smooth + acute, ΐ = ι + diaeresis + acute), the iota subscript
// last as its higher class demands.
int Rank(char32_t mark) {
    switch (mark) {
        case kMacron:
        case kBreve:
            return 0;
        case kSmooth:
        case kRough:
            return 1;
        case kDiaeresis:
            return 2;
        case kIotaSubscript:
            return 4;
        default:
            return 3;
    }
}

char32_t Composed(char32_t first, char32_t mark) {
    const auto* end = std::end(kGreekCompositions);
    const auto* found =
        std::lower_bound(std::begin(kGreekCompositions), end, first,
                         [mark](const TGreekComposition& c, char32_t value) {
                             return c.First < value || (c.First == value && c.Mark < mark);
                         });
    return found != end && found->First == first && found->Mark == mark ? found->Composed : 0;
}

// Appends `letter` with `marks` as NFC: each mark joins the letter when
// Unicode has the character and no mark of its class or a higher one stayed
// apart before it.
void AppendLetter(std::string& out, char32_t letter, std::vector<char32_t>& marks) {
    std::stable_sort(marks.begin(), marks.end(),
                     [](char32_t a, char32_t b) { return Rank(a) < Rank(b); });
    std::vector<char32_t> apart;
    for (const char32_t mark : marks) {
        const bool blocked =
            !apart.empty() && (apart.back() == kIotaSubscript || mark != kIotaSubscript);
        const char32_t joined = blocked ? 0 : Composed(letter, mark);
        if (joined)
            letter = joined;
        else
            apart.push_back(mark);
    }
    AppendUtf8(out, letter);
    for (const char32_t mark : apart) AppendUtf8(out, mark);
}

}  // namespace

std::string BetaCodeToUnicode(std::string_view beta) {
    std::string out;
    out.reserve(beta.size() * 2);
    std::vector<char32_t> marks;
    std::size_t i = 0;
    while (i < beta.size()) {
        const char c = beta[i];
        // A capital: '*', its marks, the letter.
        std::size_t letterAt = i;
        bool capital = false;
        marks.clear();
        if (c == '*') {
            std::size_t j = i + 1;
            while (j < beta.size() && MarkOf(beta[j])) marks.push_back(MarkOf(beta[j++]));
            if (j < beta.size() && IsLetter(beta[j])) {
                capital = true;
                letterAt = j;
            } else {
                marks.clear();
            }
        }
        if (!IsLetter(beta[letterAt])) {
            switch (c) {
                case ':':
                    out += "\u00B7";
                    break;  // U+0387 is U+00B7 in NFC
                case '\'':
                    out += "\u2019";
                    break;
                case '#':
                    out += "\u02B9";
                    break;  // U+0374 is U+02B9 in NFC
                default:
                    out += c;
            }
            ++i;
            continue;
        }
        char32_t letter = SmallLetter(beta[letterAt]);
        i = letterAt + 1;
        if (letter == 0x03C3) {
            if (i < beta.size() && beta[i] >= '1' && beta[i] <= '3') {
                letter = beta[i] == '1' ? 0x03C3 : beta[i] == '2' ? 0x03C2 : 0x03F2;
                ++i;
            } else {
                std::size_t next = i;
                while (next < beta.size() && MarkOf(beta[next])) ++next;
                if (!capital &&
                    (next == beta.size() || (!IsLetter(beta[next]) && beta[next] != '*')))
                    letter = 0x03C2;
            }
        }
        while (i < beta.size() && MarkOf(beta[i])) marks.push_back(MarkOf(beta[i++]));
        AppendLetter(out, capital ? Capital(letter) : letter, marks);
    }
    return out;
}
