/*
 * Turns INI text into sections of key and value pairs and answers lookups from them. Parse gathers
 * the lines of one section, within the size limit, and builds a TIniSection from them when the
 * next header or the end of the text comes. Names and keys are lowered both when stored and when
 * looked up, so both sides must keep using the same folding. Numbers are worked out from the
 * stored text at each request.
 */
#include "platform/IniFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/WholeFile.h"

namespace {

// Lowers ASCII letters only; Cyrillic bytes stay as they are, so names in Cyrillic still differ by
// case.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

// Reads a sign, digits and a fraction and ignores what follows: "-2.5kg" gives -2, "3.5" gives 4,
// "abc" gives 0. Results outside 16 bits are held at the nearest limit.
std::int16_t LeadingNumber(std::string_view value) {
    value = Trim(value);
    std::size_t pos = 0;
    bool negative = false;
    if (pos < value.size() && (value[pos] == '-' || value[pos] == '+'))
        negative = value[pos++] == '-';
    double number = 0;
    bool digits = false;
    while (pos < value.size() && value[pos] >= '0' && value[pos] <= '9') {
        number = number * 10 + (value[pos++] - '0');
        digits = true;
        // Already far beyond 16 bits, so further digits could not change the clamped result.
        if (number > 1e9) break;
    }
    if (pos < value.size() && value[pos] == '.') {
        double scale = 0.1;
        for (++pos; pos < value.size() && value[pos] >= '0' && value[pos] <= '9';
             ++pos, scale /= 10) {
            number += (value[pos] - '0') * scale;
            digits = true;
        }
    }
    if (!digits) return 0;
    if (negative) number = -number;
    const double rounded = std::nearbyint(number);  // half to even, as the platform rounds
    if (rounded > 32767) return 32767;
    if (rounded < -32768) return -32768;
    return static_cast<std::int16_t>(rounded);
}

TIniSection::TIniSection(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        // Only the first "=" splits: "a = b = c" gives key "a" and value "b = c".
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        FEntries.emplace_back(Lower(Trim(std::string_view(line).substr(0, equals))),
                              std::string(Trim(std::string_view(line).substr(equals + 1))));
    }
}

bool TIniSection::Has(std::string_view key) const {
    const std::string k = Lower(key);
    for (const auto& entry : FEntries) {
        if (entry.first == k) return true;
    }
    return false;
}

std::vector<std::string> TIniSection::Texts(std::string_view key) const {
    const std::string k = Lower(key);
    std::vector<std::string> texts;
    for (const auto& entry : FEntries) {
        if (entry.first == k) texts.push_back(entry.second);
    }
    return texts;
}

std::string TIniSection::LastText(std::string_view key) const {
    const std::vector<std::string> texts = Texts(key);
    return texts.empty() ? std::string() : texts.back();
}

// A missing key and a value without digits both give 0; Has tells them apart.
std::int16_t TIniSection::Number(std::string_view key) const {
    return LeadingNumber(LastText(key));
}

TIniFile TIniFile::Parse(std::string_view text) {
    TIniFile file;
    std::string name;
    std::vector<std::string> lines;
    std::size_t size = 0;  // of the section's text as the profile functions hand it over
    bool inSection = false;
    // Closes the section being gathered. The lines and size are reset even when a repeated name is
    // dropped, or they would run into the next section.
    const auto finish = [&] {
        if (inSection && file.FSections.count(Lower(name)) == 0)
            file.FSections.emplace(Lower(name), TIniSection(lines));
        lines.clear();
        size = 0;
    };
    std::istringstream input{std::string(text)};
    std::string line;
    while (std::getline(input, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view trimmed = Trim(line);
        if (trimmed.size() >= 2 && trimmed.front() == '[' &&
            trimmed.find(']') != std::string_view::npos) {
            finish();
            // Text after the bracket is ignored: "[ 12 ] note" names section "12".
            name = std::string(Trim(trimmed.substr(1, trimmed.find(']') - 1)));
            inSection = true;
            continue;
        }
        if (!inSection || trimmed.empty() || trimmed.front() == ';') continue;
        // Each line and its terminating NUL count against the section's buffer.
        if (size >= TIniSection::kMaxText) continue;
        std::string kept(trimmed);
        // With 3000 used, a line of 100 is cut to 70, which with its NUL fills 3071 exactly. The
        // check above keeps this subtraction from wrapping below zero.
        if (size + kept.size() + 1 > TIniSection::kMaxText)
            kept.resize(TIniSection::kMaxText - size - 1);
        size += kept.size() + 1;
        lines.push_back(std::move(kept));
    }
    finish();
    return file;
}

std::optional<TIniFile> TIniFile::Load(const std::string& fileName) {
    const std::optional<std::string> content = ReadWholeFile(fileName);
    if (!content) return std::nullopt;
    return Parse(*content);
}

// The pointer leads into this object's map and must not outlive it.
const TIniSection* TIniFile::Section(std::string_view name) const {
    const auto it = FSections.find(Lower(Trim(name)));
    return it == FSections.end() ? nullptr : &it->second;
}

// Sections "1", "2" and "4" count as 2. A section whose lines all lack "=" is empty and ends the
// count too.
int TIniFile::RecordCount() const {
    int n = 0;
    while (true) {
        const TIniSection* section = Section(std::to_string(n + 1));
        if (section == nullptr || section->Empty()) return n;
        ++n;
    }
}
