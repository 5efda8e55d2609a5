#pragma once
// Cutting XML, and the loose HTML that dictionaries keep in their entries,
// into tags and text. It checks nothing about nesting (the readers do, as
// strictly as their format wants) and never reads past its input: a tag,
// comment or CDATA section that the input ends inside comes out as one
// Broken token, after which there is only End.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TMarkupToken {
    enum class TKind {
        Text,    // characters between tags, entities decoded (CDATA as it is)
        Open,    // <Name Attributes> or, with SelfClosing, <Name .../>
        Close,   // </Name>
        Broken,  // the input ends inside a tag; Text says what was left open
        End,
    };
    TKind Kind = TKind::End;
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;  // values decoded
    bool SelfClosing = false;
    std::string Text;
    int Line = 1;            // of the token's first character
    std::size_t Offset = 0;  // of the token's first byte

    // The value of the attribute `name` ("" when there is none).
    std::string Attribute(std::string_view name) const;
};

// Reads the text it is given in place: the text must outlive it.
class TXmlTokenizer {
public:
    explicit TXmlTokenizer(std::string_view text) : FText(text) {}

    // The next token; comments, processing instructions and <!DOCTYPE> are
    // passed over. A '<' that starts no tag ("a < b") is text.
    TMarkupToken Next();
    // Passes over everything up to and with "</name>" (any letter case), as
    // the content of HTML's <script> and <style> is no markup; to the end of
    // the input when there is no such tag.
    void SkipRawUntilClose(std::string_view name);

private:
    void Advance(std::size_t to);
    TMarkupToken Broken(const char* what);
    bool ReadTag(TMarkupToken& token);

    std::string_view FText;
    std::size_t FPos = 0;
    int FLine = 1;
    bool FBroken = false;
};

// `text` with the entities &amp; &lt; &gt; &quot; &apos; &nbsp; &#NNN; and
// &#xHH; replaced by their characters; any other '&' stays as it is.
std::string DecodeEntities(std::string_view text);

// Whether `text` is well-formed UTF-8; otherwise `badAt` (when given) is the
// offset of the first byte that is not.
bool IsUtf8(std::string_view text, std::size_t* badAt = nullptr);
