// Internal Greek <-> Vorda000 glyph codes: the layout of the Greek font and
// the conversions the lists, the search line and the note editor use.

#include "dictionary/text/UnitVorda000Greek.h"

#include <array>

namespace {

// Glyph of each lower-case internal letter 'a'...'z' ('r' final sigma, 'z' the
// elision mark).
constexpr std::array<unsigned char, 26> kLowerGlyph = {
    0x61, 0x62, 0x67, 0x64, 0x65, 0x7A, 0x68, 0x71, 0x69, 0x6B, 0x6C, 0x6D, 0x6E,
    0x78, 0x6F, 0x70, 0x72, 0x7E, 0x73, 0x74, 0x75, 0x66, 0x63, 0x79, 0x77, 0x60,
};

// Glyph of each capital 'A'...'Z'; 0 where there is none ('R', 'Z').
constexpr std::array<unsigned char, 26> kCapitalGlyph = {
    0x41, 0x42, 0x47, 0x44, 0x45, 0x5A, 0x48, 0x51, 0x49, 0x4B, 0x4C, 0x4D, 0x4E,
    0x58, 0x4F, 0x50, 0x52, 0x00, 0x53, 0x54, 0x55, 0x46, 0x43, 0x59, 0x57, 0x00,
};

// The letters that carry diacritics, in the column order of kVowelGlyph.
constexpr std::array<unsigned char, 8> kVowels = {'a', 'e', 'g', 'i', 'o', 'u', 'y', 'q'};

// Glyph of each vowel (and rho) with each prefix 0xC0 ... 0xDC; 0 where the
// letter has no glyph of its own for that prefix (the bare glyph is drawn).
//                                               a     e     g     i     o     u     y     q
constexpr std::array<std::array<unsigned char, 8>, 29> kVowelGlyph = {{
    /* C0 acute */ {0x3D, 0x31, 0x2F, 0x6A, 0x33, 0x76, 0x39, 0x00},
    /* C1 grave */ {0x2B, 0x32, 0x5C, 0x4A, 0x34, 0x56, 0xE4, 0x00},
    /* C2 circumflex */ {0xC0, 0x00, 0x7C, 0x5F, 0x00, 0x24, 0x5E, 0x00},
    /* C3 smooth */ {0x23, 0x36, 0xD2, 0x3E, 0xA5, 0x38, 0xE5, 0x00},
    /* C4 rough */ {0xC1, 0x35, 0xD3, 0x3C, 0xA6, 0x37, 0xE6, 0x40},
    /* C5 smooth acute */ {0xC2, 0xA1, 0xD4, 0xF6, 0xA7, 0xB0, 0xE7, 0x00},
    /* C6 smooth grave */ {0xC3, 0xA2, 0xD5, 0xF7, 0xA8, 0xB1, 0xE8, 0x00},
    /* C7 rough acute */ {0xC4, 0xA3, 0xD6, 0xF8, 0xA9, 0xB2, 0xE9, 0x00},
    /* C8 rough grave */ {0xC5, 0xA4, 0xD7, 0xF9, 0xAA, 0xB3, 0xEA, 0x00},
    /* C9 smooth circumflex */ {0xC6, 0x00, 0xD8, 0xFA, 0x00, 0xB4, 0xEB, 0x00},
    /* CA rough circumflex */ {0xC7, 0x00, 0xD9, 0xFB, 0x00, 0xB5, 0xEC, 0x00},
    /* CB quantity A */ {0xAC, 0x00, 0x00, 0xAE, 0x00, 0xAF, 0x00, 0x00},
    /* CC quantity B */ {0xBC, 0x00, 0x00, 0xBE, 0x00, 0xBF, 0x00, 0x00},
    /* CD iota */ {0xC8, 0x00, 0xDA, 0x00, 0x00, 0x00, 0x30, 0x00},
    /* CE acute iota */ {0xC9, 0x00, 0xDB, 0x00, 0x00, 0x00, 0xED, 0x00},
    /* CF grave iota */ {0xCA, 0x00, 0xDC, 0x00, 0x00, 0x00, 0xEE, 0x00},
    /* D0 circumflex iota */ {0xCB, 0x00, 0xDD, 0x00, 0x00, 0x00, 0xEF, 0x00},
    /* D1 smooth iota */ {0xCC, 0x00, 0xDE, 0x00, 0x00, 0x00, 0xF0, 0x00},
    /* D2 rough iota */ {0xCD, 0x00, 0xDF, 0x00, 0x00, 0x00, 0xF1, 0x00},
    /* D3 smooth acute iota */ {0xCE, 0x00, 0xE0, 0x00, 0x00, 0x00, 0xF2, 0x00},
    /* D4 smooth grave iota (shares D3) */ {0xCE, 0x00, 0xE0, 0x00, 0x00, 0x00, 0xF2, 0x00},
    /* D5 rough acute iota */ {0xCF, 0x00, 0xE1, 0x00, 0x00, 0x00, 0xF3, 0x00},
    /* D6 rough grave iota (shares D5) */ {0xCF, 0x00, 0xE1, 0x00, 0x00, 0x00, 0xF3, 0x00},
    /* D7 smooth circumflex iota */ {0xD0, 0x00, 0xE2, 0x00, 0x00, 0x00, 0xF4, 0x00},
    /* D8 rough circumflex iota */ {0xD1, 0x00, 0xE3, 0x00, 0x00, 0x00, 0xF5, 0x00},
    /* D9 diaeresis */ {0x00, 0x00, 0x00, 0xFC, 0x00, 0xB8, 0x00, 0x00},
    /* DA diaeresis acute */ {0x00, 0x00, 0x00, 0xFD, 0x00, 0xB9, 0x00, 0x00},
    /* DB diaeresis grave */ {0x00, 0x00, 0x00, 0xFE, 0x00, 0xBA, 0x00, 0x00},
    /* DC diaeresis circumflex (u shares D9)*/ {0x00, 0x00, 0x00, 0xFF, 0x00, 0xB8, 0x00, 0x00},
}};

// The highest prefix each vowel column accepts (all start at 0xC0; rho
// accepts only the rough breathing).
constexpr std::array<unsigned char, 8> kLastPrefix = {0xD8, 0xC8, 0xD8, 0xDC,
                                                      0xC8, 0xDC, 0xD8, 0xC4};

// Capital-mark glyphs and the prefixes they stand for.
struct TCapitalMark {
    unsigned char Prefix;
    unsigned char Glyph;
};
constexpr std::array<TCapitalMark, 6> kCapitalMarks = {{
    {dcSmooth, 0x7D},
    {dcRough, 0x7B},
    {dcSmoothAcute, 0x26},
    {dcRoughAcute, 0x25},
    {dcSmoothCircumflex, 0x27},
    {dcRoughCircumflex, 0x22},
}};

int VowelColumn(unsigned char letter) {
    for (std::size_t i = 0; i < kVowels.size(); ++i) {
        if (kVowels[i] == letter) return static_cast<int>(i);
    }
    return -1;
}

// GlyphToGreek's table, built once from the layout; the first form listed
// for a shared glyph wins.
struct TGlyphInverse {
    std::array<std::string, 256> Form;

