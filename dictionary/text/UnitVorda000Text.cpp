// Rich text as plain Unicode: what a terminal or a plain-text clipboard
// flavour shows of an article.

#include "dictionary/text/GreekUnicode.h"
#include "dictionary/text/UnitVorda000.h"
#include "platform/CodePage.h"
#include "platform/Utf8.h"
#include "richtext/RichDocument.h"

namespace {

// Vorda001 codes of the Hebrew letters U+05D0 ... U+05EA (finals included).
constexpr char kHebrewCodes[] = "abgdhwzjfyXklomunsiepvxqrct";

// Vorda000 glyph codes as Unicode Greek.
std::string GlyphsToUnicode(std::string_view glyphs) {
    std::string out;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto b = static_cast<unsigned char>(glyphs[i]);
        std::string internal;
        if (IsCapitalMarkGlyph(b) && i + 1 < glyphs.size()) {
            internal = CapitalMarkToGreek(b, static_cast<unsigned char>(glyphs[i + 1]));
            if (!internal.empty()) ++i;
        } else {
            internal = GlyphToGreek(b);
        }
        if (!internal.empty()) {
            out += internal.size() == 2 ? GreekLetterToUnicode(static_cast<unsigned char>(internal[0]),
                                                               static_cast<unsigned char>(internal[1]))
                                        : GreekLetterToUnicode(0, static_cast<unsigned char>(internal[0]));
        } else if (b == 0xB6) {
            out += "¶";
        } else if (b < 0x80) {
            out.push_back(static_cast<char>(b));
        }
    }
    return out;
}

// Vorda001 codes as Hebrew in reading order (each word reversed back).
std::string SymbolsToUnicode(std::string_view codes) {
    std::string out;
    std::u32string word;
    const auto flush = [&] {
        for (auto it = word.rbegin(); it != word.rend(); ++it) AppendUtf8(out, *it);
        word.clear();
    };
    for (const char c : codes) {
        const char32_t letter = HebrewOfVorda001(static_cast<unsigned char>(c));
        if (letter != 0) {
            word.push_back(letter);
            continue;
        }
        flush();
        out.push_back(static_cast<unsigned char>(c) < 0x80 ? c : '?');
    }
    flush();
    return out;
}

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

char32_t HebrewOfVorda001(unsigned char code) {
    for (int i = 0; kHebrewCodes[i] != '\0'; ++i) {
        if (static_cast<unsigned char>(kHebrewCodes[i]) == code) return 0x5D0 + static_cast<char32_t>(i);
    }
    return 0;
}

unsigned char Vorda001OfHebrew(char32_t cp) {
    if (cp < 0x5D0 || cp > 0x5EA) return 0;
    return static_cast<unsigned char>(kHebrewCodes[cp - 0x5D0]);
}

std::string RichTextToUnicode(const TRichDocument& document) {
    std::string out;
    for (const TRichParagraph& paragraph : document.Paragraphs) {
        std::string line;
        for (const TRichRun& run : paragraph.Runs) {
            if (run.Format.Face == "Vorda000") line += GlyphsToUnicode(run.Text);
            else if (run.Format.Face == "Vorda001") line += SymbolsToUnicode(run.Text);
            else line += BytesToUnicode(run.Text, run.Format.Charset);
        }
        out += line + "\n";
    }
    // The paragraph after the last \par is empty.
    while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\n\n") == 0) out.pop_back();
    return out;
}
