/*
 * Turns a dictd index and its data file into entries handed to a sink. The whole index is parsed
 * and checked first, with headwords gathered by the byte range they point to; only then are the
 * bodies cut out of the data and sent on, in order of offset. A malformed index line therefore
 * throws before the sink has received anything. The title and description come from special index
 * words and are returned at the end, not passed to the sink.
 */
#include "dictionary/import/DictdReader.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "dictionary/import/Gzip.h"
#include "platform/Utf8.h"
#include "platform/WholeFile.h"

namespace {

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A number in dictd's base-64 (most significant digit first); nullopt for
// anything else, or one past 2^48.
std::optional<std::uint64_t> Base64Number(std::string_view digits) {
    // Eight digits of six bits make 48 bits, so the sum below cannot overflow.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = kBase64.find(c);
        if (digit == std::string_view::npos) return std::nullopt;
        // "BA" gives 1 * 64 + 0 = 64, since B is digit 1 and A is digit 0.
        value = value * 64 + digit;
    }
    return value;
}

struct TIndexLine {
    std::string Word;
    std::uint64_t Offset = 0;
    std::uint64_t Length = 0;
};

std::optional<TIndexLine> ParseIndexLine(std::string_view line) {
    const auto first = line.find('\t');
    // With no first tab, second is npos too, so the one test below covers both; a third tab also
    // rejects the line.
    const auto second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    if (second == std::string_view::npos || line.find('\t', second + 1) != std::string_view::npos)
        return std::nullopt;
    const auto offset = Base64Number(line.substr(first + 1, second - first - 1));
    const auto length = Base64Number(line.substr(second + 1));
    if (first == 0 || !offset || !length) return std::nullopt;
    return TIndexLine{std::string(line.substr(0, first)), *offset, *length};
}

// The data file beside the index, read whole and inflated.
std::pair<std::string, std::string> ReadDataFile(const std::string& indexFile) {
    constexpr std::string_view kIndex = ".index";
    const bool named =
        indexFile.size() >= kIndex.size() &&
        indexFile.compare(indexFile.size() - kIndex.size(), kIndex.size(), kIndex) == 0;
    const std::string base =
        named ? indexFile.substr(0, indexFile.size() - kIndex.size()) : indexFile;
    // The plain file wins when both exist; one that cannot be read is passed over for the next.
    for (const std::string& name : {base + ".dict", base + ".dict.dz"}) {
        std::optional<std::string> bytes = ReadWholeFile(name);
        if (!bytes) continue;
        // Compression is judged by the content, not the name, so a gzipped ".dict" is inflated as
        // well. The name is returned for use in error messages.
        if (IsGzip(*bytes)) return {name, Gunzip(*bytes, name)};
        return {name, std::move(*bytes)};
    }
    throw TImportError("Нет файла статей dictd рядом с указателем " + indexFile + ": " + base +
                       ".dict или " + base + ".dict.dz");
}

