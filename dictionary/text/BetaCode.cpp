#include "dictionary/text/BetaCode.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "dictionary/import/BetaCode.h"

namespace {

bool IsLetter(char c) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'z' && lower != 'j';
}

bool IsMark(char c) {
    return std::strchr(")(/\\=+|^_", c) != nullptr && c != '\0';
}

// Whether the '(' at `open` begins an optional part: a ')' closes it with
// letters alone between, and no capital sign stands before it.
bool OpensOptionalPart(std::string_view beta, std::size_t open) {
    if (open > 0 && beta[open - 1] == '*') return false;
    const std::size_t close = beta.find(')', open + 1);
    if (close == std::string_view::npos || close == open + 1) return false;
    for (std::size_t i = open + 1; i < close; ++i)
        if (!IsLetter(beta[i]) && beta[i] != 'j') return false;
    return true;
}

}  // namespace

TBetaCodeException::TBetaCodeException(const std::string& word, std::size_t offset, bool strayMark)
    : TTypedTextException(
          strayMark
              ? "В слове «" + word + "» знак «" + word.substr(offset, 1) + "» не стоит после буквы"
              : "В слове «" + word + "» знак вне Beta Code: «" + word.substr(offset, 1) + "»"),
      Offset(offset) {}

std::string ReadBetaCode(std::string_view beta, bool patternSigns) {
    const std::string word(beta);
    const auto refuse = [&word](std::size_t at, bool stray) {
        throw TBetaCodeException(word, at, stray);
    };
    std::string out;
    std::string run;  // checked Beta Code, converted at once before a pattern sign
    // A sigma that ends a run before a sign that leaves the word open stays
    // medial.
    const auto flush = [&](bool wordGoesOn) {
        if (wordGoesOn && !run.empty() && (run.back() == 's' || run.back() == 'S')) run += '1';
        out += BetaCodeToUnicode(run);
        run.clear();
    };
    bool afterLetter = false;  // a mark here belongs to a letter
    int optionalDepth = 0;
    for (std::size_t i = 0; i < beta.size(); ++i) {
        const char c = beta[i];
        if (patternSigns) {
            const bool sign = (c == '(' && OpensOptionalPart(beta, i)) ||
                              (c == ')' && optionalDepth > 0) ||
                              std::strchr("!?[]", c) != nullptr ||
                              // A search ignores case: '*' before a letter is the wildcard,
                              // before a mark the capital of a vowel ("*)aqh").
                              (c == '*' && (i + 1 >= beta.size() || !IsMark(beta[i + 1])));
            if (sign && c != '\0') {
                if (c == '(') ++optionalDepth;
                if (c == ')') --optionalDepth;
                flush(c != ']' && c != ')' && c != '!');
                out += c;
                afterLetter = false;
                continue;
            }
        }
        if (IsLetter(c)) {
            run += c;
            // "s1" "s2" "s3": the sigmas written out; the lunate is a sigma.
            if ((c == 's' || c == 'S') && i + 1 < beta.size() && beta[i + 1] >= '1' &&
                beta[i + 1] <= '3') {
                ++i;
                if (beta[i] != '3') run += beta[i];
            }
            afterLetter = true;
        } else if (c == 'j' || c == 'J') {
            run += "s2";  // the final sigma of some Beta Code
            afterLetter = true;
        } else if (IsMark(c)) {
            if (!afterLetter) refuse(i, true);
            run += c;
        } else if (c == '*') {
            // The capital sign, its marks, its letter.
            std::size_t at = i + 1;
            while (at < beta.size() && IsMark(beta[at])) ++at;
            if (at >= beta.size() || !IsLetter(beta[at])) refuse(at < beta.size() ? at : i, false);
            run.append(beta.substr(i, at - i));
            i = at - 1;  // the letter comes next
            afterLetter = false;
        } else if (std::strchr(" ,.:;'-", c) != nullptr) {
            run += c;
            afterLetter = false;
        } else {
            refuse(i, false);
        }
    }
    flush(false);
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
        if ((c == ')' || c == '(') && i > 0 && (IsLetter(word[i - 1]) || IsMark(word[i - 1])))
            return true;
        if (c == '*' && i + 1 < word.size() && (IsLetter(word[i + 1]) || IsMark(word[i + 1])))
            return true;
    }
    return false;
}

ArticleText TypedBetaGreek(const std::string& word) {
    return TypedGreek(ReadBetaCode(word));
}

ArticleText TypedBetaPattern(const std::string& word) {
    return TypedPattern(ReadBetaCode(word, true));
}
