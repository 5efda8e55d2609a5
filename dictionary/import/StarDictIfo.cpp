/*
 * Recognises and parses the key=value description of a StarDict dictionary. The input passes three
 * checks in turn: the fixed first line, UTF-8 over all bytes, then each key's own rule; the first
 * failure throws TImportError. The quick look at a file's start and the full read share one
 * first-line test, so both agree on what counts as such a file.
 */
#include "dictionary/import/StarDictIfo.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "dictionary/import/ForeignDictionary.h"
#include "platform/Utf8.h"
#include "platform/WholeFile.h"

namespace {

constexpr std::string_view kFirstLine = "StarDict's dict ifo file";

// substr clamps its length, so text shorter than the three-byte mark compares unequal and comes
// back whole.
std::string_view WithoutBom(std::string_view text) {
    return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

// from_chars takes no leading space or sign here and stops at the first character that is no
// digit. Comparing `end` with the end of the text therefore refuses "12a", and a value too big for
// 64 bits comes back as an error.
std::optional<std::uint64_t> Number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

bool StartsAsStarDictIfo(std::string_view content) {
    content = WithoutBom(content);
    // Without a newline find gives npos and the whole content counts as the line, so a start cut
    // inside the first line does not match.
    std::string_view line = content.substr(0, content.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line == kFirstLine;
}

TStarDictIfo ReadStarDictIfo(const std::string& file) {
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) throw TImportError("Не могу прочитать файл " + file);
    if (!StartsAsStarDictIfo(*bytes))
        throw TImportError(file +
                           ":1: это не описание словаря StarDict: первая строка должна "
                           "быть «StarDict's dict ifo file»");
    std::size_t bad = 0;
    if (!IsUtf8(*bytes, &bad))
        throw TImportError(
            file + ":" +
            std::to_string(1 + std::count(bytes->begin(), bytes->begin() + bad, '\n')) +
            ": текст не в UTF-8");

    TStarDictIfo ifo;
    // Separate flags, because a count of 0 and an empty title are accepted values; only a missing
    // key is refused.
    bool hasBookName = false;
    bool hasWordCount = false;
    std::istringstream lines(std::string(WithoutBom(*bytes)));
    std::string line;
    // Drops the first line, checked above, so that `number` begins at 2 and matches the file's
    // numbering.
    std::getline(lines, line);
    for (int number = 2; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the first "=" splits the line: "description=a=b" gives the value "a=b". A repeated
        // key keeps its last value.
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        const std::string where = file + ":" + std::to_string(number) + ": ";
        auto number64 = [&]() {
            const std::optional<std::uint64_t> parsed = Number(value);
            if (!parsed) throw TImportError(where + key + "=" + value + " — здесь нужно число");
            return *parsed;
        };
        if (key == "version") {
            if (value != "2.4.2" && value != "3.0.0")
                throw TImportError(where + "версия StarDict " + value +
                                   " неизвестна (читаются 2.4.2 и 3.0.0)");
            ifo.Version = value;
        } else if (key == "bookname") {
            ifo.BookName = value;
            hasBookName = true;
        } else if (key == "wordcount") {
            ifo.WordCount = number64();
            hasWordCount = true;
        } else if (key == "synwordcount") {
            ifo.SynWordCount = number64();
        } else if (key == "idxoffsetbits") {
            // The width decides where each .idx record ends, so a wrong one would misread every
            // record after the first.
            const std::uint64_t bits = number64();
            if (bits != 32 && bits != 64)
                throw TImportError(where + "idxoffsetbits может быть только 32 или 64, а не " +
                                   value);
            ifo.IdxOffsetBits = static_cast<int>(bits);
        } else if (key == "sametypesequence") {
            for (const char type : value)
                if (!((type >= 'a' && type <= 'z') || (type >= 'A' && type <= 'Z')))
                    throw TImportError(where + "sametypesequence=" + value +
                                       " — типы полей обозначаются латинскими буквами");
            ifo.SameTypeSequence = value;
        } else if (key == "description") {
            ifo.Description = value;
        } else if (key == "author") {
            ifo.Author = value;
        } else if (key == "email") {
            ifo.Email = value;
        } else if (key == "website") {
            ifo.Website = value;
        } else if (key == "date") {
            ifo.Date = value;
        }
    }
    if (!hasBookName) throw TImportError(file + ": нет строки bookname= с названием словаря");
    if (!hasWordCount) throw TImportError(file + ": нет строки wordcount= с числом слов");
    return ifo;
}
