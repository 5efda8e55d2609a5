/*
 * Converts a dictionary's description between a structure and a text of tab-separated lines, each
 * led by a field name. Formatting escapes every value so that it stays on one line within its
 * column, and parsing splits lines and columns first and unescapes afterwards. ReadDictionaryAbout
 * applies the parser to a file in the given folder.
 */
#include "dictionary/engine/DictionaryAbout.h"

#include "platform/WholeFile.h"

namespace {

// A value on one line: tabs become spaces, line breaks "\n".
std::string Escaped(std::string_view value) {
    std::string out;
    for (const char c : value) {
        // Doubling the backslash keeps a literal backslash followed by 'n' distinct from a line
        // break. Tabs and carriage returns are not restored on reading.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            continue;
        else
            out.push_back(c == '\t' ? ' ' : c);
    }
    return out;
}

std::string Unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end is kept as it is; before any character but 'n' it is dropped
        // and that character stays.
        if (value[i] == '\\' && i + 1 < value.size()) {
            ++i;
            out.push_back(value[i] == 'n' ? '\n' : value[i]);
        } else {
            out.push_back(value[i]);
        }
    }
    return out;
}

}  // namespace

const std::string* TDictionaryAbout::Explain(std::string_view abbreviation) const {
    for (const TDictionaryAbbreviation& row : Abbreviations) {
        // The first exact match wins. The pointer leads into this object's own list, so it must
        // not outlive the object or a change to the list.
        if (row.Abbreviation == abbreviation) return &row.Explanation;
    }
    return nullptr;
}

std::string FormatDictionaryAbout(const TDictionaryAbout& about) {
    std::string text = "# Описание словаря для Vorda: название, сведения, сокращения.\n";
    text += "title\t" + Escaped(about.Title) + "\n";
    text += "info\t" + Escaped(about.Info) + "\n";
    for (const TDictionaryAbbreviation& row : about.Abbreviations)
        text += "abbr\t" + Escaped(row.Abbreviation) + "\t" + Escaped(row.Explanation) + "\n";
    return text;
}

TDictionaryAbout ParseDictionaryAbout(std::string_view text) {
    TDictionaryAbout about;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // For a last line without a break this goes one past the size, which ends the loop.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, tab);
        const std::string_view value = line.substr(tab + 1);
        if (name == "title") {
            about.Title = Unescaped(value);
        } else if (name == "info") {
            about.Info = Unescaped(value);
        } else if (name == "abbr") {
            // Only the first tab splits the value; further ones stay in the explanation. A row
            // without it is dropped.
            const auto second = value.find('\t');
            if (second == std::string_view::npos) continue;
            about.Abbreviations.push_back(
                {Unescaped(value.substr(0, second)), Unescaped(value.substr(second + 1))});
        }
    }
    return about;
}

std::optional<TDictionaryAbout> ReadDictionaryAbout(const std::string& folder) {
    const std::optional<std::string> text = ReadWholeFile(folder + "/" + kDictionaryAboutName);
    if (!text) return std::nullopt;
    return ParseDictionaryAbout(*text);
}
