#include "dictionary/import/XmlReader.h"

#include <gtest/gtest.h>

#include "dictionary/import/ForeignDictionary.h"

namespace {

// The tokens as lines "<line> kind name attributes text".
std::string Tokens(std::string_view xml) {
    TXmlReader reader(xml, "t.xml");
    TXmlToken token;
    std::string out;
    while (reader.Next(token)) {
        out += std::to_string(token.Line) + " ";
        switch (token.Kind) {
            case TXmlToken::TKind::Start:
                out += "<" + token.Name;
                for (const TXmlAttribute& a : token.Attributes)
                    out += " " + a.Name + "=[" + a.Value + "]";
                out += ">";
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

TEST(XmlReader, DeclarationsCommentsAndTheDoctypeAreSkipped) {
    EXPECT_EQ(Tokens("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!DOCTYPE TEI.2 SYSTEM \"tei2.dtd\" [\n"
                     "  <!ENTITY gt2 \"&#62;>\"> <!-- a ']>' in a comment -->\n"
                     "]>\n"
                     "<?pi x?><a><!-- c --><b/></a>\n"),
              "5 <a>\n5 <b>\n5 </b>\n5 </a>\n");
}

TEST(XmlReader, TextAndAttributesHaveTheirReferencesDecoded) {
    EXPECT_EQ(Tokens("<r a='x &amp; \"y\"' b=\"&lt;&#955;&#x3BB;&gt;\">"
                     "&quot;&apos;&amp;&mdash;&#0;&#xD800;& &;AT&amp;T\n"
                     "<![CDATA[<b>&amp;</b>]]></r>"),
              "1 <r a=[x & \"y\"] b=[<λλ>]>\n"
              "1 [\"'&&mdash;&#0;&#xD800;& &;AT&T\n]\n"
              "2 [<b>&amp;</b>]\n"
              "2 </r>\n");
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

}  // namespace
