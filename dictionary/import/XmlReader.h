#pragma once
// The one reader of markup for the import: a pull reader that walks the text
// once and answers start tags (with their attributes), end tags and text, so
// that a reader of a format keeps only what it needs and a 100 MB file never
// becomes a tree. Both modes skip a byte order mark, the XML declaration,
// processing instructions, comments and the DOCTYPE with its internal
// subset; both decode the references &amp; &lt; &gt; &quot; &apos; &nbsp;
// and &#…; and keep any other ("&mdash;" from an entity set of a DTD) as it
// is written.
//
// Strict, for the files that are XML (TEI, XDXF): it reads UTF-8 only, and
// what is no XML — tags that do not match, an element left open at the end,
// text or tags outside the root element, a tag or comment cut off, nesting
// deeper than kMaxDepth — is refused with "<file>:<line>: <reason>".
//
// Lenient, for the markup that dictionaries keep in their entries (HTML,
// Pango, XDXF pieces), which is rarely well-formed: it checks neither the
// encoding nor the nesting (its users do, as far as they need), takes
// attribute values unquoted or left out, reads a '<' that starts no tag
// ("a < b") as text, and ends quietly where the input ends inside a tag,
// comment or CDATA section.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TXmlAttribute {
    std::string Name;   // as written, prefix included ("xml:lang")
    std::string Value;  // references decoded
};

// One thing the reader found.
struct TXmlToken {
    enum class TKind {
        Start,  // a start tag
        End,    // an end tag; strict mode gives one after a self-closing Start
        Text,   // character data (CDATA sections too, as written), references decoded
    };
    TKind Kind = TKind::Text;
    std::string Name;                       // Start, End: the element's name as written
    std::vector<TXmlAttribute> Attributes;  // Start
    bool SelfClosing = false;               // Start written "<a/>"
    std::string Text;                       // Text
    int Line = 1;                           // where the token starts, from 1
    std::size_t Offset = 0;                 // its byte offset in the text
};

// The value of the attribute whose name, without a prefix, is `localName`
// ("lang" finds "lang" and "xml:lang"); nullptr when there is none.
const std::string* FindAttribute(const std::vector<TXmlAttribute>& attributes,
                                 std::string_view localName);
const std::string* FindAttribute(const TXmlToken& token, std::string_view localName);

// The name without its namespace prefix ("tei:entry" → "entry").
std::string_view LocalName(std::string_view name);

enum class TXmlMode { Strict, Lenient };

class TXmlReader {
public:
    // Elements open at once beyond which strict mode refuses a file: real
    // documents stay far below, and readers may walk their trees recursively.
    static constexpr int kMaxDepth = 200;

    // Reads `text` (which must outlive the reader); `fileName` names the file
    // in messages. In strict mode throws TImportError for a file that is not
    // UTF-8 (a UTF-16 mark, another encoding declared while letters beyond
    // ASCII are there, a broken sequence, a NUL).
    TXmlReader(std::string_view text, std::string fileName, TXmlMode mode = TXmlMode::Strict);

    // The next token into `token`; false at the end of the text (strict: of
    // a well-formed file; lenient: also where a tag, comment or CDATA section
    // is cut off). Strict mode throws TImportError "<file>:<line>: <reason>"
    // for what is no XML.
    bool Next(TXmlToken& token);

    // Lenient mode: passes over everything up to and with "</name>" (any
    // letter case), as the content of HTML's <script> and <style> is no
    // markup; to the end of the text when there is no such tag.
    void SkipRawUntilClose(std::string_view name);

    // Strict mode: elements open now (after a Start, it is counted; after an
    // End, not). Lenient mode keeps no count: 0.
    int Depth() const { return static_cast<int>(FOpen.size()); }
    std::size_t Size() const { return FXml.size(); }

    // "<file>:<line>", for messages of the readers built on this one.
    std::string Where(int line) const;
    // Throws TImportError "<file>:<line>: <reason>".
    [[noreturn]] void Fail(int line, const std::string& reason) const;

private:
    struct TOpen {
        std::string Name;
        int Line;
    };

    bool Strict() const { return FMode == TXmlMode::Strict; }
    void CheckEncoding();
    void MoveTo(std::size_t pos);
    bool StartsWith(std::string_view prefix) const;
    bool StartsTag(std::size_t pos) const;
    bool SkipPast(std::string_view ending, std::size_t from, const char* cutOff);
    bool SkipDeclaration();
    std::string_view ReadName();
    void SkipSpace();
    bool ReadAttributes(TXmlToken& token, bool keep, int line);
    bool ReadAttributeValue(std::string_view attribute, const std::string& tag, std::string& value,
                            int line);
    bool ReadStartTag(TXmlToken& token);
    bool ReadEndTag(TXmlToken& token);
    void ReadText(TXmlToken& token);

    std::string_view FXml;
    std::string FFileName;
    TXmlMode FMode;
    std::size_t FPos = 0;
    int FLine = 1;
    bool FCutOff = false;  // lenient: the text ended inside markup
    std::vector<TOpen> FOpen;
    bool FRootSeen = false;
    std::string FRootName;
    bool FRootClosed = false;
    bool FEndPending = false;  // "<a/>": the End comes next
};