    TGlyphInverse() {
        auto put = [this](unsigned char glyph, std::string form) {
            if (glyph != 0 && Form[glyph].empty()) Form[glyph] = std::move(form);
        };
        for (int i = 0; i < 26; ++i)
            put(kLowerGlyph[i], std::string(1, static_cast<char>('a' + i)));
        for (std::size_t row = 0; row < kVowelGlyph.size(); ++row) {
            for (std::size_t col = 0; col < kVowels.size(); ++col) {
                const char prefix = static_cast<char>(0xC0 + row);
                put(kVowelGlyph[row][col], std::string{prefix, static_cast<char>(kVowels[col])});
            }
        }
        for (int i = 0; i < 26; ++i)
            put(kCapitalGlyph[i], std::string(1, static_cast<char>('A' + i)));
    }
};

const TGlyphInverse& GlyphInverse() {
    static const TGlyphInverse inverse;
    return inverse;
}

}  // namespace

std::string GreekGlyphs(unsigned char prefix, unsigned char letter) {
    if (letter == ' ') return " ";
    if (letter >= 'A' && letter <= 'Y') {
        const unsigned char capital = kCapitalGlyph[letter - 'A'];
        if (capital == 0) return {};
        for (const TCapitalMark& mark : kCapitalMarks) {
            if (mark.Prefix == prefix)
                return std::string{static_cast<char>(mark.Glyph), static_cast<char>(capital)};
        }
        return std::string(1, static_cast<char>(capital));
    }
    if (letter < 'a' || letter > 'z') return {};
    const int column = VowelColumn(letter);
    if (column >= 0 && prefix >= 0xC0 && prefix <= kLastPrefix[column]) {
        const unsigned char glyph = kVowelGlyph[prefix - 0xC0][column];
        if (glyph != 0) return std::string(1, static_cast<char>(glyph));
    }
    return std::string(1, static_cast<char>(kLowerGlyph[letter - 'a']));
}

