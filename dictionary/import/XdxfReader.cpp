#include "dictionary/import/XdxfReader.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "dictionary/import/XdxfArticle.h"
#include "dictionary/import/XmlTokens.h"
#include "dictionary/import/XmlTree.h"
#include "platform/WholeFile.h"

namespace {

std::string_view WithoutBom(std::string_view text) {
    return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string Lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Refuses a file that declares another encoding or holds a byte that is not
// UTF-8.
void CheckUtf8(std::string_view text, const std::string& file) {
    if (text.substr(0, 5) == "<?xml") {
        const std::string_view declaration = text.substr(0, text.find("?>"));
        const auto at = declaration.find("encoding");
        if (at != std::string_view::npos) {
            const auto quote = declaration.find_first_of("\"'", at);
            const auto end = quote == std::string_view::npos
                                 ? quote
                                 : declaration.find(declaration[quote], quote + 1);
            const std::string encoding =
                end == std::string_view::npos
                    ? std::string()
                    : std::string(declaration.substr(quote + 1, end - quote - 1));
            if (Lowered(encoding) != "utf-8" && Lowered(encoding) != "utf8")
                throw TImportError(file + ":1: кодировка «" + encoding +
                                   "» не поддерживается, XDXF читается только в UTF-8");
        }
    }
    std::size_t bad = 0;
    if (!IsUtf8(text, &bad))
        throw TImportError(file + ":" +
                           std::to_string(1 + std::count(text.begin(), text.begin() + bad, '\n')) +
                           ": текст не в UTF-8");
}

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
    const std::string_view text = WithoutBom(*bytes);
    CheckUtf8(text, file);
    const auto placeOf = [&file](int line) { return file + ":" + std::to_string(line); };

    TForeignDictionary dictionary;
    bool fullTitle = false;
    bool visual = true;
    bool sawRoot = false;
    // The elements open around the place being read, outside articles.
    std::vector<std::pair<std::string, int>> open;
    TXmlTokenizer tokens(text);
    for (TMarkupToken token = tokens.Next();; token = tokens.Next()) {
        switch (token.Kind) {
            case TMarkupToken::TKind::Text:
                continue;
            case TMarkupToken::TKind::Broken:
                throw TImportError(placeOf(token.Line) + ": " + token.Text + " до конца файла");
            case TMarkupToken::TKind::End:
                if (!open.empty())
                    throw TImportError(placeOf(open.back().second) + ": <" + open.back().first +
                                       "> не закрыт до конца файла");
                if (!sawRoot) throw TImportError(file + ": в файле нет элемента <xdxf>");
                return dictionary;
            case TMarkupToken::TKind::Close:
                if (open.empty() || open.back().first != token.Name)
                    throw TImportError(placeOf(token.Line) + ": </" + token.Name + "> " +
                                       (open.empty() ? std::string("без открывающего тега")
                                                     : "закрывает <" + open.back().first +
                                                           ">, открытый в строке " +
                                                           std::to_string(open.back().second)));
                open.pop_back();
                continue;
            case TMarkupToken::TKind::Open:
                break;
        }
        if (open.empty()) {
            if (token.Name != "xdxf" || sawRoot)
                throw TImportError(placeOf(token.Line) + ": это не XDXF: <" + token.Name +
                                   "> вместо корневого элемента <xdxf>");
            sawRoot = true;
            visual = token.Attribute("format") != "logical";
        }
        const std::string& name = token.Name;
        if (name == "ar") {
            const TXmlNode article = ReadXmlElement(tokens, token, placeOf);
            TForeignEntry entry;
            entry.Headwords = XdxfHeadwords(article);
            if (entry.Headwords.empty())
                throw TImportError(placeOf(token.Line) + ": у статьи нет заголовка <k>");
            TBodyWriter body;
            AppendXdxfArticle(article, visual, body);
            entry.Body = body.Take();
            entry.Where = placeOf(token.Line);
            entry.Progress = static_cast<double>(token.Offset) / text.size();
            sink(std::move(entry));
        } else if (name == "full_name" || name == "full_title" || (name == "title" && !fullTitle)) {
            dictionary.Title = XdxfLineText(ReadXmlElement(tokens, token, placeOf));
            fullTitle = name != "title";
        } else if (name == "description") {
            dictionary.Info = XdxfPlainText(ReadXmlElement(tokens, token, placeOf));
        } else if (name == "abbreviations") {
            AddAbbreviations(ReadXmlElement(tokens, token, placeOf), dictionary);
        } else if (!token.SelfClosing) {
            open.emplace_back(name, token.Line);
        }
    }
}

bool LooksLikeXdxf(const std::string& /*fileName*/, std::string_view content) {
    TXmlTokenizer tokens(WithoutBom(content));
    TMarkupToken token = tokens.Next();
    while (token.Kind == TMarkupToken::TKind::Text && IsBlank(token.Text)) token = tokens.Next();
    return token.Kind == TMarkupToken::TKind::Open && token.Name == "xdxf";
}
