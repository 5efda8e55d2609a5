/*
 * Reads the whole file into memory and pulls tokens from it, acting on start tags alone. An
 * element of interest is built into a small tree and converted; other elements are merely stepped
 * into, so wrappers need no handling. Each article goes to the sink as soon as it is read, so a
 * fault later in the file is thrown after earlier articles were handed over. Recognising the
 * format is a separate, lenient look at the first tokens.
 */
#include "dictionary/import/XdxfReader.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "dictionary/import/XdxfArticle.h"
#include "dictionary/import/XmlReader.h"
#include "dictionary/import/XmlTree.h"
#include "platform/WholeFile.h"

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Every key of a definition gets an entry of its own with the same explanation:
// <k>n.</k><k>сущ.</k><v>noun</v> gives two. The first explanation that is not empty wins, and
// keys are stored after the loop because it may follow them.
void AddAbbreviations(const TXmlNode& list, TForeignDictionary& dictionary) {
    for (const TXmlNode& definition : list.Children) {
        if (definition.Name != "abr_def" && definition.Name != "abbr_def") continue;
        std::vector<std::string> keys;
        std::string explanation;
        for (const TXmlNode& part : definition.Children) {
            if (part.Name == "k" || part.Name == "abbr_k") keys.push_back(XdxfLineText(part));
            if ((part.Name == "v" || part.Name == "abbr_v") && explanation.empty())
                explanation = XdxfLineText(part);
        }
        for (std::string& key : keys)
            if (!key.empty()) dictionary.Abbreviations.push_back({std::move(key), explanation});
    }
}

}  // namespace

TForeignDictionary ReadXdxf(const std::string& file, const TEntrySink& sink) {
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) throw TImportError("Не могу прочитать файл " + file);
    // The reader works on a view of `bytes`, which must therefore outlive it.
    TXmlReader xml(*bytes, file);

    TForeignDictionary dictionary;
    bool fullTitle = false;
    bool visual = true;
    TXmlToken token;
    while (xml.Next(token)) {
        if (token.Kind != TXmlToken::TKind::Start) continue;
        const std::string name = token.Name;
        const int line = token.Line;
        if (xml.Depth() == 1) {
            if (name != "xdxf")
                xml.Fail(line, "это не XDXF: <" + name + "> вместо корневого элемента <xdxf>");
            const std::string* format = FindAttribute(token, "format");
            // Only the exact value "logical" turns line breaks off; a missing or different format
            // counts as visual.
            visual = format == nullptr || *format != "logical";
        } else if (name == "ar") {
            // The share of the file before this article's start tag, hence below 1 even for the
            // last one.
            const double progress = static_cast<double>(token.Offset) / xml.Size();
            const TXmlNode article = ReadXmlElement(xml, token);
            TForeignEntry entry;
            entry.Headwords = XdxfHeadwords(article);
            if (entry.Headwords.empty()) xml.Fail(line, "у статьи нет заголовка <k>");
            TBodyWriter body;
            AppendXdxfArticle(article, visual, body);
            entry.Body = body.Take();
            entry.Where = xml.Where(line);
            entry.Progress = progress;
            sink(std::move(entry));
        } else if (name == "full_name" || name == "full_title" || (name == "title" && !fullTitle)) {
            dictionary.Title = XdxfLineText(ReadXmlElement(xml, token));
            fullTitle = name != "title";
        } else if (name == "description") {
            dictionary.Info = XdxfPlainText(ReadXmlElement(xml, token));
        } else if (name == "abbreviations") {
            AddAbbreviations(ReadXmlElement(xml, token), dictionary);
        }
    }
    return dictionary;
}

bool LooksLikeXdxf(const std::string& /*fileName*/, std::string_view content) {
    // Lenient, because `content` may stop in the middle of a tag, which strict mode would refuse.
    TXmlReader tokens(content, "", TXmlMode::Lenient);
    TXmlToken token;
    while (tokens.Next(token)) {
        // Blank text may come before the root; the first token after it decides the answer.
        if (token.Kind == TXmlToken::TKind::Text && IsBlank(token.Text)) continue;
        return token.Kind == TXmlToken::TKind::Start && token.Name == "xdxf";
    }
    return false;
}
