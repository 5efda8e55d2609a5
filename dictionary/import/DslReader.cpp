/*
 * Turns a DSL file and the files beside it into a dictionary description and a stream of entries.
 * ReadDsl reads the abbreviations first, then the cards, handing each to the sink as an entry, and
 * last the annotation; the title and languages come from the headers that ReadDslCards returns at
 * its end. File texts go through FileText, which inflates them if needed, and then through
 * TDslLines, which decodes them. LooksLikeDsl opens no file: it judges by the name and the bytes
 * it is given.
 */
#include "dictionary/import/DslReader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>
#include <utility>

#include "dictionary/import/DslBody.h"
#include "dictionary/import/DslCards.h"
#include "dictionary/import/DslHeadword.h"
#include "dictionary/import/DslLines.h"
#include "dictionary/import/Gzip.h"
#include "platform/WholeFile.h"

namespace {

// How much of a compressed file LooksLikeDsl inflates, and how many lines it
// looks at.
constexpr std::size_t kLookBytes = 16 * 1024;
constexpr int kLookLines = 32;

// Changes ASCII letters only and keeps the length, so that an offset found in the result also fits
// the original, as SplitExtension needs.
std::string Lowercase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// `file` without ".dsl" or ".dsl.dz" (in any case), and that ending.
std::pair<std::string, std::string> SplitExtension(const std::string& file) {
    const std::string lower = Lowercase(file);
    // The ending is cut from the name as it was written: "A.DSL" gives "A" and ".DSL", and the
    // abbreviations are then looked for under the same spelling first.
    for (const std::string_view ending : {".dsl.dz", ".dsl"})
        if (EndsWith(lower, ending)) {
            const std::size_t stem = file.size() - ending.size();
            return {file.substr(0, stem), file.substr(stem)};
        }
    return {file, ""};
}

// The text of `file`, inflated when it is compressed; nothing when it cannot
// be read.
std::optional<std::string> FileText(const std::string& file) {
    std::optional<std::string> bytes = ReadWholeFile(file);
    // Compression is told by the content and not by the name, so a compressed file named ".dsl" is
    // inflated as well.
    if (bytes && IsGzip(*bytes)) return Gunzip(*bytes, file);
    return bytes;
}

// The first file of `names` that can be read, and its text.
std::optional<std::pair<std::string, std::string>> FirstFile(
    const std::vector<std::string>& names) {
    // Only a file that cannot be read leads on to the next name. One that is read but holds
    // damaged compressed data throws out of here.
    for (const std::string& name : names)
        if (std::optional<std::string> text = FileText(name))
            return std::pair{name, std::move(*text)};
    return std::nullopt;
}

// The language names DSL headers use, as a Russian reader says them.
std::string LanguageName(const std::string& name) {
    static const std::map<std::string, std::string> kNames = {
        {"Belarusian", "белорусский"},
        {"Chinese", "китайский"},
        {"Czech", "чешский"},
        {"Dutch", "нидерландский"},
        {"English", "английский"},
        {"Finnish", "финский"},
        {"French", "французский"},
        {"German", "немецкий"},
        {"GermanNewSpelling", "немецкий"},
        {"Greek", "греческий"},
        {"Italian", "итальянский"},
        {"Japanese", "японский"},
        {"Kazakh", "казахский"},
        {"Latin", "латинский"},
        {"Polish", "польский"},
        {"Portuguese", "португальский"},
        {"Russian", "русский"},
        {"Spanish", "испанский"},
        {"Swedish", "шведский"},
        {"Tatar", "татарский"},
        {"Turkish", "турецкий"},
        {"Ukrainian", "украинский"},
    };
    // A name not in the table is shown as it is, "Klingon" for one. An empty name stays empty, and
    // LanguagesLine relies on that to tell a missing header.
    const auto found = kNames.find(name);
    return found == kNames.end() ? name : found->second;
}

std::string LanguagesLine(const TDslHeaders& headers) {
    const std::string index = LanguageName(headers.IndexLanguage);
    const std::string contents = LanguageName(headers.ContentsLanguage);
    if (!index.empty() && !contents.empty()) return "Языки: " + index + " → " + contents;
    if (!index.empty()) return "Язык слов: " + index;
    if (!contents.empty()) return "Язык статей: " + contents;
    return "";
}

// The annotation "<stem>.ann", its lines trimmed; "" when there is none.
std::string Annotation(const std::string& stem) {
    // Both spellings are tried because file names may be case-sensitive.
    const auto file = FirstFile({stem + ".ann", stem + ".ANN"});
    if (!file) return "";
    TDslLines lines(file->second, file->first);
    std::string text, line;
    // Blank lines at the start are dropped and a run of them shrinks to one: after "A" and one
    // blank line the text is "A\n\n", so a second blank line is skipped and "B" gives "A\n\nB".
    while (lines.Next(line)) {
        std::string trimmed = DslCollapseSpaces(line);
        if (trimmed.empty() && (text.empty() || EndsWith(text, "\n\n"))) continue;
        text += trimmed + "\n";
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// The headwords of a card: the words of each of its headword lines.
std::vector<std::string> Headwords(const TDslCard& card, const std::string& file) {
    std::vector<std::string> headwords;
    // A card may have thousands of headword lines: repeats are found by hash.
    std::unordered_set<std::string> seen;
    // The order of first appearance is kept. The insert copies the form into the set, so the form
    // itself can still be moved out afterwards.
    for (const std::string& line : card.HeadwordLines)
        for (std::string& form : DslHeadwordForms(line))
            if (seen.insert(form).second) headwords.push_back(std::move(form));
    // A single line without a word is allowed as long as another line of the card has one. The
    // message quotes the first line, so the card must have at least one.
    if (headwords.empty())
        throw TImportError(file + ":" + std::to_string(card.Line) + ": в заголовке статьи «" +
                           card.HeadwordLines.front() +
                           "» нет слова (только части в скобках {…} или пустые (…))");
    return headwords;
}

// The abbreviations of the file "<stem>_abrv.dsl" (or ".dsl.dz"): each
// headword of a card, explained by its body as one line of plain text.
std::vector<TForeignAbbreviation> Abbreviations(const std::string& stem,
                                                const std::string& extension) {
    // The ending of the dictionary itself comes first, then the plain and the compressed one,
    // without repeats: for "x.dsl.dz" the names are "x_abrv.dsl.dz" and "x_abrv.dsl". An empty
    // ending is passed over.
    std::vector<std::string> names;
    for (const std::string& ending : {extension, std::string(".dsl"), std::string(".dsl.dz")})
        if (!ending.empty() &&
            std::find(names.begin(), names.end(), stem + "_abrv" + ending) == names.end())
            names.push_back(stem + "_abrv" + ending);
    const auto file = FirstFile(names);
    std::vector<TForeignAbbreviation> abbreviations;
    if (!file) return abbreviations;
    TDslLines lines(file->second, file->first);
    ReadDslCards(lines, [&](TDslCard&& card) {
        std::string explanation = BodyPlainText(DslBody(card.BodyLines, ""));
        // Body lines become one line here; the collapsing after it removes the double spaces this
        // may leave.
        std::replace(explanation.begin(), explanation.end(), '\n', ' ');
        explanation = DslCollapseSpaces(explanation);
        if (explanation.empty()) return;
        // Each headword line gives one abbreviation in its shown form. Optional parts are not
        // multiplied out as Headwords does.
        for (const std::string& line : card.HeadwordLines) {
            const std::string abbreviation = DslHeadwordShown(line);
            if (!abbreviation.empty()) abbreviations.push_back({abbreviation, explanation});
        }
    });
    return abbreviations;
}

}  // namespace

TForeignDictionary ReadDsl(const std::string& file, const TEntrySink& sink) {
    const auto [stem, extension] = SplitExtension(file);
    TForeignDictionary dictionary;
    // Read before the cards, so that a damaged abbreviations file stops the import before the sink
    // has received an entry.
    dictionary.Abbreviations = Abbreviations(stem, extension);
    std::optional<std::string> text = FileText(file);
    if (!text) throw TImportError("Не могу прочитать файл " + file);
    TDslLines lines(std::move(*text), file);
    // Runs once per card while the file is still being decoded. An error in a later line therefore
    // comes after earlier entries were handed over, and whatever the sink throws ends the reading.
    const TDslHeaders headers = ReadDslCards(lines, [&](TDslCard&& card) {
        TForeignEntry entry;
        entry.Headwords = Headwords(card, file);
        // The first headword line, as shown, is what "~" in the body stands for.
        entry.Body = DslBody(card.BodyLines, DslHeadwordShown(card.HeadwordLines.front()));
        entry.Where = file + ":" + std::to_string(card.Line);
        entry.Progress = card.Progress;
        sink(std::move(entry));
    });
    // The headers are returned only when all cards are read, so the sink runs before the title is
    // known.
    dictionary.Title = headers.Name;
    dictionary.Info = LanguagesLine(headers);
    const std::string annotation = Annotation(stem);
    if (!annotation.empty())
        dictionary.Info += (dictionary.Info.empty() ? "" : "\n\n") + annotation;
    return dictionary;
}

bool LooksLikeDsl(const std::string& fileName, std::string_view content) {
    const auto [stem, extension] = SplitExtension(fileName);
    // The name is judged first, which spares inflating files that are refused anyway.
    if (extension.empty() || EndsWith(Lowercase(stem), "_abrv")) return false;
    TDslLines lines(IsGzip(content) ? GunzipStart(content, kLookBytes) : std::string(content),
                    fileName);
    // The start may end inside a character: what came before it is enough.
    std::vector<std::string> read;
    try {
        std::string line;
        // Only lines with something besides spaces and tabs are kept and counted, so each kept
        // line has a first character to look at below.
        while (read.size() < kLookLines && lines.Next(line))
            if (line.find_first_not_of(" \t") != std::string::npos) read.push_back(line);
    } catch (const TImportError&) {
    }
    if (read.empty()) return false;
    const std::string& first = read.front();
    // A header needs a capital ASCII letter right after "#": "#NAME" passes and "#hash" is treated
    // as a headword.
    if (first.size() >= 2 && first[0] == '#' && first[1] >= 'A' && first[1] <= 'Z') return true;
    // Without a header the first line must be unindented and the next non-blank one indented, as a
    // headword and its body are.
    return first[0] != ' ' && first[0] != '\t' && read.size() >= 2 &&
           (read[1][0] == ' ' || read[1][0] == '\t');
}
