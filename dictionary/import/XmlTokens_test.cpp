/*
 * Checks DecodeEntities, TXmlTokenizer::Next and IsUtf8 against fixed inputs. Three of the tests
 * run over a table of cases and print the failing input; the fourth writes each token of one mixed
 * document as a line of text and compares the whole list, so that order, line numbers and
 * passed-over markup are checked together. The messages of Broken tokens are compared word for
 * word, so rewording them in the tokenizer fails a test here.
 */
#include "dictionary/import/XmlTokens.h"

#include <gtest/gtest.h>

namespace {

// Decoding is a single pass: "&amp;amp;" gives "&amp;", and the '&' just made is not read again as
// the start of an entity.
TEST(XmlTokens, EntitiesAreDecodedAndUnknownOnesKept) {
    const struct {
        std::string text;
        std::string decoded;
    } cases[] = {
        {"&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
        {"a&nbsp;b", "a\u00A0b"},
        {"&#233;&#xE9;&#XE9;&#x1F600;", "ééé\U0001F600"},
        {"&amp;amp;", "&amp;"},
        // No character, or none a text may hold: kept as written.
        {"&#0;&#xD800;&#x110000;&#99999999999;&#;&#x;&#12a;",
         "&#0;&#xD800;&#x110000;&#99999999999;&#;&#x;&#12a;"},
        {"&unknown; &copy; & alone &amp", "&unknown; &copy; & alone &amp"},
        {"&averyveryverylongname;", "&averyveryverylongname;"},
        {"end&", "end&"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeEntities(c.text), c.decoded) << c.text;
}

// The '>' inside the quoted ENTITY value must not end the DOCTYPE, and neither the <b> in the
// comment nor the <i> in CDATA may become a tag.
TEST(XmlTokens, TagsTextAndWhatIsPassedOver) {
    TXmlTokenizer tokens(
        "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"b>\">]>\n"
        "<a x='1 &amp; 2' y=bare z><!-- <b> -->t &lt; u<br/>a < b</a><![CDATA[<i>]]>");
    std::vector<std::string> seen;
    // A Broken token does not stop the loop: the default branch writes it down, so it would show
    // in the compared list.
    for (TMarkupToken token = tokens.Next(); token.Kind != TMarkupToken::TKind::End;
         token = tokens.Next()) {
        std::string line = std::to_string(token.Line) + ":";
        switch (token.Kind) {
            case TMarkupToken::TKind::Open:
                line += "<" + token.Name;
                for (const auto& [key, value] : token.Attributes) line += " " + key + "=" + value;
                line += token.SelfClosing ? "/>" : ">";
                break;
            case TMarkupToken::TKind::Close:
                line += "</" + token.Name + ">";
                break;
            case TMarkupToken::TKind::Text:
                line += "text " + token.Text;
                break;
            default:
                line += "broken " + token.Text;
        }
        seen.push_back(line);
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"1:text \n", "2:<a x=1 & 2 y=bare z=>", "2:text t < u",
                                        "2:<br/>", "2:text a < b", "2:</a>", "2:text <i>"}));
}

TEST(XmlTokens, AnInputCutInsideATagEndsBroken) {
    const struct {
        std::string text;
        std::string broken;
    } cases[] = {
        {"<a", "тег не закрыт"},
        {"<a x=\"1>", "тег не закрыт"},
        {"<a x=", "тег не закрыт"},
        {"</a", "тег не закрыт"},
        {"<!-- x -", "комментарий <!-- не закрыт"},
        {"<![CDATA[ x ]]", "раздел <![CDATA[ не закрыт"},
        {"<?xml ", "инструкция <? не закрыта"},
        {"<!DOCTYPE x [ <!ENTITY a \"b\"> ", "объявление <! не закрыто"},
    };
    for (const auto& c : cases) {
        const std::string text = "ok\n" + c.text;
        TXmlTokenizer tokens(text);
        EXPECT_EQ(tokens.Next().Kind, TMarkupToken::TKind::Text);
        const TMarkupToken broken = tokens.Next();
        EXPECT_EQ(broken.Kind, TMarkupToken::TKind::Broken) << c.text;
        EXPECT_EQ(broken.Text, c.broken) << c.text;
        EXPECT_EQ(broken.Line, 2) << c.text;
        EXPECT_EQ(tokens.Next().Kind, TMarkupToken::TKind::End) << c.text;
    }
}

TEST(XmlTokens, Utf8IsCheckedToTheByte) {
    const struct {
        std::string text;
        bool utf8;
        std::size_t badAt;
    } cases[] = {
        {"plain", true, 0},
        {"ελληνικά \xEF\xBF\xBD", true, 0},  // U+FFFD itself is a character
        {"ab\xFF", false, 2},
        {"a\xC3", false, 1},         // cut in a character
        {"a\xC0\xAF", false, 1},     // an overlong form
        {"\xED\xA0\x80", false, 0},  // a surrogate
    };
    for (const auto& c : cases) {
        // The well-formed cases expect this 0 as well. For "a\xC3" the answer is 1, where the cut
        // character begins, not 2, where its next byte is missing.
        std::size_t badAt = 0;
        EXPECT_EQ(IsUtf8(c.text, &badAt), c.utf8) << c.text;
        EXPECT_EQ(badAt, c.badAt) << c.text;
    }
}

}  // namespace
