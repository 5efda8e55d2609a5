#include "dictionary/text/BetaCode.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "dictionary/text/GreekUnicode.h"

namespace {

// The Greek small letter of a Beta Code letter (either case), or 0.
char32_t LetterOf(char c) {
    static constexpr struct {
        char Beta;
        char32_t Greek;
    } kLetters[] = {
        {'a', U'α'}, {'b', U'β'}, {'g', U'γ'}, {'d', U'δ'}, {'e', U'ε'}, {'z', U'ζ'}, {'h', U'η'},
        {'q', U'θ'}, {'i', U'ι'}, {'k', U'κ'}, {'l', U'λ'}, {'m', U'μ'}, {'n', U'ν'}, {'c', U'ξ'},
        {'o', U'ο'}, {'p', U'π'}, {'r', U'ρ'}, {'s', U'σ'}, {'t', U'τ'}, {'u', U'υ'}, {'f', U'φ'},
        {'x', U'χ'}, {'y', U'ψ'}, {'w', U'ω'}, {'j', U'ς'}, {'v', U'ϝ'},
    };
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& letter : kLetters)
        if (letter.Beta == lower) return letter.Greek;
    return 0;
}

// The combining mark of a Beta Code mark, or 0; `rank` orders the marks
// of one letter as Unicode's decomposition has them.
char32_t MarkOf(char c, int& rank) {
    switch (c) {
        case ')':
            rank = 0;
            return 0x313;
        case '(':
            rank = 0;
            return 0x314;
        case '+':
            rank = 1;
            return 0x308;
        case '/':
            rank = 2;
            return 0x301;
        case '\\':
            rank = 2;
            return 0x300;
        case '=':
            rank = 2;
            return 0x342;
        case '|':
            rank = 3;
            return 0x345;
        default:
            return 0;
    }
}

bool IsMark(char c) {
    int rank = 0;
    return MarkOf(c, rank) != 0;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The capital of a small Greek letter.
char32_t CapitalOf(char32_t small) {
    if (small == U'ς') return U'Σ';
    if (small == U'ϝ') return U'Ϝ';
    return small - 0x20;
}

// Whether the '(' at `open` begins an optional part: a ')' closes it with
// letters alone between, and no capital sign stands before it.
bool OpensOptionalPart(std::string_view beta, std::size_t open) {
    if (open > 0 && beta[open - 1] == '*') return false;
    const std::size_t close = beta.find(')', open + 1);
    if (close == std::string_view::npos || close == open + 1) return false;
    for (std::size_t i = open + 1; i < close; ++i)
        if (LetterOf(beta[i]) == 0 && !std::isdigit(static_cast<unsigned char>(beta[i])))
            return false;
    return true;
}

// One letter with its marks, composed as Unicode's NFC has it.
std::string Composed(char32_t letter, std::string marks) {
    std::stable_sort(marks.begin(), marks.end(), [](char a, char b) {
        int ra = 0, rb = 0;
        MarkOf(a, ra);
        MarkOf(b, rb);
        return ra < rb;
    });
    std::string nfd;
    AppendUtf8(nfd, letter);
    for (const char mark : marks) {
        int rank = 0;
        AppendUtf8(nfd, MarkOf(mark, rank));
    }
    // The tables know every letter with the marks Greek gives it; others
    // stay decomposed.
    const TGreekLetter read = ReadGreekLetter(nfd, 0);
    if (read.Status == TGreekRead::Letter && read.Length == nfd.size()) {
        const std::string nfc = GreekLetterToUnicode(
            read.Internal.size() == 2 ? static_cast<unsigned char>(read.Internal[0]) : 0,
            static_cast<unsigned char>(read.Internal.back()));
        if (!nfc.empty()) return nfc;
    }
    return nfd;
}

}  // namespace

TBetaCodeException::TBetaCodeException(const std::string& word, std::size_t offset, bool strayMark)
    : TTypedTextException(
          strayMark
              ? "В слове «" + word + "» знак «" + word.substr(offset, 1) + "» не стоит после буквы"
              : "В слове «" + word + "» знак вне Beta Code: «" + word.substr(offset, 1) + "»"),
      Offset(offset) {}

