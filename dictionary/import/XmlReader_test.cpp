/*
 * Checks the pull reader from outside: an input goes in as a string, and its tokens come out as
 * one string compared whole, so a wrong kind, name, attribute, text, line or order shows at once.
 * Refusals take the same path, with the exception's message as the result. The tests of depth and
 * of raw text step through the reader by hand, because they ask or tell it something between two
 * tokens.
 */
#include "dictionary/import/XmlReader.h"

#include <gtest/gtest.h>

#include "dictionary/import/ForeignDictionary.h"

namespace {

// The tokens as lines "<line> kind name attributes text".
std::string Tokens(std::string_view xml, TXmlMode mode = TXmlMode::Strict) {
    TXmlReader reader(xml, "t.xml", mode);
    // One token serves the whole loop, so attributes that Next failed to clear would be printed
    // again with a later start tag.
    TXmlToken token;
    std::string out;
    while (reader.Next(token)) {
        out += std::to_string(token.Line) + " ";
        switch (token.Kind) {
            case TXmlToken::TKind::Start:
                out += "<" + token.Name;
                for (const TXmlAttribute& a : token.Attributes)
                    out += " " + a.Name + "=[" + a.Value + "]";
                out += token.SelfClosing ? "/>" : ">";
                break;
            case TXmlToken::TKind::End:
                out += "</" + token.Name + ">";
                break;
            case TXmlToken::TKind::Text:
                out += "[" + token.Text + "]";
                break;
        }
        out += "\n";
    }
    return out;
}

// The message of the TImportError reading `xml` throws, or a failure.
std::string Refusal(std::string_view xml) {
    try {
        Tokens(xml);
    } catch (const TImportError& e) {
        return e.what();
    }
    // Not fatal: a loop over cases goes on to the next one, and the empty result fails the
    // caller's comparison too.
    ADD_FAILURE() << "read without complaint: " << xml;
    return "";
}

TEST(XmlReader, DeclarationsCommentsAndTheDoctypeAreSkipped) {
    EXPECT_EQ(Tokens("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!DOCTYPE TEI.2 SYSTEM \"tei2.dtd\" [\n"
                     "  <!ENTITY gt2 \"&#62;>\"> <!-- a ']>' in a comment -->\n"
                     "]>\n"
                     "<?pi x?><a><!-- c --><b/></a>\n"),
              "5 <a>\n5 <b/>\n5 </b>\n5 </a>\n");
}

TEST(XmlReader, TextAndAttributesHaveTheirReferencesDecoded) {
    // 955 and 0x3BB are the same letter in decimal and hexadecimal. The text and the CDATA section
    // beside it stay two tokens; the newline between them belongs to the first.
    EXPECT_EQ(Tokens("<r a='x &amp; \"y\"' b=\"&lt;&#955;&#x3BB;&gt;\">"
                     "&quot;&apos;&amp;&mdash;&#0;&#xD800;& &;AT&amp;T\n"
                     "<![CDATA[<b>&amp;</b>]]></r>"),
              "1 <r a=[x & \"y\"] b=[<λλ>]>\n"
              "1 [\"'&&mdash;&#0;&#xD800;& &;AT&T\n]\n"
              "2 [<b>&amp;</b>]\n"
              "2 </r>\n");
}

TEST(XmlReader, EntitiesAreDecodedAndUnknownOnesKeptInBothModes) {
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
        {"&averyveryveryveryveryverylongname;", "&averyveryveryveryveryverylongname;"},
        {"end&", "end&"},
    };
    for (const auto& c : cases) {
        // Strict mode refuses text outside a root element, so the case gets one; lenient mode
        // takes it bare, which also puts "end&" at the very end of the input.
        EXPECT_EQ(Tokens("<r>" + c.text + "</r>"), "1 <r>\n1 [" + c.decoded + "]\n1 </r>\n")
            << c.text;
        EXPECT_EQ(Tokens(c.text, TXmlMode::Lenient), "1 [" + c.decoded + "]\n") << c.text;
    }
}

TEST(XmlReader, ElementsGiveTheirLinesAndDepth) {
    TXmlReader reader("<a>\n<b\n c='1'>\n</b></a>", "t.xml");
    TXmlToken token;
    std::vector<std::pair<int, int>> linesAndDepths;
    while (reader.Next(token))
        if (token.Kind != TXmlToken::TKind::Text)
            linesAndDepths.emplace_back(token.Line, reader.Depth());
    EXPECT_EQ(linesAndDepths, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {4, 1}, {4, 0}}));
}

