/*
 * Finds the word around a caret and translates keys for the bookmark search. WordAtCaret() scans
 * both ways for the raw extent, trims brackets by their count, then reads the word again from the
 * trimmed extent.
 */
#include "dictionary/ui/rules/ArticleWord.h"

#include <algorithm>
#include <cstring>

#include "richtext/RichTextView.h"

namespace {

bool StopsBackward(unsigned char c) {
    return c <= 32 || c == '*' || c == '[' || c == 0xAB;
}

bool StopsForward(unsigned char c) {
    // strchr would also match the terminating zero, but a zero code has already stopped at the
    // first test.
    return c <= 32 || std::strchr("!*,:;]", c) != nullptr || c == 0xBB;
}

}  // namespace

TCaretWord WordAtCaret(const IRichTextView& view, int caret) {
    TCaretWord result;
    TRichChar c;
    int p = caret;
    if (view.CharAt(p, c) && c.Code == ' ') ++p;
    // When p is itself a stop character, the word after it is taken: in "*ab" with the caret at 0,
    // q stays 0 and the word runs from 1 to 3.
    int q = p;
    while (q >= 0 && view.CharAt(q, c) && !StopsBackward(c.Code)) --q;
    int s = std::max(0, q + 1);
    int r = p + 1;
    while (view.CharAt(r, c) && !StopsForward(c.Code)) ++r;
    int e = std::max(s, r);
    // The word is read back from the view: the backward scan may have
    // stopped at p itself.
    std::string word;
    for (int i = s; i < e && view.CharAt(i, c); ++i) word.push_back(static_cast<char>(c.Code));
    // Opening brackets less closing ones: "Hom.)" gives -1 and loses its last character, "Plat.)."
    // gives -1 and loses two.
    const int d = static_cast<int>(std::count(word.begin(), word.end(), '(')) -
                  static_cast<int>(std::count(word.begin(), word.end(), ')'));
    const int n = static_cast<int>(word.size());
    // A balanced word under three characters stays whole, so "()" is not trimmed to nothing.
    if (d != 0 || n < 3) {
        if (d == 1 && !word.empty() && word.front() == '(') {
            ++s;
        } else if (d == -1 && !word.empty() && word.back() == ')') {
            --e;
        } else if (d == -1 && n > 2 && word.compare(word.size() - 2, 2, ").") == 0) {
            e -= 2;
        }
    } else if (word.front() == '(' && word.back() == ')') {
        ++s;
        --e;
    }
    result.Start = s;
    result.End = std::max(s, e);
    for (int i = result.Start; i < result.End && view.CharAt(i, c); ++i)
        result.Word.push_back(c.Code == 0xA0 ? ' ' : static_cast<char>(c.Code));
    // The first character left after trimming decides the kind; an empty word keeps the default,
    // Latin.
    if (!result.Word.empty() && view.CharAt(result.Start, c)) {
        const unsigned char first = static_cast<unsigned char>(result.Word.front());
        const bool ascii = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
        result.Kind = c.Format.Face == "Vorda000" ? TWordKind::Greek
                      : ascii                     ? TWordKind::Latin
                                                  : TWordKind::Russian;
    }
    return result;
}

char BookmarkSearchKey(char typed) {
    // The strings are paired by position and must stay equally long: 'm', at index 6, gives 'l'.
    // Keys not listed, capitals among them, come back unchanged.
    static const char kFrom[] = "cfghklmnqrwxz";
    static const char kTo[] = "wvcgjklmhqynf";
    if (const char* at = std::strchr(kFrom, typed); at && typed != '\0') return kTo[at - kFrom];
    return typed;
}
