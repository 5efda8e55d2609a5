/*
 * Turns the formatted characters of a rich text view into the byte string in which a note is
 * stored. ReadNext loads one character and sorts its font, style and colour into three enums;
 * Handle then copies it, translates it, or hands a whole run to Word, Sign or Separator. The FLast
 * fields hold the format that the output so far has reached, so codes are written just for
 * changes, and Collect uses the same fields to see where a run ends. Run drives the loop and trims
 * the tail, and refused input leaves by exception with its position.
 */
#include "dictionary/text/NoteText.h"

#include <cstring>

#include "dictionary/text/UnitConst.h"
#include "dictionary/text/UnitVorda000Greek.h"
#include "dictionary/text/UnitVorda000Import.h"
#include "richtext/RichTextView.h"

namespace {

constexpr unsigned char kNoBreakSpace = 0xA0;
// A sign's table row is stored as one byte counted from here: row 0 is 64, row 3 is 67. One byte
// has room for rows up to 191.
constexpr unsigned char kFirstRowArgument = 64;

// The order of TLanguage and TStyle matters: EmitFormat uses their values as indexes into its code
// tables.
enum class TLanguage { Latin, Russian, Greek, Symbol };
enum class TStyle { Plain, Bold, Italic };
enum class TMarking { Ordinary, Author, Designation, Separator };

bool IsLatinLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsRussianLetter(unsigned char c) {
    return c >= 0xC0;
}
bool IsPassThrough(unsigned char c) {
    // strchr also finds the terminating zero of its string, so a zero code has to be ruled out
    // first.
    return c != 0 && std::strchr(" !(),.:;?[]*", c) != nullptr;
}
// No code here is also in IsPassThrough, so a blank, bracket or full stop ends a Greek word and is
// copied by Handle instead of being converted.
bool IsGreekCode(unsigned char c) {
    return (c >= 0x22 && c <= 0x27) || c == 0x2B || c == 0x2D || (c >= 0x2F && c <= 0x39) ||
           (c >= 0x3C && c <= 0x3E) || (c >= 0x40 && c <= 0x5A) || c == 0x5C ||
           (c >= 0x5E && c <= 0x7E) || (c >= 0xA1 && c <= 0xAA) || c == 0xAC ||
           (c >= 0xAE && c <= 0xB5) || (c >= 0xB8 && c <= 0xBA) || c == 0xBC || c >= 0xBE;
}
bool IsSymbolCode(unsigned char c) {
    return (c >= 'A' && c <= 'X') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xF5);
}
bool IsSeparatorChar(unsigned char c) {
    return c == '#' || (c >= '0' && c <= '9');
}
bool IsWordSign(unsigned char c) {  // kept as they are in Latin and Russian runs
    return c != 0 && (std::strchr(" !%()*+,-./:;=?", c) != nullptr || c == 0xB0);
}
bool IsDesignationChar(unsigned char c) {
    return IsLatinLetter(c) || IsRussianLetter(c) || c == ' ' || c == kNoBreakSpace || c == '-' ||
           c == '.' || (c >= '1' && c <= '3');
}

class TNoteReader {
public:
    TNoteReader(const IRichTextView& view, int limit) : FView(view), FLimit(limit) {}

    // Handle returns true when it has already moved to the next unhandled character; reading again
    // then would lose that character.
    ArticleText Run() {
        ReadNext();
        while (!FEnd) {
            if (!Handle()) ReadNext();
        }
        // Trims from the end until something else turns up: "слово. " loses its blank, then its
        // full stop. An abbreviation such as "Hom." keeps its meaning, since it is stored as a row
        // byte and not as text.
        while (!FOut.empty()) {
            const auto b = static_cast<unsigned char>(FOut.back());
            if ((b >= mkPlain && b <= mkSymbol) || b == ' ' || b == '.')
                FOut.pop_back();
            else
                break;
        }
        return FOut;
    }

private:
    [[noreturn]] void Fail(const char* message) { throw TNoteTextException(message, FCharPos); }

    // Loads the next character with its format, or sets FEnd. At the end FChar and the format keep
    // their old values, so callers must test FEnd before they look at them.
    void ReadNext() {
        TRichChar c;
        while (FPos < FLimit) {
            // Paragraph breaks are the renderer's layout of meanings, not text.
            if (!FView.CharAt(FPos, c) || c.Code == '\r') {
                // Skipped places still count, so the positions in error messages remain positions
                // in the view.
                ++FPos;
                continue;
            }
            FCharPos = FPos++;
            FChar = c.Code;
            // The font is checked before the character itself, so even a blank in a foreign font
            // is refused.
            const TRichFormat& f = c.Format;
            if (f.Face == "Vorda000") {
                FLanguage = TLanguage::Greek;
            } else if (f.Face == "Vorda001") {
                FLanguage = TLanguage::Symbol;
            } else if (f.Face == "Times New Roman" || f.Face == "Times New Roman Cyr") {
                // (the renderer names its Cyrillic font by the alias)
                if (f.Charset == 204)
                    FLanguage = TLanguage::Russian;
                else if (f.Charset == 0)
                    FLanguage = TLanguage::Latin;
                else
                    throw TNoteTextException("Недопустимый язык: " + CharsetName(f.Charset),
                                             FCharPos);
            } else {
                throw TNoteTextException("Недопустимый шрифт: " + f.Face, FCharPos);
            }
            // Bold wins when a character is both bold and italic, because the three styles exclude
            // one another.
            FStyle = f.Bold ? TStyle::Bold : f.Italic ? TStyle::Italic : TStyle::Plain;
            FMarking = f.Color == kNoteAuthorColor      ? TMarking::Author
                       : f.Color == kNoteSignColor      ? TMarking::Designation
                       : f.Color == kNoteSeparatorColor ? TMarking::Separator
                                                        : TMarking::Ordinary;
            return;
        }
        // An error found at the end of the text is reported at the limit, one past the last
        // character.
        FCharPos = FLimit;
        FEnd = true;
    }