TEST(XmlReader, LocalNamesAndAttributesIgnoreThePrefix) {
    EXPECT_EQ(LocalName("tei:entry"), "entry");
    EXPECT_EQ(LocalName("entry"), "entry");
    TXmlToken token;
    token.Attributes = {{"xml:id", "a"}, {"xml:lang", "grc"}};
    ASSERT_NE(FindAttribute(token, "lang"), nullptr);
    EXPECT_EQ(*FindAttribute(token, "lang"), "grc");
    EXPECT_EQ(FindAttribute(token, "key"), nullptr);
}

// What dictionaries keep in their entries: loose attributes, a '<' that is
// text, tags that do not match, and no End after a self-closing tag.
TEST(XmlReader, TheLenientModeTakesMarkupAsItComes) {
    // The stray '=' and '/' in the b tag are dropped and q is still read; the attribute of the
    // closing B is passed over. The byte 0xFF is no UTF-8 and comes through unchanged, as does the
    // last '<' with nothing after it.
    EXPECT_EQ(Tokens("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"b>\">]>\n"
                     "<a x='1 &amp; 2' y=bare z><!-- <b> -->t &lt; u<br/>a < b</a>"
                     "<![CDATA[<i>]]><b = / q=\"1\"></i></B x='y'><!doctype html>\xFF<",
                     TXmlMode::Lenient),
              "1 [\n]\n"
              "2 <a x=[1 & 2] y=[bare] z=[]>\n"
              "2 [t < u]\n"
              "2 <br/>\n"
              "2 [a < b]\n"
              "2 </a>\n"
              "2 [<i>]\n"
              "2 <b q=[1]>\n"
              "2 </i>\n"
              "2 </B>\n"
              "2 [\xFF<]\n");
}

TEST(XmlReader, TheLenientModeSkipsTheRawTextOfAScript) {
    // Read as markup, "a<b" would open a tag and the quoted "</p>" would close one. The end tag
    // that counts differs in case and has a space before its '>'.
    TXmlReader reader("<script>if (a<b) x='</p>';</SCRIPT >after<style>", "", TXmlMode::Lenient);
    TXmlToken token;
    ASSERT_TRUE(reader.Next(token));
    EXPECT_EQ(token.Name, "script");
    reader.SkipRawUntilClose("script");
    ASSERT_TRUE(reader.Next(token));
    EXPECT_EQ(token.Text, "after");
    ASSERT_TRUE(reader.Next(token));
    reader.SkipRawUntilClose("style");  // no end tag: the rest is passed over
    EXPECT_FALSE(reader.Next(token));
}

// Cut inside markup, the lenient mode gives the text before and ends; the
// strict mode refuses the file at the line where the markup starts.
TEST(XmlReader, AnInputCutInsideMarkupEndsOrIsRefused) {
    const struct {
        std::string cut;
        std::string refusal;
    } cases[] = {
        {"<a", "тег <a> не закрыт"},
        {"<a x=\"1>", "тег <a> не закрыт"},
        {"<a x=", "тег <a> не закрыт"},
        {"</a", "тег </a> не закрыт"},
        {"<!-- x -", "комментарий не закрыт до конца файла"},
        {"<![CDATA[ x ]]", "раздел CDATA не закрыт до конца файла"},
        {"<?xml ", "инструкция обработки <?…?> не закрыта до конца файла"},
        {"<!DOCTYPE x [ <!ENTITY a \"b\"> ", "объявление DOCTYPE внутри документа"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tokens("ok\n" + c.cut, TXmlMode::Lenient), "1 [ok\n]\n") << c.cut;
        // The root is opened first, so that the refusal is about the cut and not about text
        // outside the root. A DOCTYPE is refused here for its place alone, so its cut-off message
        // is tried separately below.
        EXPECT_EQ(Refusal("<r>ok\n" + c.cut), "t.xml:2: " + c.refusal) << c.cut;
    }
    EXPECT_EQ(Refusal("<!DOCTYPE x [ <!ENTITY a \"b\"> "),
              "t.xml:1: объявление DOCTYPE не закрыто до конца файла");
}

}  // namespace
