/*
 * Translates the UTF-8 source of an article into the dictionary's byte form in a single pass from
 * left to right. TCompiler::Step looks at the next character and either writes it or hands over to
 * the routine for tags, Russian words or Hebrew words. As bytes are written, FState follows the
 * font and style they put in force, and these decide whether a language code is needed and whether
 * a Russian word may become a two-byte code. A TWordCoder without rows gathers word counts during
 * the pass; one built from rows supplies the codes. A mistake ends the compilation with a
 * TSourceError at the place PositionOf works out.
 */
#include "dictionary/tools/ArticleCompiler.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "dictionary/text/GreekUnicode.h"
#include "dictionary/tools/SourceFormat.h"
#include "platform/CodePage.h"
#include "platform/Utf8.h"

TWordCoder::TWordCoder(const std::vector<std::string>& rows) : FCounting(false) {
    // Rows that do not make a whole table keep the program's own rows.
    FTable.LoadFromText(TRussianWordTable::Format(rows));
    // If a word is listed twice, emplace keeps the first, so the lowest row wins.
    for (std::size_t i = 0; i < rows.size(); ++i) FRows.emplace(rows[i], static_cast<int>(i));
}

TSourcePosition TArticleSource::PositionOf(std::size_t offset) const {
    if (Segments.empty()) return {};
    std::size_t i = 0;
    while (i + 1 < Segments.size() && Segments[i + 1].Offset <= offset) ++i;
    TSourcePosition position = Segments[i].Start;
    std::size_t pos = Segments[i].Offset;
    // The check against the size lets an offset at or past the end of the text stop there.
    while (pos < offset && pos < Text.size()) {
        DecodeUtf8(Text, pos);
        ++position.Column;
    }
    return position;
}

int TWordCoder::RowOf(std::string_view word) const {
    const auto it = FRows.find(std::string(word));
    return it == FRows.end() ? -1 : it->second;
}

namespace {

// Digits and the hyphen belong here so that "1-й" is looked up as one word.
bool IsWordTokenChar(char32_t cp) {
    return IsCyrillicLetter(cp) || (cp >= '0' && cp <= '9') || cp == '-';
}

// Good for one article: Run moves the result out. The article and the coder are held by reference
// and must outlive the object.
class TCompiler {
public:
    TCompiler(const TArticleSource& article, TWordCoder& coder)
        : FArticle(article), FText(article.Text), FCoder(coder) {}

    ArticleText Run() {
        while (FPos < FText.size()) Step();
        return std::move(FOut);
    }

private:
    [[noreturn]] void Fail(std::size_t at, const std::string& message) const {
        throw TSourceError(FArticle.File, FArticle.PositionOf(at), message);
    }

    // Emits a byte that is text (a letter, a digit, punctuation).
    void EmitText(unsigned char b) {
        FOut.push_back(static_cast<char>(b));
        FInWord = IsWordByte(b);
    }

    // Emits a control byte and follows what it does to the font and style.
    void EmitControl(unsigned char code) {
        FOut.push_back(static_cast<char>(code));
        FState.ApplyControl(code);
        FInWord = false;
    }

    // The argument byte is not text, and the code itself may change the font and style: after
    // {r:воен.} a Russian word is coded without any switch before it.
    void EmitEscape(unsigned char code, unsigned char argument) {
        FOut.push_back(static_cast<char>(code));
        FOut.push_back(static_cast<char>(argument));
        FState.ApplyEscape(code, argument);
        FInWord = false;
    }

    // Writes nothing when the font is already right. A switch goes through EmitControl and so also
    // ends the current word.
    void SwitchTo(TRunLanguage language, unsigned char code) {
        if (FState.Font != language) EmitControl(code);
    }