// The text of a description entry without the line dictfmt puts first
// ("00-database-short", ...) when it has one.
std::string DescriptionText(std::string text) {
    if (text.rfind("00-database-", 0) == 0 || text.rfind("00database", 0) == 0) {
        const auto end = text.find('\n');
        // A text that is nothing but the heading line becomes empty.
        text = end == std::string::npos ? std::string() : text.substr(end + 1);
    }
    const auto first = text.find_first_not_of(" \t\n");
    const auto last = text.find_last_not_of(" \t\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// `text` in lower case, for the letters whose case dictfmt folds in the
// index: Latin, Greek and Cyrillic.
std::string Folded(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // DecodeUtf8 moves pos past the character it reads, which is what advances this loop.
        char32_t cp = DecodeUtf8(text, pos);
        if ((cp >= 'A' && cp <= 'Z') || (cp >= 0x391 && cp <= 0x3AB) ||
            (cp >= 0x410 && cp <= 0x42F))
            cp += 0x20;
        else if (cp >= 0x400 && cp <= 0x40F)
            cp += 0x50;
        else if (cp == 0x386)
            cp = 0x3AC;
        else if (cp >= 0x388 && cp <= 0x38A)
            cp += 0x25;
        else if (cp == 0x38C)
            cp = 0x3CC;
        else if (cp == 0x38E || cp == 0x38F)
            cp += 0x3F;
        AppendUtf8(out, cp);
    }
    return out;
}

// An entry's text as a body. dictfmt repeats the headword at the start of
// the first line, as the dictionary writes it (the index folds its case):
// the article shows it already, so it leaves the body and, when it is the
// first headword, becomes its written form.
std::vector<TBodyPiece> BodyOf(std::string_view text, std::vector<std::string>& headwords) {
    const auto firstLine = text.substr(0, text.find('\n'));
    // Headwords are tried in index order and the first that matches the start of the line ends the
    // search. When none matches, the text keeps its first line whole.
    for (std::size_t i = 0; i < headwords.size(); ++i) {
        const std::string folded = Folded(headwords[i]);
        std::size_t end = 0;
        while (end < firstLine.size() && firstLine[end] != ' ' && firstLine[end] != '\n') ++end;
        // A headword may be a phrase: take as many words as it has.
        for (std::size_t words = std::count(headwords[i].begin(), headwords[i].end(), ' ');
             words > 0 && end < firstLine.size(); --words) {
            // Steps over the space between two words. For the headword "ad hoc", which has one
            // space, a line "Ad hoc for this" is first cut at 2, then at 6, giving "Ad hoc".
            ++end;
            while (end < firstLine.size() && firstLine[end] != ' ') ++end;
        }
        const std::string_view written = firstLine.substr(0, end);
        // Both sides are folded, so capitals in the index do not prevent a match.
        if (Folded(written) != folded) continue;
        // A match on a later headword still removes the words from the body, but leaves the
        // spelling of the index in place.
        if (i == 0) headwords[0] = std::string(written);
        text.remove_prefix(end);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        break;
    }
    while (!text.empty() && (text.front() == '\n' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    TBodyWriter body;
    body.Lines(text);
    return body.Take();
}

}  // namespace

bool LooksLikeDictdIndex(const std::string& fileName, std::string_view content) {
    constexpr std::string_view kSuffix = ".index";
    if (fileName.size() < kSuffix.size() ||
        fileName.compare(fileName.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return false;
    // One well-formed first line is enough here; ReadDictd checks the rest.
    return ParseIndexLine(content.substr(0, content.find('\n'))).has_value();
}

TForeignDictionary ReadDictd(const std::string& indexFile, const TEntrySink& sink) {
    const std::optional<std::string> index = ReadWholeFile(indexFile);
    if (!index) throw TImportError("Не могу прочитать файл " + indexFile);
    const auto [dataFile, data] = ReadDataFile(indexFile);

    TForeignDictionary dictionary;
    // The headwords of each entry by its place in the data file, which is the
    // source's order.
    struct TPlace {
        std::vector<std::string> Headwords;
        std::string Where;
    };
    // Lines with the same offset and length are one entry: "color" and "colour", both at 0 with
    // length 64, become two headwords of a single article. The map's ordering by offset also
    // restores the order of the data file, whatever order the index is in.
    std::map<std::pair<std::uint64_t, std::uint64_t>, TPlace> places;
    std::istringstream lines(*index);
    std::string line;
    // Empty lines are counted too, so the number in messages matches the line in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // A carriage return left here would count as a digit of the length and make the line
        // invalid.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::string where = indexFile + ":" + std::to_string(number);
        const std::optional<TIndexLine> parsed = ParseIndexLine(line);
        if (!parsed)
            throw TImportError(where +
                               ": строка указателя dictd должна быть «слово, смещение, длина» "
                               "через табуляцию");
        // The offset is tested first, so the subtraction cannot wrap below zero; adding offset and
        // length instead would need its own care with large values.
        if (parsed->Offset > data.size() || parsed->Length > data.size() - parsed->Offset)
            throw TImportError(where + ": статья «" + parsed->Word + "» выходит за конец файла " +
                               dataFile + " (смещение " + std::to_string(parsed->Offset) +
                               ", длина " + std::to_string(parsed->Length) + ", в файле " +
                               std::to_string(data.size()) + " байт)");
        // Words with this prefix describe the dictionary and never become entries, even those
        // whose text is not used.
        if (parsed->Word.rfind("00database", 0) == 0) {
            const std::string text = data.substr(parsed->Offset, parsed->Length);
            if (parsed->Word == "00databaseshort") dictionary.Title = DescriptionText(text);
            if (parsed->Word == "00databaseinfo") dictionary.Info = DescriptionText(text);
            continue;
        }
        TPlace& place = places[{parsed->Offset, parsed->Length}];
        // An entry shared by several index lines is reported under the first of them.
        if (place.Headwords.empty()) place.Where = where;
        place.Headwords.push_back(parsed->Word);
    }
    for (auto& [range, place] : places) {
        TForeignEntry entry;
        // BodyOf may rewrite the first headword, so it has to run before the headwords are moved
        // into the entry.
        entry.Body =
            BodyOf(std::string_view(data).substr(range.first, range.second), place.Headwords);
        entry.Headwords = std::move(place.Headwords);
        entry.Where = std::move(place.Where);
        // Progress is where the entry starts, not where it ends: offset 500 in 2000 bytes gives
        // 0.25. With empty data only zero-length entries at 0 get this far, and they report 1.0 to
        // avoid dividing by zero.
        entry.Progress = data.empty() ? 1.0 : static_cast<double>(range.first) / data.size();
        sink(std::move(entry));
    }
    return dictionary;
}
