// ReadRichText: the search line's rich text as a search key.

#include "dictionary/text/UnitVorda000Import.h"

#include <cstdio>

#include "dictionary/text/UnitVorda000Greek.h"
#include "richtext/RichTextView.h"

// Turns the search line's characters into a key: a language byte, then letters in the internal
// coding. The first character that is not a space fixes the face and charset, and these choose one
// of three readings: Vorda000 glyphs, Greek of a code page, or Cyrillic. Reading then goes on one
// character at a time, and a change of face or charset throws. The view's selection moves with the
// reading and is not put back, so a caller that needs it must save it first.
bool IsStandardFace(const std::string& face) {
    static const char* const kFaces[] = {
        "Times New Roman", "Times New Roman Cyr", "Times New Roman Greek",
        "Arial",           "Arial Cyr",           "Arial Greek",
        "Courier New",     "Courier New Cyr",     "Courier New Greek"};
    for (const char* standard : kFaces) {
        if (face == standard) return true;
    }
    return false;
}

// Names a Windows charset number for the error message in Run; 129 and 130 share a name, as do 134
// and 136.
std::string CharsetName(int charset) {
    switch (charset) {
        case 0:
            return "ANSI";
        case 1:
            return "Default";
        case 2:
            return "Symbol";
        case 77:
            return "Mac";
        case 128:
            return "ShiftJIS";
        case 129:
        case 130:
            return "Hangeul";
        case 134:
        case 136:
            return "Chinese";
        case 161:
            return "Greek";
        case 162:
            return "Turkish";
        case 163:
            return "Vietnamese";
        case 177:
            return "Hebrew";
        case 178:
            return "Arabic";
        case 186:
            return "Baltic";
        case 204:
            return "Russian";
        case 222:
            return "Thai";
        case 238:
            return "East Europe";
        case 255:
            return "OEM";
        default:
            return "Unknown";
    }
}

namespace {

enum class TReaderKind { Glyph, GreekCodePage, Cyrillic };

class TRichTextReader {
public:
    TRichTextReader(IRichTextView& view, bool keepSpaces) : FView(view), FKeepSpaces(keepSpaces) {}

    // Skips leading spaces, picks the reading and hands over to Read with the first character
    // already in FCurrent. Text that is empty or all spaces gives an empty key, without even a
    // language byte.
    ArticleText Run() {
        FView.Select(0, FView.Length());
        FLength = FView.Length();
        TRichChar c;
        for (FPosition = 0; FPosition < FLength; ++FPosition) {
            FView.Select(FPosition, 1);
            if (!FView.CharAt(FPosition, c)) return {};
            if (c.Code != ' ') break;
        }
        if (FPosition >= FLength) return {};
        FFace = c.Format.Face;
        FCharset = c.Format.Charset;
        FCurrent = c.Code < 0x20 ? 0 : c.Code;
        TReaderKind kind;
        // The face is tested before the charset, so Vorda000 is read as glyphs whatever its
        // charset. Charset 204 is accepted in any other face, charset 1 only in the standard ones;
        // Arial with charset 0 throws, naming ANSI.
        if (FFace == "Vorda000") {
            kind = TReaderKind::Glyph;
        } else if (IsStandardFace(FFace) && FCharset == 161) {
            kind = TReaderKind::GreekCodePage;
        } else if (FCharset == 204 || (IsStandardFace(FFace) && FCharset == 1)) {
            kind = TReaderKind::Cyrillic;
        } else {
            throw TException("Vorda не работает со шрифтом " + FFace + " (" +
                             CharsetName(FCharset) + ")");
        }
        return Read(kind);
    }

private:
    // Moves to the next character, leaving 0 in FCurrent at the end of the text, on a failed read
    // or at a code below 0x20, so a key stops at the first paragraph break. The font checks come
    // before the code is looked at, so even a space in another face throws.
    void Advance() {
        ++FPosition;
        if (FPosition >= FLength) {
            FCurrent = 0;
            return;
        }
        FView.Select(FPosition, 1);
        TRichChar c;
        if (!FView.CharAt(FPosition, c)) {
            FCurrent = 0;
            return;
        }
        if (c.Format.Face != FFace)
            throw TRtfToVordaException("Смешение нескольких шрифтов в одном слове", FPosition);
        if (c.Format.Charset != FCharset)
            throw TRtfToVordaException("Смешение нескольких языков в одном слове", FPosition);
        FCurrent = c.Code < 0x20 ? 0 : c.Code;
    }

