#pragma once
// What an imported dictionary says about itself, kept beside its files in
// "vorda.about": its title (the window's caption and the Dictionaries
// menu), its description, and the abbreviations it explains.
//
// Format: UTF-8 text, one field per line, "<name><TAB><value>"; names are
// "title", "info" (a line break in the value is written "\n", a backslash
// "\\") and "abbr" ("abbr<TAB>abbreviation<TAB>explanation"). Lines that
// start with '#' and names we do not know are skipped, so that a later
// version may add fields.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kDictionaryAboutName = "vorda.about";

struct TDictionaryAbbreviation {
    std::string Abbreviation;
    std::string Explanation;

    bool operator==(const TDictionaryAbbreviation&) const = default;
};

struct TDictionaryAbout {
    std::string Title;
    std::string Info;
    std::vector<TDictionaryAbbreviation> Abbreviations;

    bool operator==(const TDictionaryAbout&) const = default;

    // The explanation of `abbreviation` (UTF-8), or nullptr.
    const std::string* Explain(std::string_view abbreviation) const;
};

// The file's text.
std::string FormatDictionaryAbout(const TDictionaryAbout& about);
// Reads the text back; lines that do not parse are skipped.
TDictionaryAbout ParseDictionaryAbout(std::string_view text);
// The description of the dictionary in `folder`, nullopt when it has none
// or it cannot be read.
std::optional<TDictionaryAbout> ReadDictionaryAbout(const std::string& folder);
