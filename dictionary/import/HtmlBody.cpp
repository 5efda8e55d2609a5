/*
 * Walks HTML or Pango markup token by token and writes its text, breaks, senses and styles to a
 * TBodyWriter through a TBodyFlow. AppendMarkup does the work for both kinds, which differ only in
 * whether a newline in the text breaks the line. It keeps a stack of open tags, so that an end tag
 * also closes what was left open inside its element and each pushed style is popped once. Tag
 * names are lowered before they are compared, so the name lists here must be in lower case.
 */
#include "dictionary/import/HtmlBody.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "dictionary/import/BodyFlow.h"
#include "dictionary/import/XmlReader.h"

namespace {

// Changes ASCII letters only, so the bytes of other UTF-8 characters pass through and the locale
// plays no part.
std::string Lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements that never have content or an end tag.
bool IsVoid(std::string_view name) {
    return OneOf(name, {"br", "hr", "img", "meta", "link", "input", "area", "base", "col", "embed",
                        "param", "source", "track", "wbr"});
}

bool IsBlock(std::string_view name) {
    return OneOf(name, {"p",  "div", "li", "ul", "ol", "dl", "dt",         "dd",  "table",  "tr",
                        "h1", "h2",  "h3", "h4", "h5", "h6", "blockquote", "pre", "center", "hr"});
}

// The value of the attribute `name` of `tag`, "" when it has none.
std::string AttributeOf(const TXmlToken& tag, std::string_view name) {
    // An empty attribute and a missing one look alike to the caller, which lets StyleOf try the
    // second spelling in both cases.
    const std::string* value = FindAttribute(tag, name);
    return value ? *value : std::string();
}

// The style a tag gives its text, Plain for none.
TBodyPiece::TKind StyleOf(const TXmlToken& tag, const std::string& name) {
    using TKind = TBodyPiece::TKind;
    if (name == "b" || name == "strong") return TKind::Bold;
    if (name == "i" || name == "em") return TKind::Italic;
    if (name == "span") {
        std::string weight = Lowered(AttributeOf(tag, "weight"));
        if (weight.empty()) weight = Lowered(AttributeOf(tag, "font_weight"));
        int numeric = 0;
        // A word such as "bold" leaves numeric at 0, while "700" gives 700 and passes the bound of
        // 600 below.
        std::from_chars(weight.data(), weight.data() + weight.size(), numeric);
        if (OneOf(weight, {"bold", "semibold", "ultrabold", "heavy", "ultraheavy"}) ||
            numeric >= 600)
            return TKind::Bold;
        // A tag gives one style at most, and the weight was asked first, so a span both bold and
        // italic is Bold.
        std::string style = Lowered(AttributeOf(tag, "style"));
        if (style.empty()) style = Lowered(AttributeOf(tag, "font_style"));
        if (style == "italic" || style == "oblique") return TKind::Italic;
    }
    return TKind::Plain;
}

// How many tags may be open at once; deeper ones are left out, their text
// kept. Each tag looks through the open ones, so without a bound an entry of
// many unclosed tags would take quadratic time.
constexpr std::size_t kMaxOpenTags = 200;

struct TOpenTag {
    std::string Name;
    // Set when the tag pushed a style, which closing it must then pop.
    bool Styled = false;
};

void AppendMarkup(std::string_view markup, bool newlinesBreak, TBodyWriter& body) {
    TBodyFlow flow(body);
    TXmlReader tokens(markup, "", TXmlMode::Lenient);
    std::vector<TOpenTag> open;
    // Closes tags from the innermost down to index `from`, that one included, so that styles are
    // popped in the reverse order of their pushes.
    auto close = [&](std::size_t from) {
        while (open.size() > from) {
            if (open.back().Styled) flow.PopStyle();
            if (IsBlock(open.back().Name)) flow.Block();
            open.pop_back();
        }
    };
    TXmlToken token;
    while (tokens.Next(token)) {
        if (token.Kind == TXmlToken::TKind::Text) {
            flow.Text(token.Text, newlinesBreak);
            continue;
        }
        const std::string name = Lowered(token.Name);
        if (token.Kind == TXmlToken::TKind::End) {
            // The innermost tag of that name is the one that ends. With b and then i open, the end
            // of b is found at index 0 and closes i too.
            for (std::size_t i = open.size(); i-- > 0;)
                if (open[i].Name == name) {
                    close(i);
                    break;
                }
            continue;
        }
        if (name == "script" || name == "style") {
            // Raw content may hold a '<' that starts no tag, so it must be skipped before the next
            // token is read.
            if (!token.SelfClosing) tokens.SkipRawUntilClose(name);
            continue;
        }
        if (name == "br") {
            flow.Break();
            continue;
        }
        if (name == "li") {
            // A list item ends the one before it, as HTML lets it go unclosed.
            const auto item = std::find_if(open.rbegin(), open.rend(), [](const TOpenTag& tag) {
                return tag.Name == "li" || tag.Name == "ol" || tag.Name == "ul";
            });
            // When a list is found before any item, the new item belongs to a nested list and the
            // outer item stays open. The reverse iterator is turned into an index: with ol, li and
            // b open, rend - item is 2, so close(1) leaves just ol.
            if (item != open.rend() && item->Name == "li") close(open.rend() - item - 1);
            const auto list = std::find_if(open.rbegin(), open.rend(), [](const TOpenTag& tag) {
                return tag.Name == "ol" || tag.Name == "ul";
            });
            if (list != open.rend() && list->Name == "ol") {
                const auto depth = std::count_if(
                    open.begin(), open.end(), [](const TOpenTag& tag) { return tag.Name == "ol"; });
                // Only the ol tags count: an item inside two of them has depth 2 and level 1, even
                // with a ul between them.
                flow.Sense(static_cast<int>(depth) - 1);
                if (!token.SelfClosing && open.size() < kMaxOpenTags) open.push_back({name, false});
                continue;
            }
        }
        if (IsBlock(name)) flow.Block();
        // A void or self-closing tag has no end tag to take it off the stack, so it is never put
        // there. An hr has already started a line above.
        if (IsVoid(name) || token.SelfClosing || open.size() >= kMaxOpenTags) continue;
        const TBodyPiece::TKind style = StyleOf(token, name);
        if (style != TBodyPiece::TKind::Plain) flow.PushStyle(style);
        open.push_back({name, style != TBodyPiece::TKind::Plain});
    }
    // Without this, the styles of tags left open would run on into whatever is appended to `body`
    // next.
    close(0);
}

}  // namespace

void AppendHtml(std::string_view html, TBodyWriter& body) {
    AppendMarkup(html, false, body);
}

void AppendPango(std::string_view markup, TBodyWriter& body) {
    AppendMarkup(markup, true, body);
}

std::string HtmlPlainText(std::string_view html) {
    TBodyWriter body;
    AppendHtml(html, body);
    return BodyPlainText(body.Take());
}
