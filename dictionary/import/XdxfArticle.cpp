/*
 * Turns the parsed tree of one article into headwords and a formatted body in two separate walks.
 * One walk looks for <k> at whatever depth it sits and gathers its text; the other skips <k> and
 * sends the remaining text, styles, breaks and senses to a TBodyFlow. Both pass a depth down their
 * recursion and give up below kMaxXmlDepth. Plain text is made by the body walk as well, its
 * result being flattened afterwards.
 */
#include "dictionary/import/XdxfArticle.h"

#include <algorithm>
#include <unordered_set>

#include "dictionary/import/BodyFlow.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// White space is only remembered, and written as one space when another character follows. So " a
// \n b " becomes "a b", and text of nothing but white space becomes empty.
std::string RunTogether(std::string_view text) {
    std::string out;
    bool space = false;
    for (const char c : text) {
        if (IsSpace(c)) {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// The text of a <k>, its <opt> parts in or out.
void AppendKeyText(const TXmlNode& node, bool withOptional, std::string& out, int depth) {
    if (node.IsText()) {
        out += node.Text;
        return;
    }
    if (depth > kMaxXmlDepth || (node.Name == "opt" && !withOptional)) return;
    for (const TXmlNode& child : node.Children) AppendKeyText(child, withOptional, out, depth + 1);
}

// Adds the keys of `node` not in `seen` yet (an article may have thousands).
void CollectKeys(const TXmlNode& node, std::vector<std::string>& keys,
                 std::unordered_set<std::string>& seen, int depth) {
    if (depth > kMaxXmlDepth) return;
    for (const TXmlNode& child : node.Children) {
        if (child.IsText()) continue;
        if (child.Name != "k") {
            // Goes into wrapping elements to find a <k> inside them. A <k> itself is not searched
            // for further ones.
            CollectKeys(child, keys, seen, depth + 1);
            continue;
        }
        // The short form comes first: colo<opt>u</opt>r gives "color", then "colour". Without an
        // <opt> both rounds build the same key and `seen` rejects the second.
        for (const bool withOptional : {false, true}) {
            std::string key;
            AppendKeyText(child, withOptional, key, depth + 1);
            key = RunTogether(key);
            // `seen` takes its own copy of the key, so moving the key out afterwards is sound.
            if (!key.empty() && seen.insert(key).second) keys.push_back(std::move(key));
        }
    }
}

class TArticleWriter {
public:
    TArticleWriter(TBodyWriter& body, bool visual) : FFlow(body), FVisual(visual) {}

    void Children(const TXmlNode& node, int level, int depth) {
        if (depth > kMaxXmlDepth) return;
        // Counted before the loop, since whether the first <def> gets a number depends on siblings
        // that come after it.
        const auto defs = std::count_if(node.Children.begin(), node.Children.end(),
                                        [](const TXmlNode& child) { return child.Name == "def"; });
        const TXmlNode* previous = nullptr;
        for (const TXmlNode& child : node.Children) {
            if (child.IsText())
                FFlow.Text(child.Text, FVisual);
            else if (child.Name == "def" && defs > 1) {
                FFlow.Sense(level);
                // Only a numbered <def> raises the level. A lone one goes through Element, which
                // hands its children the level unchanged.
                Children(child, level + 1, depth + 1);
                FFlow.Block();
            } else
                Element(child, previous, level, depth + 1);
            // Text is passed over here, so white space between <ex_orig> and <ex_tran> does not
            // lose the dash that joins them.
            if (!child.IsText()) previous = &child;
        }
    }

private:
    void Element(const TXmlNode& node, const TXmlNode* previous, int level, int depth) {
        using TKind = TBodyPiece::TKind;
        const std::string& name = node.Name;
        if (name == "k" || name == "rref") return;
        if (name == "br") {
            FFlow.Break();
            return;
        }
        TKind style = TKind::Plain;
        if (name == "b") style = TKind::Bold;
        if (name == "i" || name == "abr" || name == "abbr" || name == "ex") style = TKind::Italic;
        const bool block = name == "def" || name == "blockquote";
        if (block) FFlow.Block();
        if (style != TKind::Plain) FFlow.PushStyle(style);
        if (name == "tr") FFlow.Text("[", false);
        if (name == "ex_tran" && previous && previous->Name == "ex_orig") FFlow.Text(" — ", false);
        // Elements with no rule of their own reach this line too, so their text is kept without a
        // style.
        Children(node, level, depth);
        if (name == "tr") FFlow.Text("]", false);
        if (style != TKind::Plain) FFlow.PopStyle();
        if (block) FFlow.Block();
    }

    TBodyFlow FFlow;
    bool FVisual;
};

}  // namespace

std::vector<std::string> XdxfHeadwords(const TXmlNode& article) {
    std::vector<std::string> keys;
    std::unordered_set<std::string> seen;
    CollectKeys(article, keys, seen, 0);
    return keys;
}

void AppendXdxfArticle(const TXmlNode& article, bool visual, TBodyWriter& body) {
    TArticleWriter(body, visual).Children(article, 0, 0);
}

std::string XdxfLineText(const TXmlNode& node) {
    return RunTogether(XmlInnerText(node));
}

std::string XdxfPlainText(const TXmlNode& node) {
    // Read in the visual form whatever the file's format, so that newlines stay line breaks. Text
    // in <k> or <rref> is left out, as in an article.
    TBodyWriter body;
    AppendXdxfArticle(node, true, body);
    return BodyPlainText(body.Take());
}