    // Decodes ahead into `next` and leaves FPos alone, so every branch has to move FPos on or
    // throw, or Run would never end.
    void Step() {
        const std::size_t start = FPos;
        std::size_t next = FPos;
        const char32_t cp = DecodeUtf8(FText, next);
        if (cp == '{') return Tag();
        if (cp == '}') Fail(start, "лишняя «}»: метка не открыта");
        if (IsGreekLetterCodePoint(cp)) {
            // A letter is read together with its combining marks, and Length covers them all.
            const TGreekLetter letter = ReadGreekLetter(FText, FPos);
            if (letter.Status == TGreekRead::NoInternalForm) {
                Fail(start, "у буквы «" + std::string(FText.substr(FPos, letter.Length)) +
                                "» нет внутренней формы: такого сочетания знаков в словаре нет");
            }
            SwitchTo(TRunLanguage::Greek, mkGreek);
            for (const char c : letter.Internal) EmitText(static_cast<unsigned char>(c));
            FPos += letter.Length;
            return;
        }
        if (cp == U'Ё' || cp == U'ё') Fail(start, "буква «ё» в словаре пишется как «е»");
        if (IsCyrillicLetter(cp)) {
            // The switch has to come first: it clears FInWord, which RussianWord consults to
            // decide whether the word may be coded.
            SwitchTo(TRunLanguage::Russian, mkRussian);
            return RussianWord();
        }
        if (cp >= '0' && cp <= '9' && FState.Font == TRunLanguage::Russian && !FInWord)
            return RussianWord();
        // A digit glued to a Greek word would be read as a Vorda000 glyph:
        // it goes into a Latin run of its own.
        if (cp >= '0' && cp <= '9' && FState.Font == TRunLanguage::Greek && FInWord) {
            SwitchTo(TRunLanguage::Latin, mkLatin);
            EmitText(static_cast<unsigned char>(cp));
            FPos = next;
            return;
        }
        if (IsLatinLetter(cp)) {
            SwitchTo(TRunLanguage::Latin, mkLatin);
            EmitText(static_cast<unsigned char>(cp));
            FPos = next;
            return;
        }
        if (SymbolCodeOfHebrew(cp)) return HebrewWord();
        // Neutral characters take the font in force, so no switch is written: after "λόγος1" the
        // hyphen of "1-й" stays in the Latin run. The byte may differ from the character, as '<'
        // does for "«".
        if (const auto b = NeutralByteOf(cp)) {
            EmitText(*b);
            FPos = next;
            return;
        }
        // Marks that follow a Greek letter were consumed with it, so one that arrives here has no
        // letter.
        if (cp >= 0x300 && cp <= 0x36F)
            Fail(start, "знак " + CharacterName(cp) + " не стоит при греческой букве");
        Fail(start, "символ " + CharacterName(cp) + " не может стоять в тексте статьи");
    }

    // A run of Cyrillic letters, digits and hyphens: one code when it stands
    // in Russian italics (where coded words are shown) and the word table has
    // it, else its letters.
    void RussianWord() {
        std::size_t end = FPos;
        bool hasLetter = false;
        while (end < FText.size()) {
            std::size_t after = end;
            const char32_t cp = DecodeUtf8(FText, after);
            if (cp == U'Ё' || cp == U'ё') Fail(end, "буква «ё» в словаре пишется как «е»");
            if (!IsWordTokenChar(cp)) break;
            hasLetter = hasLetter || IsCyrillicLetter(cp);
            end = after;
        }
        const std::string word = Utf8ToWindows1251(FText.substr(FPos, end - FPos));
        // A number such as "1905" has no letter and is neither coded nor counted. A piece that
        // continues a word already begun is spelled out too, since a code stands for a whole word.
        const bool codable = hasLetter && !FInWord && FState.Style == TTextStyle::Italic;
        if (codable && FCoder.Counting()) FCoder.Count(word);
        // While counting there are no rows, so the lookup gives -1 and the word is written as
        // letters.
        const int row = codable ? FCoder.RowOf(word) : -1;
        if (row >= 0) {
            // Each lead byte covers 192 rows, with arguments from 0x40. Row 32 becomes 0x85 0x60;
            // row 2152 is 11 * 192 + 40 and becomes 0x90 0x68.
            EmitEscape(static_cast<unsigned char>(mkWord + row / 192),
                       static_cast<unsigned char>(0x40 + row % 192));
        } else {
            for (const char c : word) EmitText(static_cast<unsigned char>(c));
        }
        FPos = end;
    }

    // Hebrew is stored as displayed: each word's letters reversed.
    void HebrewWord() {
        std::string codes;
        while (FPos < FText.size()) {
            std::size_t after = FPos;
            const auto code = SymbolCodeOfHebrew(DecodeUtf8(FText, after));
            // Stops at the first character that is not Hebrew, a space included, so words are
            // reversed one by one: "אלף" is read as "ale" and stored as "ela".
            if (!code) break;
            codes.push_back(static_cast<char>(*code));
            FPos = after;
        }
        std::reverse(codes.begin(), codes.end());
        SwitchTo(TRunLanguage::Symbol, mkSymbol);
        for (const char c : codes) EmitText(static_cast<unsigned char>(c));
    }