    // The rules the three readers share; false when the character is not one
    // of them.
    bool Common(ArticleText& key) {
        switch (FCurrent) {
            case ' ':
                if (FKeepSpaces) key.push_back(' ');
                return true;
            case '!':
            case '(':
            case ')':
            case '*':
            case '?':
            case '[':
            case ']':
                key.push_back(static_cast<char>(FCurrent));
                return true;
            // A hyphen counts as handled but adds nothing, whatever FKeepSpaces says.
            case '-':
                return true;
            default:
                return false;
        }
    }

    // Common goes first in all three readings, so brackets and wildcards mean the same in each. A
    // code without a letter is skipped in the two Greek readings but ends the Cyrillic one.
    ArticleText Read(TReaderKind kind) {
        ArticleText key(1, static_cast<char>(kind == TReaderKind::Cyrillic ? mkRussian : mkGreek));
        while (FCurrent != 0) {
            if (!Common(key)) {
                if (kind == TReaderKind::Glyph) {
                    // A capital's mark stands before it and the two make one letter: 0x7D then A
                    // gives 0xC3 and A. A pair that makes no capital adds nothing.
                    if (IsCapitalMarkGlyph(FCurrent)) {
                        const unsigned char mark = FCurrent;
                        Advance();
                        key += CapitalMarkToGreek(mark, FCurrent);
                        // The mark was the last character; leaving here keeps the Advance below
                        // from stepping past a paragraph break and reading on.
                        if (FCurrent == 0) break;
                    } else {
                        key += GlyphToGreek(FCurrent);
                    }
                } else if (kind == TReaderKind::GreekCodePage) {
                    key += GreekOfCodePage(FCurrent);
                } else {
                    // Letters from 0xC0 up go in as they are. Digits, Latin letters and commas
                    // stop the reading, so a word, a comma and a second word give a key of the
                    // first word alone.
                    if (FCurrent >= 0xC0)
                        key.push_back(static_cast<char>(FCurrent));
                    else if (FCurrent == 0xA8)
                        key.push_back('\xC5');  // Ё as Е
                    else if (FCurrent == 0xB8)
                        key.push_back('\xE5');  // ё as е
                    else
                        break;  // the rest is not read
                }
            }
            Advance();
        }
        return key;
    }

    // Monotonic Greek of code page 1253 in internal Greek.
    static std::string GreekOfCodePage(unsigned char c) {
        // The internal letters follow the code page's order 0x80 lower: 0xEB gives k and 0xF2
        // gives r, so λόγος, with 0xFC for its accented vowel, becomes k, 0xC0, o, c, o, r. 0xD2
        // is left out because the page has no letter there.
        if (c >= 0xC1 && c <= 0xD9 && c != 0xD2) return std::string(1, static_cast<char>(c - 0x80));
        if (c >= 0xE1 && c <= 0xF9) return std::string(1, static_cast<char>(c - 0x80));
        switch (c) {
            case 0xDC:
                return "\xC0"
                       "a";
            case 0xDD:
                return "\xC0"
                       "e";
            case 0xDE:
                return "\xC0"
                       "g";
            case 0xDF:
                return "\xC0"
                       "i";
            case 0xFC:
                return "\xC0"
                       "o";
            case 0xFD:
                return "\xC0"
                       "u";
            case 0xFE:
                return "\xC0"
                       "y";
            case 0xFA:
                return "\xD9"
                       "i";
            case 0xFB:
                return "\xD9"
                       "u";
            case 0xC0:
                return "\xDA"
                       "i";
            case 0xE0:
                return "\xDA"
                       "u";
            // Accented capitals lose their accent, and 0xDA and 0xDB their diaeresis.
            case 0xA2:
                return "A";
            case 0xB8:
                return "E";
            case 0xB9:
                return "G";
            case 0xBA:
            case 0xDA:
                return "I";
            case 0xBC:
                return "O";
            case 0xBE:
            case 0xDB:
                return "U";
            case 0xBF:
                return "Y";
            // The micro sign, read as the letter mu, which 0xEC also gives.
            case 0xB5:
                return "l";
            default:
                return {};
        }
    }

    IRichTextView& FView;
    bool FKeepSpaces;
    int FLength = 0;
    int FPosition = 0;
    // The character being read; 0 means there is nothing more to read.
    unsigned char FCurrent = 0;
    std::string FFace;
    int FCharset = 0;
};

}  // namespace

ArticleText ReadRichText(IRichTextView& view, bool keepSpaces) {
    return TRichTextReader(view, keepSpaces).Run();
}
