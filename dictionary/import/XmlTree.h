#pragma once
// A small piece of XML (one dictionary entry, a header, a title, a list of
// abbreviations) read into a tree, for readers that need to look around an
// element before writing it out. Its depth is bounded, so that walking it
// never runs out of stack.

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/import/XmlReader.h"

// An element with what it holds, or a piece of text (Name empty).
struct TXmlNode {
    std::string Name;  // local name, without a namespace prefix
    std::vector<TXmlAttribute> Attributes;
    std::string Text;  // of text, references decoded
    std::vector<TXmlNode> Children;
    int Line = 1;

    bool IsText() const { return Name.empty(); }
    // The value of the attribute whose local name is `name` ("" when there
    // is none).
    std::string Attribute(std::string_view name) const;
};

// How deep elements may nest in a tree.
constexpr int kMaxXmlDepth = TXmlReader::kMaxDepth;

// Reads the element whose start tag `start` a strict reader has just
// answered, through its end tag (the reader refuses what does not match,
// and nesting deeper than kMaxXmlDepth). `start` is spent: the reader reuses
// it.
TXmlNode ReadXmlElement(TXmlReader& xml, TXmlToken& start);

// Reads `text` as the content of one nameless element, forgiving what is
// broken: an end tag without a start is passed over, one that skips open
// tags closes them, tags left open close at the end, and those deeper than
// kMaxXmlDepth count as absent (their text stays).
TXmlNode ReadXmlFragment(std::string_view text);

// The text of `node` and everything in it, white space as written.
std::string XmlInnerText(const TXmlNode& node);