    void Tag() {
        const std::size_t start = FPos;
        const auto close = FText.find('}', FPos + 1);
        if (close == std::string_view::npos) Fail(start, "метка не закрыта: ожидалась «}»");
        const std::string_view name = FText.substr(FPos + 1, close - FPos - 1);
        // FPos is past the tag from here on, so errors are reported at `start`.
        FPos = close + 1;
        if (name.empty()) return;  // "{}": nothing, e.g. an empty article
        if (const auto code = ControlCodeOf(name)) {
            // The brackets are named like control codes but are text, and must not touch the font
            // or style.
            if (*code == '[' || *code == ']') return EmitText(*code);
            return EmitControl(*code);
        }
        // Has to come before the search for a separator, because '#' also separates a table from
        // its row number, as in {r#103}.
        if (!name.empty() && name[0] == '#') return RawByte(start, name.substr(1));
        if (!name.empty() && name[0] == '=') return LiteralWord(start, name.substr(1));
        const auto separator = name.find_first_of(":#");
        const TEscapeTag* tag =
            separator == std::string_view::npos ? nullptr : EscapeTagOf(name.substr(0, separator));
        if (tag == nullptr) Fail(start, "неизвестная метка {" + std::string(name) + "}");
        const std::string_view value = name.substr(separator + 1);
        int row = -1;
        if (name[separator] == '#') {
            // The whole value must be a number: trailing characters, an empty value and a row
            // outside the table are all refused. {r#103} gives 0x82 0xA7, as 0x40 + 103 is 0xA7.
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), row);
            if (ec != std::errc() || ptr != value.data() + value.size() || row < 0 ||
                row >= EscapeRowCount(*tag)) {
                Fail(start, "в {" + std::string(name) + "} ожидался номер строки от 0 до " +
                                std::to_string(EscapeRowCount(*tag) - 1));
            }
        } else if (tag->Code == mkWord && FCoder.Counting()) {
            // The rows are not chosen yet: the word asks for one.
            FCoder.Count(Utf8ToWindows1251(value));
            row = 0;
        } else if (tag->Code == mkWord) {
            // A word asked for by {w:…} is coded in any font or style, so its absence from the
            // table is an error and not a reason to spell it out.
            row = FCoder.RowOf(Utf8ToWindows1251(value));
            if (row < 0) Fail(start, "в таблице слов нет строки «" + std::string(value) + "»");
        } else {
            row = EscapeRowOfText(*tag, value, FCoder.Table());
            if (row < 0)
                Fail(start, "в таблице «" + std::string(tag->Name) + "» нет строки «" +
                                std::string(value) + "»");
        }
        const auto [code, argument] = EscapeBytes(*tag, row);
        EmitEscape(code, argument);
    }

    void RawByte(std::size_t start, std::string_view hex) {
        unsigned value = 0;
        const auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        // from_chars would accept a single digit or stop at a bad one, hence the checks on length
        // and end.
        if (hex.size() != 2 || ec != std::errc() || ptr != hex.data() + hex.size()) {
            Fail(start, "в {#…} ожидались две шестнадцатеричные цифры");
        }
        const auto b = static_cast<unsigned char>(value);
        if (ByteClassOf(b) == TByteClass::Control) return EmitControl(b);
        // Only the lead byte is given here, so the state is advanced with the value for a missing
        // argument.
        if (ByteClassOf(b) == TByteClass::Escape) FState.ApplyEscape(b, kMissingEscapeArgument);
        FOut.push_back(static_cast<char>(b));
        FInWord = b < 0x80 ? IsWordByte(b) : b >= 0xC0;
    }

    // A Russian word kept as letters even where the word table has it.
    void LiteralWord(std::size_t start, std::string_view word) {
        std::size_t pos = 0;
        while (pos < word.size()) {
            if (!IsWordTokenChar(DecodeUtf8(word, pos)))
                Fail(start, "в {=…} ожидалось русское слово");
        }
        // The loop above passes an empty word, which needs its own check.
        if (word.empty()) Fail(start, "в {=…} ожидалось русское слово");
        SwitchTo(TRunLanguage::Russian, mkRussian);
        // Written straight as letters, the word is neither looked up nor counted.
        for (const char c : Utf8ToWindows1251(word)) EmitText(static_cast<unsigned char>(c));
    }

    const TArticleSource& FArticle;
    std::string_view FText;
    TWordCoder& FCoder;
    std::size_t FPos = 0;
    ArticleText FOut;
    TRunState FState;
    bool FInWord = false;  // the last byte written continues a word
};

}  // namespace

ArticleText CompileArticle(const TArticleSource& article, TWordCoder& coder) {
    return TCompiler(article, coder).Run();
}

ArticleText CompileArticleText(std::string_view text, TWordCoder& coder) {
    TArticleSource article;
    article.File = "<text>";
    article.Text = std::string(text);
    // One segment from 1:1 makes the column in an error message the character's place in `text`.
    article.Segments.push_back({0, TSourcePosition{1, 1}});
    return CompileArticle(article, coder);
}
