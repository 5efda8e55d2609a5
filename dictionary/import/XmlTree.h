#pragma once
// A small piece of XML (one dictionary article, a title, a list of
// abbreviations) read into a tree, for readers that need to look around an
// element before writing it out. Its depth is bounded, so that walking it
// never runs out of stack.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/import/XmlTokens.h"

struct TXmlNode {
    std::string Name;  // "" for text
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::string Text;  // of text, entities decoded
    std::vector<TXmlNode> Children;
    int Line = 1;

    bool IsText() const { return Name.empty(); }
    // The value of the attribute `name` ("" when there is none).
    std::string Attribute(std::string_view name) const;
};

// How deep elements may nest in a tree.
constexpr int kMaxXmlDepth = 200;

// Reads the element `open` (just taken from `tokens`) to its end tag. Throws
// TImportError("<placeOf(line)>: <reason>") for an end tag that does not
// match, the end of the input inside it, and nesting deeper than
// kMaxXmlDepth.
TXmlNode ReadXmlElement(TXmlTokenizer& tokens, const TMarkupToken& open,
                        const std::function<std::string(int line)>& placeOf);

// Reads `text` as the content of one nameless element, forgiving what is
// broken: an end tag without a start is passed over, one that skips open
// tags closes them, tags left open close at the end, and those deeper than
// kMaxXmlDepth count as absent (their text stays).
TXmlNode ReadXmlFragment(std::string_view text);

// The text of `node` and everything in it, white space as written.
std::string XmlInnerText(const TXmlNode& node);
