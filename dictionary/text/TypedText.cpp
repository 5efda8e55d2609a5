/*
 * Turns words as typed into the internal Greek or Windows-1251 bytes that a search or lookup
 * takes, and turns internal headwords back into something readable. SearchString is the widest
 * path: it splits the arguments into words, picks one language for all of them from the first
 * letter that decides, then converts each word by the Russian or the Greek route. On the Greek
 * route an all-ASCII word goes through the transcription, and any other word is read letter by
 * letter and then has its closing sigmas corrected. Unreadable input leaves by an exception that
 * quotes the word and the refused character.
 */
#include "dictionary/text/TypedText.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "dictionary/text/BetaCode.h"
#include "dictionary/text/GreekUnicode.h"
#include "dictionary/text/UnitVorda000Greek.h"
#include "platform/CodePage.h"
#include "platform/Utf8.h"

namespace {

// The one UTF-8 character of `text` at `offset`.
std::string CharacterAt(const std::string& text, std::size_t offset) {
    // DecodeUtf8 moves `end` past the character, so the cut covers all its bytes. An offset at the
    // end of the text gives an empty string.
    std::size_t end = offset;
    if (end < text.size()) DecodeUtf8(text, end);
    return text.substr(offset, end - offset);
}

}  // namespace

// The message quotes the whole character, while Offset keeps only the byte where it starts.
TNotGreekException::TNotGreekException(const std::string& word, std::size_t offset)
    : TTypedTextException("В слове «" + word + "» не греческий знак: «" +
                          CharacterAt(word, offset) + "»"),
      Offset(offset) {}

TNotRussianException::TNotRussianException(const std::string& word, const std::string& character)
    : TTypedTextException("В слове «" + word + "» знак вне кодировки Windows-1251: «" + character +
                          "»") {}

std::string HexBytes(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Without the unsigned cast a byte such as 0xC0 could be negative, and the shift would
        // index outside kDigits. As 0xC0 it gives 'C', then '0'.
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
    // The cast matters where char is signed: there a UTF-8 lead byte is negative and would pass as
    // below 0x80. An empty word counts as transcription.
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Internal Greek with every sigma that ends a word made the final sigma
// ('r'), as a word typed in Unicode means it; a pattern sign after it leaves
// the word open.
ArticleText WithFinalSigma(ArticleText internal) {
    for (std::size_t i = 0; i < internal.size(); ++i) {
        if (internal[i] != 's' && internal[i] != 'S') continue;
        // Zero stands for the end of the word, which is neither a letter nor a pattern sign, so a
        // sigma in last place becomes final.
        const unsigned char next =
            i + 1 < internal.size() ? static_cast<unsigned char>(internal[i + 1]) : 0;
        // A diacritic prefix counts as a letter because it is written before the letter it belongs
        // to.
        const bool letter =
            (next >= 'a' && next <= 'y') || (next >= 'A' && next <= 'Y') || IsDiacriticPrefix(next);
        // Only these signs leave the word open: "λογοσ*" keeps 's', while a sigma before ')' or
        // '-' becomes 'r'.
        const bool open = next == '*' || next == '?' || next == '(' || next == '[';
        if (!letter && !open) internal[i] = 'r';
    }
    return internal;
}

// Splits arguments at spaces: a phrase typed as one argument is its words.
std::vector<std::string> WordsOf(const std::vector<std::string>& arguments) {
    std::vector<std::string> words;
    for (const std::string& argument : arguments) {
        std::size_t start = 0;
        // `start` may equal the size after a trailing space; the search then finds nothing and the
        // loop ends. Runs of spaces give empty pieces, which are dropped.
        while (start <= argument.size()) {
            const std::size_t space = argument.find(' ', start);
            const std::size_t end = space == std::string::npos ? argument.size() : space;
            if (end > start) words.push_back(argument.substr(start, end - start));
            if (space == std::string::npos) break;
            start = space + 1;
        }
    }
    return words;
}

// A Russian word in Windows-1251; a character the code page lacks is refused
// rather than read as '?', which a search would take for a wildcard.
std::string RussianWord(const std::string& word) {
    // The check below walks both forms in step and relies on one output byte for each character of
    // the word.
    const std::string bytes = Utf8ToWindows1251(word);
    std::size_t pos = 0;
    for (const char b : bytes) {
        const std::size_t at = pos;
        const char32_t cp = DecodeUtf8(word, pos);
        // A '?' in the bytes is genuine only if the word has one at the same place. In "сл漢во" the
        // third byte is '?' but the character is 漢, at bytes 4 to 6, and it is quoted whole.
        if (b == '?' && cp != U'?') throw TNotRussianException(word, word.substr(at, pos - at));
    }
    return bytes;
}

}  // namespace

