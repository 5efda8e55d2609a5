/*
 * Turns the coded bytes of an article into source text in one pass from left to right. Each step
 * takes the byte at the current position: control and escape codes update the run state, and other
 * bytes are read by the font that state holds, down to a hex tag for a byte with no reading. The
 * helpers move the position past what they wrote and leave behind whether a word is under way,
 * which the next step needs to choose between bare and tagged forms. The lookahead functions
 * answer what may stay unwritten and move nothing.
 */
#include "dictionary/tools/ArticleDumper.h"

#include <algorithm>
#include <cstdio>

#include "dictionary/text/GreekUnicode.h"
#include "dictionary/text/UnitConst.h"
#include "dictionary/tools/SourceFormat.h"
#include "platform/CodePage.h"
#include "platform/Utf8.h"

namespace {

std::string Raw(unsigned char b) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "{#%02X}", b);
    return buffer;
}

bool IsDigit(unsigned char b) {
    return b >= '0' && b <= '9';
}
// In Windows-1251 the letters А to я fill 0xC0 to 0xFF; ё and Ё lie below that range, so they end
// a token.
bool IsRussianTokenByte(unsigned char b) {
    return b >= 0xC0 || IsDigit(b) || b == '-';
}

// Keeps a view of the text and a reference to the coder, so both must outlive it. Run appends to
// the members, so an object serves for one dump.
class TDumper {
public:
    TDumper(std::string_view text, const TWordCoder& coder) : FText(text), FCoder(coder) {}

    std::string Run() {
        while (FPos < FText.size()) Step();
        if (FOut.empty()) FOut = "{}";
        return FOut;
    }

private:
    unsigned char At(std::size_t i) const {
        return i < FText.size() ? static_cast<unsigned char>(FText[i]) : 0;
    }

    // Length of the Greek letter (with its prefix) at i, 0 if there is none.
    std::size_t GreekLetterAt(std::size_t i) const {
        const unsigned char b = At(i);
        if (IsDiacriticPrefix(b))
            return GreekLetterToUnicode(b, At(i + 1)).empty() || At(i + 1) == 'z' ? 0 : 2;
        if (i < FText.size() && !GreekLetterToUnicode(0, b).empty()) return 1;
        return 0;
    }

    // Whether the compiler, reading what is written at i, switches to `language` by itself.
    bool StartsScript(std::size_t i, TRunLanguage language) const {
        switch (language) {
            case TRunLanguage::Greek:
                return GreekLetterAt(i) > 0;
            case TRunLanguage::Russian:
                return At(i) >= 0xC0 || ImplicitWordAt(i);
            case TRunLanguage::Latin:
                // The compiler also switches to Latin by itself for a digit
                // glued to a Greek word.
                return (At(i) >= 'A' && At(i) <= 'Z') || (At(i) >= 'a' && At(i) <= 'z') ||
                       (FState.Font == TRunLanguage::Greek && FInWord && At(i) >= '0' &&
                        At(i) <= '9');
            case TRunLanguage::Symbol:
                return i < FText.size() && HebrewOfSymbolCode(At(i)).has_value();
        }
        return false;
    }

    void RawByte(unsigned char b) {
        FOut += Raw(b);
        FInWord = b < 0x80 ? IsWordByte(b) : b >= 0xC0;
        ++FPos;
    }

    void Step() {
        const unsigned char b = At(FPos);
        switch (ByteClassOf(b)) {
            case TByteClass::Control:
                return Control(b);
            case TByteClass::Escape:
                return Escape(b);
            default:
                break;
        }
        // These bytes are tagged because a bare bracket in the dump, as in [1], comes from a
        // different byte through NeutralCharOf.
        if (b == '[' || b == ']') {
            FOut += b == '[' ? "{[}" : "{]}";
            FInWord = true;
            ++FPos;
            return;
        }
        switch (FState.Font) {
            case TRunLanguage::Greek:
                if (const std::size_t length = GreekLetterAt(FPos)) {
                    FOut += GreekLetterToUnicode(length == 2 ? b : 0, At(FPos + length - 1));
                    FInWord = true;
                    FPos += length;
                    return;
                }
                break;
            case TRunLanguage::Russian:
                // A digit opens a token only where no word is under way; otherwise it is tried
                // below as a single neutral character. A hyphen can continue a token but not open
                // one.
                if (b >= 0xC0 || (IsDigit(b) && !FInWord)) return RussianToken();
                break;
            case TRunLanguage::Latin:
                if (StartsScript(FPos, TRunLanguage::Latin)) {
                    FOut.push_back(static_cast<char>(b));
                    FInWord = true;
                    ++FPos;
                    return;
                }
                break;
            case TRunLanguage::Symbol:
                if (HebrewOfSymbolCode(b)) return HebrewWord();
                break;
        }
        if (const auto neutral = NeutralCharOf(b)) {
            AppendUtf8(FOut, *neutral);
            FInWord = IsWordByte(b);
            ++FPos;
            return;
        }
        RawByte(b);
    }

    void Control(unsigned char code) {
        TRunState state = FState;
        state.ApplyControl(code);
        const bool meaning = code >= mkMeaning && code <= mkMeaningTop;
        const bool language = code >= mkLatin && code <= mkSymbol;
        // Tested while FState still holds the font being left: a Latin code before a digit is
        // implicit only if the run was Greek and a word was under way.
        const bool implicit =
            language && state.Font != FState.Font && StartsScript(FPos + 1, state.Font);
        // A meaning starts an indented line unless a space was just written. That space comes from
        // the article itself, so the tag then stays on the same line behind it.
        if (meaning && !FOut.empty() && FOut.back() != ' ') FOut += "\n  ";
        if (!implicit) FOut += "{" + std::string(ControlTagOf(code)->Name) + "}";
        FState = state;
        FInWord = false;
        ++FPos;
    }