std::string GreekDisplayText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    unsigned char pending = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Y') || (b >= 'a' && b <= 'z')) {
            out += GreekGlyphs(pending, b);
            pending = 0;
        } else if (b == '_') {
            out.push_back(' ');
            pending = 0;
        } else if ((b >= 0xC0 && b <= 0xCA) || (b >= 0xCD && b <= 0xDC)) {
            pending = b;
        }
    }
    return out;
}

std::string GlyphToGreek(unsigned char code) {
    return GlyphInverse().Form[code];
}

unsigned char GlyphWithBreathing(unsigned char glyph, bool rough) {
    const std::string form = GlyphToGreek(glyph);
    if (form.empty()) return 0;
    const auto letter = static_cast<unsigned char>(form.back());
    if (letter < 'a' || letter > 'z') return 0;
    const unsigned char prefix = form.size() == 2 ? static_cast<unsigned char>(form[0]) : 0;
    // Each mark, smooth and rough.
    struct TAdded {
        unsigned char From, Smooth, Rough;
    };
    static constexpr TAdded kAdded[] = {
        {0, dcSmooth, dcRough},
        {dcAcute, dcSmoothAcute, dcRoughAcute},
        {dcGrave, dcSmoothGrave, dcRoughGrave},
        {dcCircumflex, dcSmoothCircumflex, dcRoughCircumflex},
        {dcIota, dcSmoothIota, dcRoughIota},
        {dcAcuteIota, dcSmoothAcuteIota, dcRoughAcuteIota},
        {dcGraveIota, dcSmoothGraveIota, dcRoughGraveIota},
        {dcCircumflexIota, dcSmoothCircumflexIota, dcRoughCircumflexIota},
    };
    for (const TAdded& added : kAdded) {
        if (added.From != prefix) continue;
        const unsigned char wanted = rough ? added.Rough : added.Smooth;
        const std::string glyphs = GreekGlyphs(wanted, letter);
        // A letter without a glyph for the mark is drawn bare: no composition.
        if (glyphs.size() != 1 || glyphs == GreekGlyphs(0, letter)) return 0;
        const auto composed = static_cast<unsigned char>(glyphs[0]);
        return composed == glyph ? 0 : composed;
    }
    return 0;
}

bool IsCapitalMarkGlyph(unsigned char code) {
    for (const TCapitalMark& mark : kCapitalMarks) {
        if (mark.Glyph == code) return true;
    }
    return false;
}

std::string CapitalMarkToGreek(unsigned char markGlyph, unsigned char capital) {
    unsigned char prefix = 0;
    for (const TCapitalMark& mark : kCapitalMarks) {
        if (mark.Glyph == markGlyph) prefix = mark.Prefix;
    }
    if (prefix == 0) return {};
    const auto withPrefix = [prefix](char letter) {
        return std::string{static_cast<char>(prefix), letter};
    };
    switch (capital) {
        case 'A':
            return withPrefix('A');
        case 'H':
            return withPrefix('G');
        case 'I':
            return withPrefix('I');
        case 'U':
            return withPrefix('U');
        case 'W':
            return withPrefix('Y');
        case 'E':
        case 'O': {
            const char letter = static_cast<char>(capital);
            if (prefix == dcSmoothCircumflex || prefix == dcRoughCircumflex)
                return std::string(1, letter);
            return withPrefix(letter);
        }
        case 'R':
            return prefix == dcRough ? withPrefix('Q') : std::string("Q");
        default:
            return {};
    }
}

ArticleText GlyphTextToGreek(std::string_view text) {
    ArticleText out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        switch (b) {
            case ' ':
            case '!':
            case '(':
            case ')':
            case '*':
            case '-':
            case '?':
            case '[':
            case ']':
                out.push_back(static_cast<char>(b));
                continue;
            default:
                break;
        }
        if (IsCapitalMarkGlyph(b)) {
            const unsigned char next =
                i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
            out += CapitalMarkToGreek(b, next);
            ++i;
            continue;
        }
        out += GlyphToGreek(b);
    }
    return out;
}