    bool FormatChanged() const {
        return FLanguage != FLastLanguage || FStyle != FLastStyle || FMarking != FLastMarking;
    }

    // Brings the output to the current format, and must run before Collect, which otherwise sees a
    // changed format and takes nothing. The marking has no code of its own; it is just remembered,
    // so that a change of colour still ends a run.
    void EmitFormat() {
        std::string codes;
        if (FLanguage != FLastLanguage) {
            static constexpr unsigned char kCodes[] = {mkLatin, mkRussian, mkGreek, mkSymbol};
            codes.push_back(static_cast<char>(kCodes[static_cast<int>(FLanguage)]));
        }
        if (FStyle != FLastStyle) {
            static constexpr unsigned char kCodes[] = {mkPlain, mkBold, mkItalic};
            codes.push_back(static_cast<char>(kCodes[static_cast<int>(FStyle)]));
        }
        FLastLanguage = FLanguage;
        FLastStyle = FStyle;
        FLastMarking = FMarking;
        // A bracket opened just before the run belongs inside it.
        if (!codes.empty() && !FOut.empty() && FOut.back() == '(') {
            FOut.pop_back();
            FOut += codes + "(";
        } else {
            FOut += codes;
        }
    }

    // The characters from the current one on that `accept` takes, in one
    // format; stops on the first that it does not (left current).
    template <typename Accept>
    std::string Collect(Accept accept) {
        std::string run;
        while (!FEnd && !FormatChanged() && accept(FChar)) {
            // The sign tables spell names with ordinary blanks, so "Diog.", a no-break space and
            // "L." must be looked up as "Diog. L.".
            run.push_back(static_cast<char>(FChar == kNoBreakSpace ? ' ' : FChar));
            ReadNext();
        }
        return run;
    }

    // Writes the pending codes and then one run of letters. The run is empty when `accept` refuses
    // the very first character; that one is still current, so Fail reports its position.
    void Word(bool (*accept)(unsigned char), bool greek) {
        EmitFormat();
        const std::string run = Collect(accept);
        if (run.empty()) Fail("Недопустимый шрифт для этого символа");
        FOut += greek ? GlyphTextToGreek(run) : run;
    }

    // Stores an author or designation as two bytes, the escape and its row. No format codes are
    // written: the output is taken to be in the sign's own fixed format from here on, so a plain
    // Russian word after a Russian designation needs just the style code. Text in any other
    // format, such as a designation that is not italic, stops Collect at once and leaves an empty
    // name for the lookup.
    void Sign(TLanguage language, TStyle style, TMarking marking, unsigned char escape,
              const std::vector<TArticleSign>& table, const char* failure,
              bool (*accept)(unsigned char)) {
        FLastLanguage = language;
        FLastStyle = style;
        FLastMarking = marking;
        // Collect moves FCharPos past the name, while the error must point at its beginning.
        const int start = FCharPos;
        const std::string name = Collect(accept);
        const int row = FindSign(table, name);
        if (row < 0) throw TNoteTextException(failure, start);
        FOut.push_back(static_cast<char>(escape));
        FOut.push_back(static_cast<char>(kFirstRowArgument + row));
    }

    // Reads "#) " or a number such as "2) " and stores one meaning code; the number itself is not
    // kept. Blanks and semicolons already written before it are removed, so "а; 2) б" gives а, the
    // code, б. It stops with the closing blank still current, which is why its callers return
    // false and let Run step over it.
    void Separator() {
        while (!FOut.empty() && (FOut.back() == ' ' || FOut.back() == ';')) FOut.pop_back();
        if (!IsSeparatorChar(FChar)) Fail("Неправильный раздел");
        do {
            ReadNext();
            if (FEnd) Fail("Неправильный раздел");
        } while (IsSeparatorChar(FChar));
        if (FChar != ')') Fail("Неправильный раздел");
        ReadNext();
        if (FEnd || FChar != ' ') Fail("Неправильный раздел");
        FOut.push_back(static_cast<char>(mkMeaning));
        // A meaning starts in plain Russian, so a plain Russian word straight after it gets no
        // codes.
        FLastLanguage = TLanguage::Russian;
        FLastStyle = TStyle::Plain;
        FLastMarking = TMarking::Ordinary;
    }