    void Escape(unsigned char code) {
        if (FPos + 1 >= FText.size()) {
            FState.ApplyEscape(code, kMissingEscapeArgument);
            return RawByte(code);
        }
        const unsigned char argument = At(FPos + 1);
        const int row = EscapeRow(code, argument);
        const TEscapeTag* tag = EscapeTagOfCode(code);
        // With no row for the pair, both bytes go out raw, so the argument is not taken for a
        // letter or code of its own on the next step.
        if (row < 0 || tag == nullptr) {
            FState.ApplyEscape(code, kMissingEscapeArgument);
            RawByte(code);
            return RawByte(argument);
        }
        const std::string text = EscapeRowText(*tag, row, FCoder.Table());
        // The row's text can name it only if looking the text up leads back to the same row and no
        // brace in it would close the tag early; otherwise the number is used, as in {r#103}
        // against {r:воен.}.
        bool byText = EscapeRowOfText(*tag, text, FCoder.Table()) == row &&
                      text.find('}') == std::string::npos;
        if (tag->Code == mkWord) {
            // Unused rows of the word table are named by number.
            for (const char c : Utf8ToWindows1251(text))
                byText = byText && IsRussianTokenByte(static_cast<unsigned char>(c));
        }
        // Must come before the state and position change below, since ImplicitWordAt reads both.
        const bool implicit =
            FState.Font == TRunLanguage::Russian && !FInWord && ImplicitWordAt(FPos);
        FState.ApplyEscape(code, argument);
        FPos += 2;
        if (implicit) {
            FOut += text;
        } else {
            FOut += "{" + std::string(tag->Name) +
                    (byText ? ":" + text : "#" + std::to_string(row)) + "}";
        }
        FInWord = false;
    }

    // Whether the word code at i, written as its text in a Russian run where
    // no word has begun, would be compiled back into the same code.
    bool ImplicitWordAt(std::size_t i) const {
        if (FState.Style != TTextStyle::Italic) return false;
        const unsigned char code = At(i);
        if (code < mkWord || code > mkWordLast || i + 1 >= FText.size()) return false;
        const int row = EscapeRow(code, At(i + 1));
        const TEscapeTag* tag = EscapeTagOfCode(code);
        // The word must not run on into letters or into the next word's text.
        const unsigned char next = At(i + 2);
        if (row < 0 || tag == nullptr || IsRussianTokenByte(next) ||
            (next >= mkWord && next <= mkWordLast)) {
            return false;
        }
        const std::string utf8 = EscapeRowText(*tag, row, FCoder.Table());
        const std::string word = Utf8ToWindows1251(utf8);
        // Step never opens a token at a hyphen, and a text shared by several rows may look up to
        // another row, so neither can stand bare.
        if (word.empty() || word[0] == '-' || EscapeRowOfText(*tag, utf8, FCoder.Table()) != row)
            return false;
        bool hasLetter = false;
        for (const char c : word) {
            const auto b = static_cast<unsigned char>(c);
            if (!IsRussianTokenByte(b)) return false;
            hasLetter = hasLetter || b >= 0xC0;
        }
        return hasLetter && FCoder.RowOf(word) == row;
    }

    // Cyrillic letters, digits and hyphens, as the compiler reads a word.
    void RussianToken() {
        std::size_t end = FPos;
        bool hasLetter = false;
        while (end < FText.size() && IsRussianTokenByte(At(end))) {
            hasLetter = hasLetter || At(end) >= 0xC0;
            ++end;
        }
        const std::string word(FText.substr(FPos, end - FPos));
        const std::string utf8 = Windows1251ToUtf8(word);
        // In italics a bare word found in the table is read as its code, so one spelled out in
        // letters needs the mark. In {i}{=на} на {p}на the first is letters, the second a code,
        // and the third letters again, bare because the style is no longer italic.
        if (hasLetter && !FInWord && FState.Style == TTextStyle::Italic &&
            FCoder.RowOf(word) >= 0) {
            FOut += "{=" + utf8 + "}";
        } else {
            FOut += utf8;
        }
        FInWord = true;
        FPos = end;
    }

    // Hebrew is stored as displayed; the source has it in reading order.
    void HebrewWord() {
        std::u32string letters;
        while (FPos < FText.size()) {
            const auto letter = HebrewOfSymbolCode(At(FPos));
            if (!letter) break;
            letters.push_back(*letter);
            ++FPos;
        }
        std::reverse(letters.begin(), letters.end());
        for (const char32_t cp : letters) AppendUtf8(FOut, cp);
        FInWord = true;
    }

    std::string_view FText;
    const TWordCoder& FCoder;
    std::size_t FPos = 0;
    std::string FOut;
    TRunState FState;
    // Tells whether the last thing written can be continued as a word; while it is set, Escape
    // writes no bare word and Step opens no token at a digit.
    bool FInWord = false;
};

}  // namespace

std::string DumpArticle(std::string_view text, const TWordCoder& coder) {
    return TDumper(text, coder).Run();
}

std::string DumpArticleRaw(std::string_view text) {
    std::string out;
    for (const char c : text) out += Raw(static_cast<unsigned char>(c));
    return out.empty() ? "{}" : out;
}
