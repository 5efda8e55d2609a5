#pragma once
// Headword keys read straight from article text, so that lookups compare
// keys without building them.

#include <cstddef>
#include <string>
#include <string_view>

// The two key rules: a stored headword skips '_' and 0xA0, a typed word ends
// at them.
enum class TKeyRule { Headword, Typed };

// Yields the key bytes of a text one by one.
class THeadwordKeyReader {
public:
    THeadwordKeyReader(std::string_view text, TKeyRule rule) : FText(text), FRule(rule) {}

    // The next key byte, or -1 once the key has ended.
    int Next() {
        while (FPos < FText.size()) {
            const auto b = static_cast<unsigned char>(FText[FPos++]);
            if (b >= 'a' && b <= 'z') return b;
            if (b >= 'A' && b <= 'Y') return b + 32;
            if ((b >= 0xC0 && b <= 0xDC) || b == '-' || b == '[' || b == ']') continue;
            if ((b == '_' || b == 0xA0) && FRule == TKeyRule::Headword) continue;
            break;
        }
        FPos = FText.size();
        return -1;
    }

private:
    std::string_view FText;
    TKeyRule FRule;
    std::size_t FPos = 0;
};

// Article text with a leading mkHeadMark pair (0x80 and its argument) skipped.
inline std::string_view SkipHeadMark(std::string_view text) {
    if (!text.empty() && static_cast<unsigned char>(text[0]) == 0x80) {
        text.remove_prefix(text.size() < 2 ? text.size() : 2);
    }
    return text;
}

// The whole key of `text`.
inline std::string KeyOf(std::string_view text, TKeyRule rule) {
    std::string key;
    THeadwordKeyReader reader(text, rule);
    for (int b = reader.Next(); b >= 0; b = reader.Next()) key.push_back(static_cast<char>(b));
    return key;
}

// Length of the common prefix of the headword key of `text` and `key`.
inline std::size_t CommonKeyPrefix(std::string_view text, std::string_view key) {
    THeadwordKeyReader reader(text, TKeyRule::Headword);
    std::size_t d = 0;
    while (d < key.size() && reader.Next() == static_cast<unsigned char>(key[d])) ++d;
    return d;
}

// The headword of `text` as lists show it: the leading run of letters, '-',
// '[', ']', '_' and diacritic prefixes (0xC0-0xDC), after a leading
// mkHeadMark pair.
inline std::string HeadwordTextOfText(std::string_view text) {
    const std::string_view rest = SkipHeadMark(text);
    std::size_t length = 0;
    while (length < rest.size()) {
        const auto b = static_cast<unsigned char>(rest[length]);
        if (!(b == '-' || (b >= 'A' && b <= 'Y') || b == '[' || b == ']' || b == '_' ||
              (b >= 'a' && b <= 'z') || (b >= 0xC0 && b <= 0xDC)))
            break;
        ++length;
    }
    return std::string(rest.substr(0, length));
}
