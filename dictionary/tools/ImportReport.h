#pragma once
// What an import could not keep as it was: each character our format
// cannot hold, what it was written as, how often and in which entries; and
// the headwords that are not Greek, which lookup cannot reach.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class TImportReport {
public:
    // `cp` (in the entry at `where`) was written as `written` ("" for
    // nothing).
    void Replaced(char32_t cp, std::string_view written, const std::string& where);
    // An entry whose headword does not begin with a Greek letter.
    void NotGreekHeadword(std::string_view headword, const std::string& where);

    bool Empty() const { return FCharacters.empty() && FNotGreek == 0; }
    // Whether a character was replaced (what --strict refuses).
    bool HasReplacements() const { return !FCharacters.empty(); }
    // The first replaced character with its first place, for a refusal.
    std::string FirstReplacement() const;

    // The report, one line per character, in Russian.
    std::string Format() const;

    // How many headwords were not Greek.
    std::size_t NotGreekCount() const { return FNotGreek; }

private:
    struct TCharacter {
        std::string Written;
        std::size_t Count = 0;
        std::size_t Entries = 0;  // in how many entries
        std::string LastWhere;
        std::vector<std::string> Places;  // the first few
        std::size_t Order = 0;            // when it was first met
    };
    std::map<char32_t, TCharacter> FCharacters;
    std::size_t FNotGreek = 0;
    std::vector<std::string> FNotGreekExamples;
};
