#pragma once
// A small pull reader of XML for the dictionary formats that are XML files:
// it walks the text once and answers start tags (with their attributes),
// end tags and text, so that a reader can keep only what it needs and a
// 100 MB file never becomes a tree. It reads UTF-8 only and is tolerant
// where dictionary files are careless: it skips the XML declaration,
// processing instructions, comments and the DOCTYPE with its internal
// subset, and an entity it does not know ("&mdash;" from an entity set of
// the DTD) stays as it is written. What is no XML — tags that do not match,
// an element left open at the end, text or tags outside the root element,
// a tag or comment cut off — is refused.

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
        Start,  // a start tag; "<a/>" is a Start and then an End
        End,    // an end tag
        Text,   // character data (CDATA sections too), references decoded
    };
    TKind Kind = TKind::Text;
    std::string Name;                       // Start, End: the element's name as written
    std::vector<TXmlAttribute> Attributes;  // Start
    std::string Text;                       // Text
    int Line = 1;                           // where the token starts, from 1
    std::size_t Offset = 0;                 // its byte offset in the file
};

// The value of the attribute whose name, without a prefix, is `localName`
// ("lang" finds "lang" and "xml:lang"); nullptr when there is none.
const std::string* FindAttribute(const TXmlToken& token, std::string_view localName);

// The name without its namespace prefix ("tei:entry" → "entry").
std::string_view LocalName(std::string_view name);

class TXmlReader {
public:
    // Elements open at once beyond which a file is refused: real documents
    // stay far below, and readers may walk their trees recursively.
    static constexpr int kMaxDepth = 200;

    // Reads `xml` (which must outlive the reader); `fileName` names the file
    // in messages. Throws TImportError for a file that is not UTF-8 (a
    // UTF-16 mark, another encoding declared, a broken sequence, a NUL).
    TXmlReader(std::string_view xml, std::string fileName);

    // The next token into `token`; false at the end of a well-formed file.
    // Throws TImportError "<file>:<line>: <reason>" for what is no XML.
    bool Next(TXmlToken& token);

    // Elements open now (after a Start, it is counted; after an End, not).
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

    void CheckEncoding();
    void MoveTo(std::size_t pos);
    bool StartsWith(std::string_view prefix) const;
    std::size_t FindOrFail(std::string_view what, std::size_t from, const std::string& reason);
    void SkipDoctype();
    std::string_view ReadName();
    void SkipSpace();
    void ReadStartTag(TXmlToken& token);
    void ReadEndTag(TXmlToken& token);
    void Decode(std::string_view raw, std::string& out) const;

    std::string_view FXml;
    std::string FFileName;
    std::size_t FPos = 0;
    int FLine = 1;
    std::vector<TOpen> FOpen;
    bool FRootSeen = false;
    std::string FRootName;
    bool FRootClosed = false;
    bool FEndPending = false;  // "<a/>": the End comes next
};