    // Handles the current character; true when it already read on.
    bool Handle() {
        const unsigned char c = FChar;
        if (FLanguage == TLanguage::Greek || FLanguage == TLanguage::Symbol) {
            // Punctuation is copied without EmitFormat and so falls into whatever run is open.
            // Codes appear when a word needs them, and EmitFormat can then pull a preceding
            // bracket into the new run.
            if (IsPassThrough(c)) {
                FOut.push_back(static_cast<char>(c));
                return false;
            }
            if (FLanguage == TLanguage::Greek)
                Word(IsGreekCode, true);
            else
                Word(IsSymbolCode, false);
            return true;
        }
        const bool russian = FLanguage == TLanguage::Russian;
        if (IsWordSign(c)) {
            FOut.push_back(static_cast<char>(c));
            return false;
        }
        switch (c) {
            // Straight quotes look the same at both ends, so they are told apart by counting
            // through the whole note: the first, third and so on open, the others close.
            case '"':
                FOut.push_back(FQuotes++ % 2 == 0 ? '<' : '>');
                return false;
            // In the stored form the double quote and the apostrophe stand for square brackets,
            // and the angle brackets for quotation marks.
            case '[':
                FOut.push_back('"');
                return false;
            case ']':
                FOut.push_back('\'');
                return false;
            // 0x85 is the ellipsis in the Windows code pages; it is stored as '#', so a typed '#'
            // is accepted in the separator colour alone.
            case 0x85:
                FOut.push_back('#');
                return false;
            case kNoBreakSpace:
                FOut.push_back(' ');
                return false;
            case 0xAB:
                FOut.push_back('<');
                return false;
            case 0xBB:
                FOut.push_back('>');
                return false;
            case '#':
                if (FMarking != TMarking::Separator) Fail("Недопустимый шрифт для этого символа");
                Separator();
                return false;
            default:
                break;
        }
        if (c >= '0' && c <= '9') {
            switch (FMarking) {
                case TMarking::Ordinary:
                    // Unlike other signs, a digit brings its own format into the output, so its
                    // language and style survive.
                    EmitFormat();
                    FOut.push_back(static_cast<char>(c));
                    return false;
                case TMarking::Author:
                    // Fail does not return, so control cannot fall into the next case.
                    Fail("Недопустимый шрифт для этого символа");
                case TMarking::Designation:
                    Designation(russian);
                    return true;
                case TMarking::Separator:
                    Separator();
                    return false;
            }
        }
        // The letter has to suit the character set of its run: a Latin letter typed in a Russian
        // run is refused, and the reverse.
        if (russian ? !IsRussianLetter(c) : !IsLatinLetter(c))
            Fail("Недопустимый шрифт для этого символа");
        switch (FMarking) {
            case TMarking::Ordinary:
                // A hyphen is part of the word once a letter has begun it; a leading one was
                // already copied as a sign above.
                if (russian)
                    Word([](unsigned char x) { return IsRussianLetter(x) || x == '-'; }, false);
                else
                    Word([](unsigned char x) { return IsLatinLetter(x) || x == '-'; }, false);
                return true;
            case TMarking::Author:
                if (russian) Fail("Недопустимый шрифт для этого символа");
                Sign(TLanguage::Latin, TStyle::Plain, TMarking::Author, mkAuthor, AuthorSigns(),
                     "Неизвестный автор", [](unsigned char x) {
                         return IsLatinLetter(x) || x == '.' || x == kNoBreakSpace;
                     });
                return true;
            case TMarking::Designation:
                Designation(russian);
                return true;
            case TMarking::Separator:
                Separator();
                return false;
        }
        return false;
    }

    void Designation(bool russian) {
        if (russian)
            Sign(TLanguage::Russian, TStyle::Italic, TMarking::Designation, mkRussianSign,
                 RussianSigns(), "Неизвестное обозначение", IsDesignationChar);
        else
            Sign(TLanguage::Latin, TStyle::Italic, TMarking::Designation, mkLatinSign, LatinSigns(),
                 "Неизвестное обозначение", IsDesignationChar);
    }

    const IRichTextView& FView;
    int FLimit;
    int FPos = 0;
    int FCharPos = 0;
    bool FEnd = false;
    unsigned char FChar = 0;
    // Stored text begins in Greek bold without saying so. The FLast fields must start there as
    // well: a first word in Greek bold then gets no code, and one in plain Russian gets both.
    TLanguage FLanguage = TLanguage::Greek;
    TStyle FStyle = TStyle::Bold;
    TMarking FMarking = TMarking::Ordinary;
    TLanguage FLastLanguage = TLanguage::Greek;
    TStyle FLastStyle = TStyle::Bold;
    TMarking FLastMarking = TMarking::Ordinary;
    int FQuotes = 0;
    ArticleText FOut;
};

}  // namespace

ArticleText ConvertNoteText(const IRichTextView& view, int limit) {
    return TNoteReader(view, limit).Run();
}
