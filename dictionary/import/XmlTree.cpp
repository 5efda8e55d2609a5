#include "dictionary/import/XmlTree.h"

#include "dictionary/import/ForeignDictionary.h"

namespace {

TXmlNode ElementOf(const TMarkupToken& token) {
    TXmlNode node;
    node.Name = token.Name;
    node.Attributes = token.Attributes;
    node.Line = token.Line;
    return node;
}

void AddText(TXmlNode& parent, const TMarkupToken& token) {
    if (!parent.Children.empty() && parent.Children.back().IsText()) {
        parent.Children.back().Text += token.Text;
        return;
    }
    TXmlNode text;
    text.Text = token.Text;
    text.Line = token.Line;
    parent.Children.push_back(std::move(text));
}

// Reads tokens into `root` until it closes (strict: `root` is the element
// just opened) or the input ends. Each open element is the last child of the
// one before it in `open`, so the pointers stay valid: only the innermost
// element gains children.
void ReadInto(TXmlTokenizer& tokens, TXmlNode& root, bool strict,
              const std::function<std::string(int line)>& placeOf) {
    std::vector<TXmlNode*> open{&root};
    int skippedDepth = 0;  // tags below kMaxXmlDepth, forgiven
    while (true) {
        const TMarkupToken token = tokens.Next();
        switch (token.Kind) {
            case TMarkupToken::TKind::Text:
                AddText(*open.back(), token);
                break;
            case TMarkupToken::TKind::Open:
                if (token.SelfClosing) {
                    if (open.size() <= static_cast<std::size_t>(kMaxXmlDepth))
                        open.back()->Children.push_back(ElementOf(token));
                    break;
                }
                if (open.size() > static_cast<std::size_t>(kMaxXmlDepth)) {
                    if (strict)
                        throw TImportError(placeOf(token.Line) + ": разметка вложена глубже " +
                                           std::to_string(kMaxXmlDepth) + " уровней");
                    ++skippedDepth;
                    break;
                }
                open.back()->Children.push_back(ElementOf(token));
                open.push_back(&open.back()->Children.back());
                break;
            case TMarkupToken::TKind::Close: {
                if (skippedDepth > 0) {
                    --skippedDepth;
                    break;
                }
                if (strict) {
                    if (open.back()->Name != token.Name)
                        throw TImportError(placeOf(token.Line) + ": </" + token.Name +
                                           "> закрывает <" + open.back()->Name +
                                           ">, открытый в строке " +
                                           std::to_string(open.back()->Line));
                    open.pop_back();
                    if (open.empty()) return;
                    break;
                }
                // The root has no name to match; an unmatched end tag is passed over.
                for (std::size_t match = open.size(); match-- > 1;)
                    if (open[match]->Name == token.Name) {
                        open.resize(match);
                        break;
                    }
                break;
            }
            case TMarkupToken::TKind::Broken:
                if (strict)
                    throw TImportError(placeOf(token.Line) + ": " + token.Text + " до конца файла");
                return;
            case TMarkupToken::TKind::End:
                if (strict)
                    throw TImportError(placeOf(open.back()->Line) + ": <" + open.back()->Name +
                                       "> не закрыт до конца файла");
                return;
        }
    }
}

void AppendInnerText(const TXmlNode& node, std::string& out, int depth) {
    if (node.IsText()) {
        out += node.Text;
        return;
    }
    if (depth > kMaxXmlDepth) return;
    for (const TXmlNode& child : node.Children) AppendInnerText(child, out, depth + 1);
}

}  // namespace

std::string TXmlNode::Attribute(std::string_view name) const {
    for (const auto& [key, value] : Attributes)
        if (key == name) return value;
    return {};
}

TXmlNode ReadXmlElement(TXmlTokenizer& tokens, const TMarkupToken& open,
                        const std::function<std::string(int line)>& placeOf) {
    TXmlNode element = ElementOf(open);
    if (!open.SelfClosing) ReadInto(tokens, element, true, placeOf);
    return element;
}

TXmlNode ReadXmlFragment(std::string_view text) {
    TXmlTokenizer tokens(text);
    TXmlNode root;
    ReadInto(tokens, root, false, [](int) { return std::string(); });
    return root;
}

std::string XmlInnerText(const TXmlNode& node) {
    std::string out;
    AppendInnerText(node, out, 0);
    return out;
}
