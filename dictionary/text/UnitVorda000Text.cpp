// Rich text as plain Unicode: what a terminal or a plain-text clipboard
// flavour shows of an article.

#include "dictionary/text/UnitVorda000Text.h"

#include <algorithm>
#include <optional>

#include "dictionary/text/GreekUnicode.h"
#include "dictionary/text/UnitVorda000Greek.h"
#include "platform/CodePage.h"
#include "platform/Utf8.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace {

// Vorda001 codes of the Hebrew letters U+05D0 ... U+05EA (finals included).
constexpr char kHebrewCodes[] = "abgdhwzjfyXklomunsiepvxqrct";

// Vorda001 codes other than the 22 letters and 5 finals: letters with
// dagesh and other points, the points themselves, Hebrew punctuation and a
// few signs. (Code, character.)
constexpr std::pair<unsigned char, char32_t> kVorda001Signs[] = {
    // Brackets with their own spacing in a Symbol run; geresh, gershayim.
    {'A', U'['},
    {'B', U']'},
    {'T', 0x05F3},
    {'U', 0x05F4},
    // Points, shown on a dotted circle.
    {'C', 0x05B0},
    {'D', 0x05B1},
    {'E', 0x05B2},
    {'F', 0x05B3},
    {'G', 0x05B4},
    {'H', 0x05B5},
    {'I', 0x05B6},
    {'J', 0x05B7},
    {'K', 0x05B8},
    {'L', 0x05B9},
    {'M', 0x05BB},
    {'N', 0x05BC},
    {'O', 0x05BD},
    {'P', 0x05BF},
    {'Q', 0x05C1},
    {'R', 0x05C2},
    {'S', 0x05BE},
    {'V', 0x05BA},
    {'W', 0x05C7},
    // Letters with dagesh or mappiq, in the order of the alphabet.
    {0xCB, 0xFB30},
    {0xCC, 0xFB31},
    {0xCD, 0xFB32},
    {0xCE, 0xFB33},
    {0xCF, 0xFB34},
    {0xD0, 0xFB35},
    {0xD1, 0xFB36},
    {0xD2, 0xFB38},
    {0xD3, 0xFB39},
    {0xD4, 0xFB3A},
    {0xD5, 0xFB3B},
    {0xD6, 0xFB3C},
    {0xD7, 0xFB3E},
    {0xD8, 0xFB40},
    {0xD9, 0xFB41},
    {0xDA, 0xFB43},
    {0xDB, 0xFB44},
    {0xDC, 0xFB46},
    {0xDD, 0xFB47},
    {0xDE, 0xFB48},
    {0xDF, 0xFB49},
    {0xE0, 0xFB4A},
    // Letters with other points, ligatures, alternative forms.
    {0xC0, 0xFB2E},
    {0xC1, 0xFB2C},
    {0xC2, 0xFB2D},
    {0xC3, 0xFB4C},
    {0xC4, 0xFB4D},
    {0xC5, 0xFB4F},
    {0xC6, 0xFB20},
    {0xC7, 0xFB21},
    {0xC8, 0xFB22},
    {0xC9, 0xFB2A},
    {0xCA, 0xFB2B},
    {0xE1, 0xFB2F},
    {0xE2, 0xFB1D},
    {0xE3, 0xFB1F},
    {0xE4, 0xFB4E},
    {0xE5, 0xFB4B},
    // Ligatures and punctuation (written left to right).
    {0xE6, 0x05F0},
    {0xE7, 0x05F1},
    {0xE8, 0x05F2},
    {0xE9, 0x05C3},
    {0xEA, 0x05C0},
    // Wide letters and signs.
    {0xEB, 0xFB23},
    {0xEC, 0xFB24},
    {0xED, 0xFB25},
    {0xEE, 0xFB26},
    {0xEF, 0xFB27},
    {0xF0, 0xFB28},
    {0xF1, 0xFB29},
    {0xF2, 0x05C6},
    {0xF3, 0x20AA},
    {0xF4, 0x25CC},
    {0xF5, 0x2135},
};

// Spacing forms of the breathings that stand before capitals.
constexpr std::pair<unsigned char, char32_t> kCapitalMarkUnicode[] = {
    {0x7D, 0x1FBF}, {0x7B, 0x1FFE}, {0x26, 0x1FCE}, {0x25, 0x1FDE}, {0x27, 0x1FCF}, {0x22, 0x1FDF},
};

