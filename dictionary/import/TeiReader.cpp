/*
 * Turns the bytes of a TEI document into a title, a description and a run of entries for the
 * caller's sink. ReadTei loads the file and passes it to ReadTeiContent, which walks the tokens,
 * keeps a stack of language marks for the open elements, and lets TeiEntry convert the tree of
 * each entry. One TTeiContext serves the whole read, so entries have to be converted in file
 * order. LooksLikeTei stands apart: it scans the raw text and needs no TXmlReader.
 */
#include "dictionary/import/TeiReader.h"

#include <optional>
#include <vector>

#include "dictionary/import/TeiEntry.h"
#include "dictionary/import/XmlReader.h"
#include "platform/WholeFile.h"

namespace {

// Searches below `node` depth first, so the first match in document order wins; `node` itself is
// not tested. The pointer leads into the tree and must not outlive it.
const TXmlNode* FindElement(const TXmlNode& node, std::string_view name) {
    for (const TXmlNode& child : node.Children) {
        if (child.Name == name) return &child;
        if (const TXmlNode* found = FindElement(child, name)) return found;
    }
    return nullptr;
}

void ReadHeader(const TXmlNode& header, TForeignDictionary& dictionary) {
    if (const TXmlNode* titles = FindElement(header, "titleStmt"))
        if (const TXmlNode* title = FindElement(*titles, "title"))
            dictionary.Title = TeiBlockText(*title);
    for (const std::string_view part : {"publicationStmt", "sourceDesc"}) {
        const TXmlNode* found = FindElement(header, part);
        const std::string text = found ? TeiBlockText(*found) : std::string();
        if (text.empty()) continue;
        if (!dictionary.Info.empty()) dictionary.Info += '\n';
        dictionary.Info += text;
    }
}

bool IsEntry(std::string_view name) {
    return name == "entryFree" || name == "entry";
}

// The name of the first element of `content` (after the declaration,
// comments, processing instructions and the DOCTYPE), or of the DOCTYPE
// when the element is cut off; nothing when `content` is no XML.
std::optional<std::string_view> RootName(std::string_view content) {
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
    std::string_view doctype;
    std::size_t pos = 0;
    // Each round steps over one comment, processing instruction or DOCTYPE. An `end` of npos means
    // the terminator is not in `content`; the loop then stops with whatever `doctype` holds.
    while (true) {
        pos = content.find_first_not_of(" \t\r\n", pos);
        if (pos == std::string_view::npos || content[pos] != '<') break;
        const std::string_view rest = content.substr(pos);
        std::size_t end;  // of the terminator's last character
        if (rest.substr(0, 4) == "<!--") {
            end = content.find("-->", pos);
            if (end != std::string_view::npos) end += 2;
        } else if (rest.substr(0, 2) == "<?") {
            end = content.find("?>", pos);
            if (end != std::string_view::npos) end += 1;
        } else if (rest.substr(0, 9) == "<!DOCTYPE") {
            const auto name = content.find_first_not_of(" \t\r\n", pos + 9);
            const auto nameEnd = content.find_first_of(" \t\r\n[>", name);
            if (name != std::string_view::npos) doctype = content.substr(name, nameEnd - name);
            // The internal subset may be long: the root comes after "]>".
            const auto subset = content.find("]>", pos);
            // A '[' before the first '>' opens an internal subset, whose declarations have '>' of
            // their own. In "<!DOCTYPE TEI.2 [<!ENTITY a 'b'>]>" the first '>' ends the ENTITY, so
            // "]>" is taken as the end instead.
            const auto close = content.find('>', pos);
            end = content.find('[', pos) < close
                      ? (subset == std::string_view::npos ? subset : subset + 1)
                      : close;
        } else {
            // The search starts at 1 to pass the '<'. A name that runs into the end of `content`
            // may be cut short, so it is not used.
            const auto nameEnd = rest.find_first_of(" \t\r\n/>", 1);
            if (nameEnd == std::string_view::npos) break;
            return rest.substr(1, nameEnd - 1);
        }
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    if (!doctype.empty()) return doctype;
    return std::nullopt;
}

// The character after the tag decides: "<entryList" has 'L' there and does not count, nor does a
// tag at the very end of `content`.
bool HasEntryTag(std::string_view content) {
    for (const std::string_view tag : {"<entryFree", "<entry"}) {
        for (auto at = content.find(tag); at != std::string_view::npos;
             at = content.find(tag, at + 1)) {
            const auto after = at + tag.size();
            if (after < content.size() &&
                std::string_view(" \t\r\n>/").find(content[after]) != std::string_view::npos)
                return true;
        }
    }
    return false;
}

}  // namespace

bool LooksLikeTei(const std::string& /*fileName*/, std::string_view content) {
    const std::optional<std::string_view> root = RootName(content);
    // With neither a root nor a DOCTYPE name the answer is no at once, so plain text that mentions
    // "<entry>" further on is not taken for a lexicon.
    if (!root) return false;
    std::string name(LocalName(*root));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (name == "tei" || name == "tei.2" || name == "teicorpus" || name == "teicorpus.2")
        return true;
    return HasEntryTag(content);
}

TForeignDictionary ReadTei(const std::string& file, const TEntrySink& sink) {
    const std::optional<std::string> content = ReadWholeFile(file);
    if (!content) throw TImportError("Не могу прочитать файл " + file);
    return ReadTeiContent(*content, file, sink);
}

TForeignDictionary ReadTeiContent(std::string_view content, const std::string& file,
                                  const TEntrySink& sink) {
    TXmlReader xml(content, file);
    TTeiContext context;
    // Settled once from all the bytes, header included: a single Greek letter anywhere turns Beta
    // Code conversion off for every entry.
    context.BetaCode = !HasGreekLetters(content);

    TForeignDictionary dictionary;
    bool headerRead = false;
    std::size_t entries = 0;
    // Whether each element open around the reader marks Greek, innermost
    // last; entries and the header are read whole and never pushed.
    std::vector<bool> greek;
    TXmlToken token;
    while (xml.Next(token)) {
        if (token.Kind == TXmlToken::TKind::End) {
            if (!greek.empty()) greek.pop_back();
            continue;
        }
        if (token.Kind != TXmlToken::TKind::Start) continue;
        const std::string_view name = LocalName(token.Name);
        const bool around = !greek.empty() && greek.back();
        if (IsEntry(name)) {
            // Kept from the start tag, so that both the error and Where name the line on which the
            // entry begins.
            const int line = token.Line;
            const std::size_t offset = token.Offset;
            const TXmlNode element = ReadXmlElement(xml, token);
            context.GreekAround = around;
            TForeignEntry entry = TeiEntry(element, context);
            if (entry.Headwords.empty())
                xml.Fail(line,
                         "у статьи нет заглавного слова: ни <orth> с текстом, ни атрибута key");
            entry.Where = xml.Where(line);
            entry.Progress = static_cast<double>(offset) / static_cast<double>(content.size());
            sink(std::move(entry));
            ++entries;
            continue;
        }
        // Just the first header is read whole; a later one is walked like any other element, so
        // entries inside it would reach the sink.
        if (name == "teiHeader" && !headerRead) {
            ReadHeader(ReadXmlElement(xml, token), dictionary);
            headerRead = true;
            continue;
        }
        // An unmarked element inherits the state around it: inside <body lang="greek"> a plain
        // <div> pushes true, a <div lang="la"> pushes false.
        greek.push_back(GreekLanguage(token.Attributes).value_or(around));
    }
    if (entries == 0)
        throw TImportError(file +
                           ": в файле нет статей словаря TEI (элементов <entryFree> или <entry>)");
    return dictionary;
}