std::string BetaCodeToUnicode(std::string_view beta, bool patternSigns) {
    const std::string word(beta);
    std::string out;
    std::size_t i = 0;
    int optionalDepth = 0;
    while (i < beta.size()) {
        const char c = beta[i];
        const auto bad = [&](bool stray) { throw TBetaCodeException(word, i, stray); };
        if (patternSigns) {
            if (c == '(' && OpensOptionalPart(beta, i)) {
                ++optionalDepth;
                out.push_back(c);
                ++i;
                continue;
            }
            if (c == ')' && optionalDepth > 0) {
                --optionalDepth;
                out.push_back(c);
                ++i;
                continue;
            }
            // A search ignores case: '*' before a letter is the wildcard,
            // before a breathing the capital of a vowel ("*)aqh").
            const bool capitalSign = c == '*' && i + 1 < beta.size() && IsMark(beta[i + 1]);
            if (std::strchr("!?[]-", c) != nullptr || (c == '*' && !capitalSign)) {
                out.push_back(c);
                ++i;
                continue;
            }
        }
        if (c == ' ' || c == '-' || c == '.' || c == ',') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == ':') {
            AppendUtf8(out, 0xB7);  // the ano teleia, as NFC has it
            ++i;
            continue;
        }
        if (c == ';') {
            out.push_back(';');  // the question mark, as NFC has it
            ++i;
            continue;
        }
        if (c == '\'') {
            AppendUtf8(out, 0x2019);  // elision
            ++i;
            continue;
        }
        // A letter: '*' and marks before it for a capital, marks after it.
        const bool capital = c == '*';
        std::size_t at = capital ? i + 1 : i;
        std::string marks;
        if (capital)
            while (at < beta.size() && IsMark(beta[at])) marks.push_back(beta[at++]);
        if (at >= beta.size() || LetterOf(beta[at]) == 0) {
            if (IsMark(c)) bad(true);
            if (capital && at < beta.size()) i = at;  // what follows the capital sign
            bad(false);
        }
        char32_t letter = LetterOf(beta[at++]);
        // The sigmas: "s1" medial, "s2" final, "s3" lunate; 's' final at a
        // word's end.
        if (letter == U'σ' && at < beta.size() && beta[at] >= '1' && beta[at] <= '3') {
            if (beta[at] == '2') letter = U'ς';
            ++at;
        } else if (letter == U'σ' && !capital) {
            std::size_t next = at;
            while (next < beta.size() && IsMark(beta[next])) ++next;
            const bool wordGoesOn =
                next < beta.size() && (LetterOf(beta[next]) != 0 || beta[next] == '*' ||
                                       (patternSigns && std::strchr("?([", beta[next])));
            if (!wordGoesOn) letter = U'ς';
        }
        while (at < beta.size() && IsMark(beta[at])) {
            // Brackets of an optional part are no breathings.
            if (patternSigns && beta[at] == ')' && optionalDepth > 0) break;
            if (patternSigns && beta[at] == '(' && OpensOptionalPart(beta, at)) break;
            marks.push_back(beta[at++]);
        }
        out += Composed(capital ? CapitalOf(letter) : letter, marks);
        i = at;
    }
    return out;
}

bool IsSurelyBetaCode(std::string_view word) {
    if (word.empty()) return false;
    if (!std::all_of(word.begin(), word.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    // A breathing after a letter, or '*' before a letter or its marks.
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c == '(' && OpensOptionalPart(word, i)) {
            i = word.find(')', i);  // an optional part, as a search writes it
            continue;
        }
        if ((c == ')' || c == '(') && i > 0 && (LetterOf(word[i - 1]) != 0 || IsMark(word[i - 1])))
            return true;
        if (c == '*' && i + 1 < word.size() && (LetterOf(word[i + 1]) != 0 || IsMark(word[i + 1])))
            return true;
    }
    return false;
}

ArticleText TypedBetaGreek(const std::string& word) {
    return TypedGreek(BetaCodeToUnicode(word));
}

ArticleText TypedBetaPattern(const std::string& word) {
    return TypedPattern(BetaCodeToUnicode(word, true));
}
