/*
 * Builds TXmlNode trees from the tokens of a TXmlReader and collects the text in them. Both
 * readers keep a stack of pointers to the open elements: a start tag adds a child to the innermost
 * one and goes on the stack, and an end tag takes it off. ReadXmlElement leaves matching and depth
 * to its strict reader, while ReadXmlFragment does both itself.
 */
#include "dictionary/import/XmlTree.h"

#include <utility>

namespace {

// The element `token` starts; its attributes are taken from it.
TXmlNode ElementOf(TXmlToken& token) {
    TXmlNode node;
    node.Name = LocalName(token.Name);
    node.Attributes = std::move(token.Attributes);
    node.Line = token.Line;
    return node;
}

// Joins text to a text child just before it, which keeps its own line. A tag that leaves no node
// thus splits nothing: "a</x>b" with no x open becomes one child "ab".
void AddText(TXmlNode& parent, TXmlToken& token) {
    if (!parent.Children.empty() && parent.Children.back().IsText()) {
        parent.Children.back().Text += token.Text;
        return;
    }
    TXmlNode& text = parent.Children.emplace_back();
    text.Text = std::move(token.Text);
    text.Line = token.Line;
}

void AppendInnerText(const TXmlNode& node, std::string& out, int depth) {
    if (node.IsText()) {
        out += node.Text;
        return;
    }
    // Tested after the text case, so text directly inside an element at the greatest depth is
    // still added; only deeper elements are left out.
    if (depth > kMaxXmlDepth) return;
    for (const TXmlNode& child : node.Children) AppendInnerText(child, out, depth + 1);
}

}  // namespace

std::string TXmlNode::Attribute(std::string_view name) const {
    const std::string* value = FindAttribute(Attributes, name);
    return value ? *value : std::string();
}

TXmlNode ReadXmlElement(TXmlReader& xml, TXmlToken& start) {
    TXmlNode root = ElementOf(start);
    // Ancestors are the last children of theirs, so adding to the innermost
    // element moves none of them.
    std::vector<TXmlNode*> open{&root};
    // The same object as `start`, so the root had to be built before the first Next() overwrites
    // it.
    TXmlToken& token = start;
    // Once the root's end tag empties the stack, Next() is not called again, and the reader stands
    // right after the element for the caller to go on.
    while (!open.empty() && xml.Next(token)) {
        TXmlNode& parent = *open.back();
        switch (token.Kind) {
            case TXmlToken::TKind::Start:
                parent.Children.push_back(ElementOf(token));
                open.push_back(&parent.Children.back());
                break;
            case TXmlToken::TKind::End:
                open.pop_back();
                break;
            case TXmlToken::TKind::Text:
                AddText(parent, token);
                break;
        }
    }
    return root;
}

TXmlNode ReadXmlFragment(std::string_view text) {
    TXmlReader tokens(text, "", TXmlMode::Lenient);
    TXmlNode root;
    std::vector<TXmlNode*> open{&root};
    int skippedDepth = 0;  // tags below kMaxXmlDepth, forgiven
    TXmlToken token;
    while (tokens.Next(token)) {
        switch (token.Kind) {
            case TXmlToken::TKind::Text:
                AddText(*open.back(), token);
                break;
            case TXmlToken::TKind::Start:
                if (token.SelfClosing) {
                    if (open.size() <= static_cast<std::size_t>(kMaxXmlDepth))
                        open.back()->Children.push_back(ElementOf(token));
                    break;
                }
                // The stack includes the root, so its size is the depth the new element would get.
                // A skipped start tag is counted so that its end tag is not matched against an
                // open element.
                if (open.size() > static_cast<std::size_t>(kMaxXmlDepth)) {
                    ++skippedDepth;
                    break;
                }
                open.back()->Children.push_back(ElementOf(token));
                open.push_back(&open.back()->Children.back());
                break;
            case TXmlToken::TKind::End: {
                if (skippedDepth > 0) {
                    --skippedDepth;
                    break;
                }
                // The root has no name to match; an unmatched end tag is passed over.
                const std::string_view name = LocalName(token.Name);
                // Searches from the innermost element outwards and stops before the root at index
                // 0. With root, a, b, i open, "</a>" matches index 1 and the resize closes a, b
                // and i together.
                for (std::size_t match = open.size(); match-- > 1;)
                    if (open[match]->Name == name) {
                        open.resize(match);
                        break;
                    }
                break;
            }
        }
    }
    return root;
}

std::string XmlInnerText(const TXmlNode& node) {
    std::string out;
    AppendInnerText(node, out, 0);
    return out;
}
