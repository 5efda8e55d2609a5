#pragma once
// INI files (the calendar's data files, the font tool's instructions) read
// the way the private-profile functions read them. The calendar's sections
// are named by numbers; a section's text is cut
// at 3,071 characters; each line splits at its first "=" into a key and a
// value, both trimmed; keys compare in lower case; a line without "=" is
// skipped. Text stays in its bytes (Windows-1251).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One section: its entries in file order.
class TIniSection {
public:
    static constexpr std::size_t kMaxText = 3071;

    // Parses the lines of a section (already cut to kMaxText).
    explicit TIniSection(const std::vector<std::string>& lines);

    bool Empty() const { return FEntries.empty(); }
    bool Has(std::string_view key) const;
    // Every value of `key`, in file order.
    std::vector<std::string> Texts(std::string_view key) const;
    // The last value of `key`, or "" when there is none.
    std::string LastText(std::string_view key) const;
    // The last value of `key` as a number: its leading decimal number
    // (a minus sign allowed, none reads as 0), rounded half to even and
    // held in 16 bits.
    std::int16_t Number(std::string_view key) const;

    const std::vector<std::pair<std::string, std::string>>& Entries() const { return FEntries; }

private:
    std::vector<std::pair<std::string, std::string>> FEntries;  // lower-case key, value
};

// The leading decimal number of `value`, as Number reads it.
std::int16_t LeadingNumber(std::string_view value);

class TIniFile {
public:
    // Reads `fileName`; nullopt when it cannot be read.
    static std::optional<TIniFile> Load(const std::string& fileName);
    // Parses the text of a file.
    static TIniFile Parse(std::string_view text);

    // The section named `name` (names compare without regard to case), or
    // nullptr when the file has none.
    const TIniSection* Section(std::string_view name) const;
    // The number of records: sections "1", "2", ... up to the first one that
    // is missing or empty.
    int RecordCount() const;

private:
    std::map<std::string, TIniSection> FSections;  // by lower-case name; the first of a name wins
};
