#include "dictionary/import/TeiEntry.h"

#include <charconv>

#include "dictionary/import/BetaCode.h"

namespace {

using TKind = TBodyPiece::TKind;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

const std::string* Attribute(const TXmlNode& node, std::string_view localName) {
    return FindAttribute(node.Attributes, localName);
}

// Text of a Greek-marked element as Unicode: Beta Code converted, Unicode
// Greek (or a document with no Beta Code) left alone.
std::string AsGreek(std::string_view text, bool greek, const TTeiContext& context) {
    if (greek && context.BetaCode && !HasGreekLetters(text)) return BetaCodeToUnicode(text);
    return std::string(text);
}

// A string built with runs of white space made one space and none at the
// ends.
class TCollapsed {
public:
    void Add(std::string_view text) {
        for (const char c : text) {
            if (IsSpace(c)) {
                FSpace = !FText.empty();
                continue;
            }
            if (FSpace) FText += ' ';
            FSpace = false;
            FText += c;
        }
    }
    void Break() { FSpace = !FText.empty(); }
    std::string Take() { return std::move(FText); }

private:
    std::string FText;
    bool FSpace = false;
};

void Gather(const TXmlNode& node, bool greek, const TTeiContext& context, bool blocks,
            TCollapsed& out) {
    for (const TXmlNode& child : node.Children) {
        if (child.Name.empty()) {
            out.Add(AsGreek(child.Text, greek, context));
            continue;
        }
        if (blocks) out.Break();
        Gather(child, GreekLanguage(child.Attributes).value_or(greek), context, blocks, out);
        if (blocks) out.Break();
    }
}

// The first <orth> in document order with text, and whether it is Greek.
const TXmlNode* FindOrth(const TXmlNode& node, bool greek, const TTeiContext& context,
                         bool& orthGreek, std::string& text) {
    for (const TXmlNode& child : node.Children) {
        if (child.Name.empty()) continue;
        const bool childGreek = GreekLanguage(child.Attributes).value_or(greek);
        if (child.Name == "orth") {
            TCollapsed collapsed;
            Gather(child, childGreek, context, false, collapsed);
            text = collapsed.Take();
            if (!text.empty()) {
                orthGreek = childGreek;
                return &child;
            }
            continue;
        }
        if (const TXmlNode* found = FindOrth(child, childGreek, context, orthGreek, text))
            return found;
    }
    return nullptr;
}

// The body as TBodyWriter builds it, with the white space of XML collapsed:
// a space is written only between two pieces of text, a line break only
// before text.
class TBodyBuilder {
public:
    TBodyBuilder(const TTeiContext& context, const TXmlNode* skip)
        : FContext(context), FSkip(skip) {}

    void Walk(const TXmlNode& node, bool greek, int senseDepth) {
        for (const TXmlNode& child : node.Children) {
            if (child.Name.empty()) {
                Text(AsGreek(child.Text, greek, FContext));
                continue;
            }
            if (&child == FSkip) {
                FAfterHeadword = FLineStart && !FWritten;
                continue;
            }
            const bool childGreek = GreekLanguage(child.Attributes).value_or(greek);
            if (child.Name == "sense") {
                const std::optional<int> level = SenseLevel(child, senseDepth);
                if (level)
                    Sense(*level);
                else
                    Break();
                Walk(child, childGreek, level ? senseDepth + 1 : senseDepth);
                Break();
            } else if (child.Name == "lb") {
                Break();
            } else if (child.Name == "p") {
                Break();
                Walk(child, childGreek, senseDepth);
                Break();
            } else {
                const std::optional<TKind> style = StyleOf(child);
                if (style) {
                    BeforeStyle();
                    FBody.PushStyle(*style);
                }
                Walk(child, childGreek, senseDepth);
                if (style) {
                    BeforeStyle();
                    FBody.PopStyle();
                }
            }
        }
    }

    std::vector<TBodyPiece> Take() {
        std::vector<TBodyPiece> pieces = FBody.Take();
        // A space written before a style change may end a line after all.
        bool lineEnd = true;
        for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
            if (piece->Kind == TKind::LineBreak || piece->Kind == TKind::Sense) {
                lineEnd = true;
            } else if (piece->Kind == TKind::Text) {
                if (lineEnd && !piece->Text.empty() && piece->Text.back() == ' ')
                    piece->Text.pop_back();
                lineEnd = piece->Text.empty() && lineEnd;
            }
        }
        std::erase_if(pieces, [](const TBodyPiece& piece) {
            return piece.Kind == TKind::Text && piece.Text.empty();
        });
        // So may a line break written before a style change.
        std::vector<TBodyPiece> kept;
        kept.reserve(pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].Kind == TKind::LineBreak) {
                std::size_t next = i + 1;
                while (next < pieces.size() && pieces[next].Kind != TKind::Text &&
                       pieces[next].Kind != TKind::LineBreak && pieces[next].Kind != TKind::Sense)
                    ++next;
                if (next == pieces.size() || pieces[next].Kind != TKind::Text) continue;
            }
            kept.push_back(std::move(pieces[i]));
        }
        return kept;
    }