// Vorda000 glyph codes as Unicode Greek.
std::string GlyphsToUnicode(std::string_view glyphs) {
    // Each Greek glyph goes through the dictionary's internal form, which GreekLetterToUnicode
    // then turns into UTF-8; codes with no internal form fall through to the branches at the end.
    std::string out;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto b = static_cast<unsigned char>(glyphs[i]);
        std::string internal;
        // A breathing stands before its capital as a glyph of its own, so two codes make one
        // letter. The second is skipped only if the pair combines; otherwise the mark is handled
        // below as a code without a Greek form and the next glyph is converted by itself.
        if (IsCapitalMarkGlyph(b) && i + 1 < glyphs.size()) {
            internal = CapitalMarkToGreek(b, static_cast<unsigned char>(glyphs[i + 1]));
            if (!internal.empty()) ++i;
        } else {
            internal = GlyphToGreek(b);
        }
        if (!internal.empty()) {
            // Two bytes are a mark followed by its letter, as in 0xC0 'o' for ό; a single byte is
            // a bare letter and gets 0 for the mark.
            out += internal.size() == 2
                       ? GreekLetterToUnicode(static_cast<unsigned char>(internal[0]),
                                              static_cast<unsigned char>(internal[1]))
                       : GreekLetterToUnicode(0, static_cast<unsigned char>(internal[0]));
        } else if (b == 0xB6) {
            out += "¶";
        } else if (b < 0x80) {
            // ASCII without a Greek form stays as it is; higher codes without one are dropped.
            out.push_back(static_cast<char>(b));
        }
    }
    return out;
}

// Vorda001 codes as Hebrew in reading order (each word reversed back).
std::string SymbolsToUnicode(std::string_view codes) {
    // Letters collect in `word` in stored order, and `flush` writes them backwards: the codes
    // "ela" come out as alef, lamed, final pe. Only the letters within a word turn round; the
    // words keep their order.
    std::string out;
    std::u32string word;
    const auto flush = [&] {
        for (auto it = word.rbegin(); it != word.rend(); ++it) AppendUtf8(out, *it);
        word.clear();
    };
    for (const char c : codes) {
        const auto code = static_cast<unsigned char>(c);
        // The letter codes all have a character in the two tables, so no 0 can get into `word`.
        if (IsVorda001Letter(code)) {
            word.push_back(Vorda001Unicode(code));
            continue;
        }
        // Whatever is not a letter ends the word, which must be written first so that the space or
        // sign comes after it.
        flush();
        const char32_t sign = Vorda001Unicode(code);
        if (sign != 0)
            AppendUtf8(out, sign);
        else
            out.push_back(code < 0x80 ? c : '?');
    }
    // A word at the very end has nothing after it to flush it.
    flush();
    return out;
}

// Charsets 204 (Russian) and 161 (Greek) have their own code pages. In any other, a byte is taken
// as the code point of the same number, except that the no-break space 0xA0 becomes a plain space.
std::string BytesToUnicode(std::string_view bytes, int charset) {
    if (charset == 204) return Windows1251ToUtf8(bytes);
    if (charset == 161) return Windows1253ToUtf8(bytes);
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        AppendUtf8(out, b == 0xA0 ? U' ' : static_cast<char32_t>(b));
    }
    return out;
}

}  // namespace

std::string Vorda000Unicode(unsigned char code) {
    // A capital mark alone has no letter to combine with, so its spacing form is looked up before
    // the Greek letters are tried.
    for (const auto& [mark, cp] : kCapitalMarkUnicode) {
        if (mark == code) {
            std::string out;
            AppendUtf8(out, cp);
            return out;
        }
    }
    const std::string internal = GlyphToGreek(code);
    if (internal.size() == 2) {
        return GreekLetterToUnicode(static_cast<unsigned char>(internal[0]),
                                    static_cast<unsigned char>(internal[1]));
    }
    if (internal.size() == 1)
        return GreekLetterToUnicode(0, static_cast<unsigned char>(internal[0]));
    // Only this punctuation counts as having a glyph. Other codes without a Greek form give "",
    // whereas GlyphsToUnicode lets any such ASCII byte through.
    switch (code) {
        case ' ':
        case ',':
        case '-':
        case '.':
        case '(':
        case ')':
            return std::string(1, static_cast<char>(code));
        case 0xB6:
            return "¶";
        default:
            return {};
    }
}

// The letters are tried first, then the signs. Space is in neither table and is answered at the
// end, which leaves 0 to mean "no glyph".
char32_t Vorda001Unicode(unsigned char code) {
    if (const char32_t letter = HebrewOfVorda001(code)) return letter;
    for (const auto& [sign, cp] : kVorda001Signs) {
        if (sign == code) return cp;
    }
    return code == ' ' ? U' ' : 0;
}

// 'X' is final kaf, the one plain letter outside a to z. The range stops at 0xE5 because the
// ligatures, wide letters and signs from 0xE6 on are not stored reversed.
bool IsVorda001Letter(unsigned char code) {
    return code == 'X' || (code >= 'a' && code <= 'z') || (code >= 0xC0 && code <= 0xE5);
}

