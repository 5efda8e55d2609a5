#include "dictionary/ui/rules/ArticleWord.h"

#include <gtest/gtest.h>

#include "richtext/RichTextView.h"
#include "testsupport/TestSupport.h"

namespace {

// A view of one paragraph of runs: (face, text); Russian text is UTF-8 and
// stored in Windows-1251 as the view holds it.
TRichDocument Runs(std::initializer_list<std::pair<const char*, std::string>> runs) {
    TRichDocument doc;
    doc.NewParagraph();
    for (const auto& [face, text] : runs) {
        TRichFormat format;
        format.Face = face;
        format.Charset = std::string(face) == "Vorda000" ? 0 : 204;
        for (const char c : Cp(text)) doc.Append(format, c);
    }
    return doc;
}

TEST(ArticleWord, TheWordAtTheCaretByStopsBracketsAndFont) {
    struct Case {
        TRichDocument Doc;
        int Caret;
        std::string Word;  // UTF-8
        TWordKind Kind;
    };
    const Case cases[] = {
        // (Hom.) followed by a blank: the brackets go.
        {Runs({{"Arial", "см. (Hom.) и"}}), 6, "Hom.", TWordKind::Latin},
        // Hom.), after a blank: the scan stops at the comma, one ")" too many.
        {Runs({{"Arial", "x Hom.), y"}}), 3, "Hom.", TWordKind::Latin},
        // ")." after a word with one bracket too many.
        {Runs({{"Arial", "x Plat.). y"}}), 3, "Plat.", TWordKind::Latin},
        // A Russian designation with its full stop, stopped by ':'.
        {Runs({{"Arial", "1) анат.: кость"}}), 5, "анат.", TWordKind::Russian},
        // A caret on a blank takes the next word.
        {Runs({{"Arial", "а лат. б"}}), 1, "лат.", TWordKind::Russian},
        // Greek in Vorda000, stopped by '«' and '»'.
        {Runs({{"Arial", "«"}, {"Vorda000", "logo~"}, {"Arial", "»"}}), 2, "logo~",
         TWordKind::Greek},
        // A word wrapped in brackets loses both, an unmatched one loses its own.
        {Runs({{"Arial", "(a)"}}), 1, "a", TWordKind::Latin},
        {Runs({{"Arial", "(ab"}}), 1, "ab", TWordKind::Latin},
        {Runs({{"Arial", ""}}), 0, "", TWordKind::Latin},
    };
    for (const Case& c : cases) {
        const TRichDocumentView view(c.Doc);
        const TCaretWord word = WordAtCaret(view, c.Caret);
        EXPECT_EQ(word.Word, Cp(c.Word)) << c.Word;
        EXPECT_EQ(word.Kind, c.Kind) << c.Word;
        EXPECT_EQ(word.End - word.Start, static_cast<int>(Cp(c.Word).size())) << c.Word;
    }
}

TEST(ArticleWord, NoBreakSpacesBecomeBlanks) {
    TRichDocument doc;
    doc.NewParagraph();
    TRichFormat arial;
    arial.Face = "Arial";
    for (const char c : std::string("Diog.\xA0L. x")) doc.Append(arial, c);
    const TRichDocumentView view(doc);
    EXPECT_EQ(WordAtCaret(view, 2).Word, "Diog. L.");
}

TEST(ArticleWord, BookmarkKeysFollowTheInternalLetterOrder) {
    const std::pair<char, char> cases[] = {{'g', 'c'}, {'h', 'g'}, {'c', 'w'}, {'z', 'f'},
                                           {'w', 'y'}, {'a', 'a'}, {'1', '1'}, {'\0', '\0'}};
    for (const auto& [typed, key] : cases) EXPECT_EQ(BookmarkSearchKey(typed), key) << typed;
}

}  // namespace