private:
    // A numbered sense: its "level" (1 the top), else its depth among the
    // numbered senses when it has an "n"; nothing for an unnumbered one.
    static std::optional<int> SenseLevel(const TXmlNode& sense, int depth) {
        if (const std::string* level = Attribute(sense, "level")) {
            int value = 0;
            const char* end = level->data() + level->size();
            const auto [at, error] = std::from_chars(level->data(), end, value);
            if (error == std::errc() && at == end && value >= 1 && value <= 100) return value - 1;
            return depth;
        }
        if (Attribute(sense, "n")) return depth;
        return std::nullopt;
    }

    static std::optional<TKind> StyleOf(const TXmlNode& node) {
        if (node.Name == "tr" || node.Name == "b") return TKind::Bold;
        if (node.Name == "i" || node.Name == "emph") return TKind::Italic;
        if (node.Name == "hi") {
            const std::string* rend = Attribute(node, "rend");
            const std::string how = rend ? Lower(*rend) : std::string();
            if (how.find("ital") != std::string::npos) return TKind::Italic;
            if (how.find("bold") != std::string::npos) return TKind::Bold;
        }
        return std::nullopt;
    }

    void Text(std::string_view text) {
        std::size_t pos = 0;
        // "<orth>lo/gos</orth>, <gen>": the comma parted the headword from
        // what follows; without the headword it would open the body.
        if (FAfterHeadword) {
            pos = text.find_first_not_of(",;: \t\r\n");
            if (pos == std::string_view::npos) return;
            FAfterHeadword = false;
        }
        while (pos < text.size()) {
            if (IsSpace(text[pos])) {
                FSpace = !FLineStart;
                ++pos;
                continue;
            }
            std::size_t end = pos;
            while (end < text.size() && !IsSpace(text[end])) ++end;
            if (FBreak) {
                FBody.LineBreak();
                FLineStart = true;
                FBreak = false;
            }
            if (FSpace && !FLineStart) FBody.Text(" ");
            FBody.Text(text.substr(pos, end - pos));
            FSpace = false;
            FLineStart = false;
            FWritten = true;
            pos = end;
        }
    }

    // The space between two words belongs to neither style: it goes with
    // the text before the change ("word " plain, then "tr" bold). So does a
    // line break, which must not come after the style starts.
    void BeforeStyle() {
        if (FBreak) {
            FBody.LineBreak();
            FLineStart = true;
            FBreak = false;
        } else if (FSpace && !FLineStart) {
            FBody.Text(" ");
        }
        FSpace = false;
    }

    void Break() {
        FBreak = !FLineStart;
        FSpace = false;
    }

    void Sense(int level) {
        FBody.Sense(level);
        FAfterHeadword = false;
        FLineStart = true;
        FBreak = false;
        FSpace = false;
    }

    const TTeiContext& FContext;
    const TXmlNode* FSkip;
    TBodyWriter FBody;
    bool FLineStart = true;
    bool FWritten = false;        // any text yet
    bool FAfterHeadword = false;  // the headword's <orth> was the last thing
    bool FBreak = false;
    bool FSpace = false;
};

}  // namespace

std::optional<bool> GreekLanguage(const std::vector<TXmlAttribute>& attributes) {
    for (const TXmlAttribute& attribute : attributes) {
        if (LocalName(attribute.Name) != "lang" || attribute.Value.empty()) continue;
        const std::string value = Lower(attribute.Value);
        // "grc-Latn" is Greek in Latin letters, a transcription.
        if (value.find("-latn") != std::string::npos) return false;
        const std::string primary = value.substr(0, value.find('-'));
        return primary == "greek" || primary == "grc" || primary == "el" || primary == "ell" ||
               primary == "gre" || primary == "gr";
    }
    return std::nullopt;
}

bool HasGreekLetters(std::string_view text) {
    // U+0386..U+03FF are the bytes CE 86..CF BF (CE 87 is the ano teleia),
    // U+1F00..U+1FFF are E1 BC 80..E1 BF BF.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((c == 0xCE && next >= 0x86 && next != 0x87) || c == 0xCF) return true;
        if (c == 0xE1 && next >= 0xBC && next <= 0xBF) return true;
    }
    return false;
}

TForeignEntry TeiEntry(const TXmlNode& entry, TTeiContext& context) {
    TForeignEntry result;
    const std::optional<bool> marked = GreekLanguage(entry.Attributes);
    const bool greek = marked.value_or(context.GreekAround);
    bool orthGreek = false;
    std::string headword;
    const TXmlNode* orth = FindOrth(entry, greek, context, orthGreek, headword);
    if (orth) {
        context.HeadwordsGreek = orthGreek;
    } else if (const std::string* key = Attribute(entry, "key")) {
        std::string_view word = *key;
        while (!word.empty() && word.back() >= '0' && word.back() <= '9') word.remove_suffix(1);
        const bool keyGreek =
            marked.value_or(greek || context.HeadwordsGreek ||
                            word.find_first_of("*)(/\\=|+") != std::string_view::npos);
        TCollapsed collapsed;
        collapsed.Add(AsGreek(word, keyGreek, context));
        headword = collapsed.Take();
    }
    if (!headword.empty()) result.Headwords.push_back(std::move(headword));
    // Body text is Greek only where the entry's own elements say so: the
    // language of the entry as a whole is its headword's, not its
    // translations'.
    TBodyBuilder body(context, orth);
    body.Walk(entry, false, 0);
    result.Body = body.Take();
    return result;
}

std::string TeiBlockText(const TXmlNode& node) {
    TCollapsed collapsed;
    Gather(node, false, TTeiContext{}, true, collapsed);
    return collapsed.Take();
}