// The place of a code in kHebrewCodes is its distance from U+05D0: 'g' is at index 2, hence
// U+05D2. Code 0 finds nothing, as the loop stops at the terminator.
char32_t HebrewOfVorda001(unsigned char code) {
    for (int i = 0; kHebrewCodes[i] != '\0'; ++i) {
        if (static_cast<unsigned char>(kHebrewCodes[i]) == code)
            return 0x5D0 + static_cast<char32_t>(i);
    }
    return 0;
}

// The inverse of HebrewOfVorda001. The range check keeps the index within 0 to 26, the 27 codes of
// the table.
unsigned char Vorda001OfHebrew(char32_t cp) {
    if (cp < 0x5D0 || cp > 0x5EA) return 0;
    return static_cast<unsigned char>(kHebrewCodes[cp - 0x5D0]);
}

std::string RichTextToUnicode(const TRichDocument& document) {
    std::string out;
    for (const TRichParagraph& paragraph : document.Paragraphs) {
        std::string line;
        // Runs are converted one at a time, so a breathing joins its capital, and a Hebrew word is
        // turned round, only within a single run.
        for (const TRichRun& run : paragraph.Runs) {
            if (run.Format.Face == "Vorda000")
                line += GlyphsToUnicode(run.Text);
            else if (run.Format.Face == "Vorda001")
                line += SymbolsToUnicode(run.Text);
            else
                line += BytesToUnicode(run.Text, run.Format.Charset);
        }
        out += line + "\n";
    }
    // The paragraph after the last \par is empty.
    while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\n\n") == 0) out.pop_back();
    return out;
}

std::string UnicodeRichText(const std::string& rtf, const std::string& unicodeFace) {
    const TRichDocument document = ReadRtf(rtf);
    // The fonts and colours the runs use, in the order met.
    TRtfHead head;
    // Entry 0 of `head.Fonts` and of `faces` is the Unicode face, to which both symbol fonts are
    // mapped. The two lists must grow together, because an index into `faces` is written out as
    // the \f number.
    head.Fonts.push_back({"froman", -1, 0, unicodeFace, {}});
    // Colour 0 is the empty entry, the reader's default colour; real colours start at 1.
    head.Colours.push_back(std::nullopt);
    std::vector<std::pair<std::string, int>> faces = {{unicodeFace, 0}};
    const auto fontOf = [&](const TRichFormat& format) {
        const bool symbol = format.Face == "Vorda000" || format.Face == "Vorda001";
        const std::pair<std::string, int> face =
            symbol ? std::pair<std::string, int>(unicodeFace, 0)
                   : std::pair<std::string, int>(format.Face, format.Charset);
        // Name and charset are compared together, so one face used with two charsets gets two font
        // entries.
        const auto at = std::find(faces.begin(), faces.end(), face);
        if (at != faces.end()) return static_cast<int>(at - faces.begin());
        faces.push_back(face);
        head.Fonts.push_back({"fnil", -1, face.second, face.first, {}});
        return static_cast<int>(faces.size() - 1);
    };
    const auto colourOf = [&](std::uint32_t colour) {
        for (std::size_t i = 1; i < head.Colours.size(); ++i) {
            if (head.Colours[i] == colour) return static_cast<int>(i);
        }
        head.Colours.push_back(colour);
        return static_cast<int>(head.Colours.size() - 1);
    };
    std::string body;
    for (std::size_t p = 0; p < document.Paragraphs.size(); ++p) {
        for (const TRichRun& run : document.Paragraphs[p].Runs) {
            const TRichFormat& format = run.Format;
            // Each run is a group of its own, so bold and italic end at its closing brace and need
            // no switching off. Colour 0 is written as \cf0 without an entry in the table, and the
            // final space ends the last control word.
            body += "{\\f" + std::to_string(fontOf(format)) + "\\fs" +
                    std::to_string(format.HalfPoints) + "\\cf" +
                    std::to_string(format.Color == 0 ? 0 : colourOf(format.Color)) +
                    (format.Bold ? "\\b" : "") + (format.Italic ? "\\i" : "") + " ";
            const std::string text = format.Face == "Vorda000" ? GlyphsToUnicode(run.Text)
                                     : format.Face == "Vorda001"
                                         ? SymbolsToUnicode(run.Text)
                                         : BytesToUnicode(run.Text, format.Charset);
            std::size_t pos = 0;
            // The text is UTF-8 by now, whatever font it came from; everything beyond ASCII is
            // written as a Unicode escape and so does not depend on the charset of the run's font.
            while (pos < text.size()) {
                const char32_t cp = DecodeUtf8(text, pos);
                if (cp < 0x80)
                    AppendRtfByte(body, static_cast<unsigned char>(cp));
                else
                    AppendRtfUnicode(body, cp);
            }
            body += "}";
        }
        // \par goes between paragraphs, not after the last, so that no empty paragraph is added.
        if (p + 1 < document.Paragraphs.size()) body += "\\par\n";
    }
    // The head can be written only now, since the font and colour tables were filled while the
    // runs were being converted.
    return RtfHead(head) + body + "}";
}
