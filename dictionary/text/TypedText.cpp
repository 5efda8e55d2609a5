#include "dictionary/text/TypedText.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "dictionary/text/GreekUnicode.h"
#include "dictionary/text/UnitVorda000Greek.h"
#include "platform/CodePage.h"
#include "platform/Utf8.h"

TNotGreekException::TNotGreekException(const std::string& word, std::size_t offset)
    : TException("В слове «" + word + "» не греческий знак: «" + word.substr(offset) + "»") {}

std::string HexBytes(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (i > 0) out.push_back(' ');
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0F]);
    }
    return out;
}

namespace {

// An all-ASCII word is typed in the Vorda000 transcription.
bool IsTranscription(const std::string& word) {
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

ArticleText TypedGreek(const std::string& word) {
    if (IsTranscription(word)) return GlyphTextToGreek(word);
    std::string internal;
    std::size_t offset = 0;
    if (!UnicodeToGreek(word, internal, offset)) {
        throw TNotGreekException(word, offset);
    }
    return internal;
}

ArticleText TypedPattern(const std::string& word) {
    if (IsTranscription(word)) return GlyphTextToGreek(word);
    std::string out;
    std::size_t pos = 0;
    while (pos < word.size()) {
        const TGreekLetter letter = ReadGreekLetter(word, pos);
        if (letter.Status == TGreekRead::Letter) {
            out += letter.Internal;
            pos += letter.Length;
            continue;
        }
        const char c = word[pos];
        if (std::strchr("!*?()[]-", c) == nullptr || c == '\0') {
            throw TNotGreekException(word, pos);
        }
        out.push_back(c);
        ++pos;
    }
    return out;
}

ArticleText SearchString(const std::vector<std::string>& words) {
    bool russian = false;
    for (const std::string& word : words) {
        std::size_t pos = 0;
        bool decided = false;
        while (pos < word.size() && !decided) {
            const char32_t cp = DecodeUtf8(word, pos);
            if ((cp >= 0x410 && cp <= 0x44F) || cp == 0x401 || cp == 0x451)
                russian = decided = true;
            else if (IsGreekLetterCodePoint(cp) ||
                     (cp < 0x80 && std::isalpha(static_cast<int>(cp))))
                decided = true;
        }
        if (decided) break;
    }
    std::string s(1, static_cast<char>(russian ? mkRussian : mkGreek));
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) s.push_back(' ');
        s += russian ? Utf8ToWindows1251(words[i]) : TypedPattern(words[i]);
    }
    return s;
}

std::string ShownHeadword(const std::string& headword) {
    for (std::size_t i = 0; i < headword.size(); ++i) {
        const auto b = static_cast<unsigned char>(headword[i]);
        const bool letter =
            !GreekLetterToUnicode(0, b).empty() || b == '-' || b == '[' || b == ']' || b == '_';
        const bool prefix =
            IsDiacriticPrefix(b) && i + 1 < headword.size() &&
            !GreekLetterToUnicode(b, static_cast<unsigned char>(headword[i + 1])).empty();
        if (!letter && !prefix) return HexBytes(headword);
    }
    return GreekToUnicode(headword);
}