ArticleText TypedGreek(const std::string& word) {
    // The transcription skips WithFinalSigma because it has its own sign for each sigma: "logo~"
    // gives "kocor", "logos" stays "kocos".
    if (IsTranscription(word)) return GlyphTextToGreek(word);
    std::string internal;
    std::size_t offset = 0;
    if (!UnicodeToGreek(word, internal, offset)) {
        throw TNotGreekException(word, offset);
    }
    return WithFinalSigma(internal);
}

ArticleText TypedPattern(const std::string& word) {
    if (IsTranscription(word)) return GlyphTextToGreek(word);
    std::string out;
    std::size_t pos = 0;
    while (pos < word.size()) {
        // Letters are tried before signs, and the position moves by the letter's full length in
        // the input, which may be several bytes.
        const TGreekLetter letter = ReadGreekLetter(word, pos);
        if (letter.Status == TGreekRead::Letter) {
            out += letter.Internal;
            pos += letter.Length;
            continue;
        }
        const char c = word[pos];
        // strchr also matches the terminating zero of its string, so a zero byte in the word has
        // to be refused separately.
        if (std::strchr("!*?()[]-", c) == nullptr || c == '\0') {
            throw TNotGreekException(word, pos);
        }
        out.push_back(c);
        ++pos;
    }
    // Sigmas are settled only once the signs are in place, since the sign after a sigma decides
    // its form.
    return WithFinalSigma(out);
}

// One language holds for the whole string. After a Russian first letter, a Greek letter in a later
// word is refused by RussianWord. `betaCode` has no effect on Russian words.
ArticleText SearchString(const std::vector<std::string>& arguments, bool betaCode) {
    const std::vector<std::string> words = WordsOf(arguments);
    bool russian = false;
    for (const std::string& word : words) {
        std::size_t pos = 0;
        bool decided = false;
        while (pos < word.size() && !decided) {
            const char32_t cp = DecodeUtf8(word, pos);
            // А to я, then Ё and ё, which lie outside that run. Signs and digits decide nothing,
            // so "*слово" is Russian; an ASCII letter means Greek, as in the transcription.
            if ((cp >= 0x410 && cp <= 0x44F) || cp == 0x401 || cp == 0x451)
                russian = decided = true;
            else if (IsGreekLetterCodePoint(cp) ||
                     (cp < 0x80 && std::isalpha(static_cast<int>(cp))))
                decided = true;
        }
        if (decided) break;
    }
    // With no deciding letter, or no words at all, the string still gets the Greek mark.
    std::string s(1, static_cast<char>(russian ? mkRussian : mkGreek));
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) s.push_back(' ');
        s += russian    ? RussianWord(words[i])
             : betaCode ? TypedBetaPattern(words[i])
                        : TypedPattern(words[i]);
    }
    return s;
}

std::string ShownHeadword(const std::string& headword) {
    for (std::size_t i = 0; i < headword.size(); ++i) {
        const auto b = static_cast<unsigned char>(headword[i]);
        const bool letter =
            !GreekLetterToUnicode(0, b).empty() || b == '-' || b == '[' || b == ']' || b == '_';
        // A prefix needs a letter after it that can carry it. The loop then visits that letter on
        // its own too.
        const bool prefix =
            IsDiacriticPrefix(b) && i + 1 < headword.size() &&
            !GreekLetterToUnicode(b, static_cast<unsigned char>(headword[i + 1])).empty();
        // One byte without a Unicode form turns the whole headword into hexadecimal, so the two
        // forms are never mixed: "k\x01" gives "6B 01".
        if (!letter && !prefix) return HexBytes(headword);
    }
    return GreekToUnicode(headword);
}
