// Byte classes, spacing of punctuation, words and the reading state of an
// ArticleText.

#include "dictionary/text/UnitVorda000Markup.h"

// The tests climb through the byte values and each relies on those above it, so their order
// matters. 0x24 and 0x26 must be ruled out before the punctuation range that contains them, and
// '[' (0x5B) must be accepted before the invalid range up to 0x60. mkHitMarker (0x1E) is invalid
// here; the renderer looks for it before it asks for the class.
TByteClass ByteClassOf(unsigned char b) {
    if (b <= 0x02) return TByteClass::Invalid;
    if (b <= 0x15) return TByteClass::Control;
    if (b <= 0x1E) return TByteClass::Invalid;
    if (b == mkMarker) return TByteClass::Control;
    if (b == 0x24 || b == 0x26) return TByteClass::Invalid;
    // Digits and '-' fall in this class too, though they start words; TRenderer::Step separates
    // them before it calls PunctuationOf.
    if (b <= 0x3F || b == '[') return TByteClass::Punctuation;
    if (b == 0x40) return TByteClass::Invalid;
    if (b <= 0x5A) return TByteClass::Letter;
    if (b <= 0x60) return TByteClass::Invalid;
    if (b <= 0x7A) return TByteClass::Letter;
    if (b <= 0x7F) return TByteClass::Invalid;
    if (b <= 0x92) return TByteClass::Escape;
    if (b <= 0xBF) return TByteClass::Invalid;
    return TByteClass::Letter;
}

TPunctuation PunctuationOf(unsigned char b) {
    switch (b) {
        case ' ':
            // A written space neither pays an owed space nor owes another, so a comma followed by
            // a space shows one space, not two.
            return {' ', false, false};
        case '!':
            return {'!', false, true};
        case '"':
            // The square brackets are coded as the two quote signs, because '[' itself starts a
            // word and is shown there as a round bracket.
            return {'[', true, false};
        case '#':
            return {'\x85', true, true};  // ellipsis
        case '%':
            return {'%', false, true};
        case '\'':
            return {']', false, true};
        case '(':
            return {'(', true, false};
        case ')':
            return {')', false, true};
        case '*':
            return {'*', true, false};
        case '+':
            return {'+', true, true};
        case ',':
            return {',', false, true};
        case '.':
            return {'.', false, true};
        case '/':
            return {'/', false, false};
        case ':':
            return {':', false, true};
        case ';':
            return {';', false, true};
        case '<':
            return {'\xAB', true, false};  // opening guillemet
        case '=':
            return {'=', true, true};
        case '>':
            return {'\xBB', false, true};  // closing guillemet
        case '?':
            return {'?', false, true};
        default:
            // Bytes without an entry, such as digits, stand for themselves and ask for no spaces.
            return {static_cast<char>(b), false, false};
    }
}

bool IsWordStart(unsigned char b) {
    return ByteClassOf(b) == TByteClass::Letter || (b >= '0' && b <= '9') || b == '-' || b == '[' ||
           b == mkMarker;
}

bool IsWordByte(unsigned char b) {
    // The range 0x41-0x7E also takes in '[', ']' and '_', which the renderer rewrites inside a
    // word, and bytes such as '~' that are invalid on their own. Inside a word these do not become
    // '#'.
    return b == mkMarker || b == '-' || b == '.' || (b >= '0' && b <= '9') ||
           (b >= 0x41 && b <= 0x7E) || b >= 0xC0;
}

bool IsSymbolLetter(unsigned char b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0xC0;
}

// Language and style codes return at once. The four meaning codes leave the switch by break and
// share the reset to plain Russian at the end.
bool TReadingState::Apply(unsigned char code) {
    switch (code) {
        case mkPlain:
            Style = TTextStyle::Plain;
            return false;
        case mkBold:
            Style = TTextStyle::Bold;
            return false;
        case mkItalic:
            Style = TTextStyle::Italic;
            return false;
        case mkLatin:
            Language = TRunLanguage::Latin;
            return false;
        case mkRussian:
            Language = TRunLanguage::Russian;
            return false;
        case mkGreek:
            Language = TRunLanguage::Greek;
            return false;
        case mkSymbol:
            Language = TRunLanguage::Symbol;
            return false;
        case mkMeaning:
            ++Counters[Level];
            break;
        case mkMeaningDown:
            // Level stops at 2, the last index of Counters. A further step down at that level only
            // restarts its counter at 1.
            if (Level < 2) ++Level;
            Counters[Level] = 1;
            break;
        case mkMeaningUp:
            // The outer counter was kept while the inner level ran, so going up from 2.1 gives 3.
            if (Level >= 1) --Level;
            ++Counters[Level];
            break;
        case mkMeaningTop:
            // Only level 2 jumps to the top; from level 1 this code counts on at level 1, as
            // mkMeaning does.
            if (Level == 2) Level = 0;
            ++Counters[Level];
            break;
        default:
            return false;
    }
    Language = TRunLanguage::Russian;
    Style = TTextStyle::Plain;
    return true;
}

// `pos` must lie inside the text, since the byte there is read unchecked. Whatever byte follows
// the code is taken as its argument, even a control code.
TEscape ReadEscape(std::string_view text, std::size_t& pos) {
    const auto code = static_cast<unsigned char>(text[pos]);
    if (pos + 1 < text.size()) {
        const auto argument = static_cast<unsigned char>(text[pos + 1]);
        pos += 2;
        return {code, argument};
    }
    pos += 1;
    return {code, kMissingEscapeArgument};
}

namespace {

bool IsGreekLetterByte(unsigned char b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

// One letter at text[pos], with its prefix; empty when there is none.
std::string LetterAt(std::string_view text, std::size_t& pos) {
    // When no letter is found `pos` stays where it was; it moves by 1 for a bare letter and by 2
    // for one with a prefix.
    if (pos >= text.size()) return {};
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b >= 0xC0) {
        if (pos + 1 < text.size() && IsGreekLetterByte(static_cast<unsigned char>(text[pos + 1]))) {
            pos += 2;
            return std::string(text.substr(pos - 2, 2));
        }
        return {};
    }
    if (!IsGreekLetterByte(b)) return {};
    ++pos;
    return std::string(1, static_cast<char>(b));
}

}  // namespace

std::pair<std::string, std::string> HeadwordInitialLetters(std::string_view text) {
    std::size_t pos = 0;
    // For a text of the mark alone this puts `pos` beyond the end; the size checks in the loop and
    // in LetterAt then give two empty letters.
    if (!text.empty() && static_cast<unsigned char>(text[0]) == mkHeadMark) pos = 2;
    // A marker before the headword (a hit at the very start) is no letter.
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) == mkMarker ||
                                 static_cast<unsigned char>(text[pos]) == mkHitMarker))
        ++pos;
    std::string first = LetterAt(text, pos);
    // LetterAt moves `pos`, so the first letter must be read before the second. Without a first
    // letter the second is not looked for.
    std::string second = first.empty() ? std::string() : LetterAt(text, pos);
    return {std::move(first), std::move(second)};
}
