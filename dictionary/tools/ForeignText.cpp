/*
 * Rewrites UTF-8 text of any script so that it holds what the source format can, and tells the
 * report what was replaced. ForeignToSource walks the text once and tries its cases in a fixed
 * order: sounds of a transcription, Greek letters, straight quotes, characters the format holds,
 * spaces, the two replacement tables, and last a mark to drop or a question mark. The order
 * matters, since one character may suit several cases. Two pieces of state pass from character to
 * character: where the current transcription ends and whether a Greek run is open.
 */
#include "dictionary/tools/ForeignText.h"

#include <unordered_map>

#include "dictionary/text/GreekUnicode.h"
#include "dictionary/tools/SourceFormat.h"
#include "platform/Utf8.h"

namespace {

// Latin letters with marks, and the ligatures, as ASCII.
const std::unordered_map<char32_t, const char*>& LatinLetters() {
    // Each key is one code point, so a letter is found here only when its mark is part of it:
    // U+00E9 gives e, while a separate U+0301 after a plain e is left to IsCombining. A form may
    // be longer than one letter, such as ss for U+00DF. U+00D7 and U+00F7 are skipped, being signs
    // that OtherCharacters holds.
    static const std::unordered_map<char32_t, const char*> letters = {
        {0xC0, "A"},   {0xC1, "A"},   {0xC2, "A"},   {0xC3, "A"},   {0xC4, "A"},   {0xC5, "A"},
        {0xC6, "AE"},  {0xC7, "C"},   {0xC8, "E"},   {0xC9, "E"},   {0xCA, "E"},   {0xCB, "E"},
        {0xCC, "I"},   {0xCD, "I"},   {0xCE, "I"},   {0xCF, "I"},   {0xD0, "D"},   {0xD1, "N"},
        {0xD2, "O"},   {0xD3, "O"},   {0xD4, "O"},   {0xD5, "O"},   {0xD6, "O"},   {0xD8, "O"},
        {0xD9, "U"},   {0xDA, "U"},   {0xDB, "U"},   {0xDC, "U"},   {0xDD, "Y"},   {0xDE, "Th"},
        {0xDF, "ss"},  {0xE0, "a"},   {0xE1, "a"},   {0xE2, "a"},   {0xE3, "a"},   {0xE4, "a"},
        {0xE5, "a"},   {0xE6, "ae"},  {0xE7, "c"},   {0xE8, "e"},   {0xE9, "e"},   {0xEA, "e"},
        {0xEB, "e"},   {0xEC, "i"},   {0xED, "i"},   {0xEE, "i"},   {0xEF, "i"},   {0xF0, "d"},
        {0xF1, "n"},   {0xF2, "o"},   {0xF3, "o"},   {0xF4, "o"},   {0xF5, "o"},   {0xF6, "o"},
        {0xF8, "o"},   {0xF9, "u"},   {0xFA, "u"},   {0xFB, "u"},   {0xFC, "u"},   {0xFD, "y"},
        {0xFE, "th"},  {0xFF, "y"},   {0x100, "A"},  {0x101, "a"},  {0x102, "A"},  {0x103, "a"},
        {0x104, "A"},  {0x105, "a"},  {0x106, "C"},  {0x107, "c"},  {0x108, "C"},  {0x109, "c"},
        {0x10A, "C"},  {0x10B, "c"},  {0x10C, "C"},  {0x10D, "c"},  {0x10E, "D"},  {0x10F, "d"},
        {0x110, "D"},  {0x111, "d"},  {0x112, "E"},  {0x113, "e"},  {0x114, "E"},  {0x115, "e"},
        {0x116, "E"},  {0x117, "e"},  {0x118, "E"},  {0x119, "e"},  {0x11A, "E"},  {0x11B, "e"},
        {0x11C, "G"},  {0x11D, "g"},  {0x11E, "G"},  {0x11F, "g"},  {0x120, "G"},  {0x121, "g"},
        {0x122, "G"},  {0x123, "g"},  {0x124, "H"},  {0x125, "h"},  {0x126, "H"},  {0x127, "h"},
        {0x128, "I"},  {0x129, "i"},  {0x12A, "I"},  {0x12B, "i"},  {0x12C, "I"},  {0x12D, "i"},
        {0x12E, "I"},  {0x12F, "i"},  {0x130, "I"},  {0x131, "i"},  {0x132, "IJ"}, {0x133, "ij"},
        {0x134, "J"},  {0x135, "j"},  {0x136, "K"},  {0x137, "k"},  {0x138, "k"},  {0x139, "L"},
        {0x13A, "l"},  {0x13B, "L"},  {0x13C, "l"},  {0x13D, "L"},  {0x13E, "l"},  {0x13F, "L"},
        {0x140, "l"},  {0x141, "L"},  {0x142, "l"},  {0x143, "N"},  {0x144, "n"},  {0x145, "N"},
        {0x146, "n"},  {0x147, "N"},  {0x148, "n"},  {0x149, "n"},  {0x14A, "N"},  {0x14B, "n"},
        {0x14C, "O"},  {0x14D, "o"},  {0x14E, "O"},  {0x14F, "o"},  {0x150, "O"},  {0x151, "o"},
        {0x152, "OE"}, {0x153, "oe"}, {0x154, "R"},  {0x155, "r"},  {0x156, "R"},  {0x157, "r"},
        {0x158, "R"},  {0x159, "r"},  {0x15A, "S"},  {0x15B, "s"},  {0x15C, "S"},  {0x15D, "s"},
        {0x15E, "S"},  {0x15F, "s"},  {0x160, "S"},  {0x161, "s"},  {0x162, "T"},  {0x163, "t"},
        {0x164, "T"},  {0x165, "t"},  {0x166, "T"},  {0x167, "t"},  {0x168, "U"},  {0x169, "u"},
        {0x16A, "U"},  {0x16B, "u"},  {0x16C, "U"},  {0x16D, "u"},  {0x16E, "U"},  {0x16F, "u"},
        {0x170, "U"},  {0x171, "u"},  {0x172, "U"},  {0x173, "u"},  {0x174, "W"},  {0x175, "w"},
        {0x176, "Y"},  {0x177, "y"},  {0x178, "Y"},  {0x179, "Z"},  {0x17A, "z"},  {0x17B, "Z"},
        {0x17C, "z"},  {0x17D, "Z"},  {0x17E, "z"},  {0x17F, "s"},  {0x180, "b"},  {0x183, "b"},
        {0x188, "c"},  {0x18C, "d"},  {0x192, "f"},  {0x195, "hv"}, {0x199, "k"},  {0x19A, "l"},
        {0x19E, "n"},  {0x1A0, "O"},  {0x1A1, "o"},  {0x1A5, "p"},  {0x1AB, "t"},  {0x1AD, "t"},
        {0x1AF, "U"},  {0x1B0, "u"},  {0x1B4, "y"},  {0x1B6, "z"},  {0x1CD, "A"},  {0x1CE, "a"},
        {0x1CF, "I"},  {0x1D0, "i"},  {0x1D1, "O"},  {0x1D2, "o"},  {0x1D3, "U"},  {0x1D4, "u"},
        {0x1D5, "U"},  {0x1D6, "u"},  {0x1D7, "U"},  {0x1D8, "u"},  {0x1D9, "U"},  {0x1DA, "u"},
        {0x1DB, "U"},  {0x1DC, "u"},  {0x1DE, "A"},  {0x1DF, "a"},  {0x1E0, "A"},  {0x1E1, "a"},
        {0x1E5, "g"},  {0x1E6, "G"},  {0x1E7, "g"},  {0x1E8, "K"},  {0x1E9, "k"},  {0x1EA, "O"},
        {0x1EB, "o"},  {0x1EC, "O"},  {0x1ED, "o"},  {0x1F0, "j"},  {0x1F4, "G"},  {0x1F5, "g"},
        {0x1F8, "N"},  {0x1F9, "n"},  {0x1FA, "A"},  {0x1FB, "a"},  {0x200, "A"},  {0x201, "a"},
        {0x202, "A"},  {0x203, "a"},  {0x204, "E"},  {0x205, "e"},  {0x206, "E"},  {0x207, "e"},
        {0x208, "I"},  {0x209, "i"},  {0x20A, "I"},  {0x20B, "i"},  {0x20C, "O"},  {0x20D, "o"},
        {0x20E, "O"},  {0x20F, "o"},  {0x210, "R"},  {0x211, "r"},  {0x212, "R"},  {0x213, "r"},
        {0x214, "U"},  {0x215, "u"},  {0x216, "U"},  {0x217, "u"},  {0x218, "S"},  {0x219, "s"},
        {0x21A, "T"},  {0x21B, "t"},  {0x21E, "H"},  {0x21F, "h"},  {0x226, "A"},  {0x227, "a"},
        {0x228, "E"},  {0x229, "e"},  {0x22A, "O"},  {0x22B, "o"},  {0x22C, "O"},  {0x22D, "o"},
        {0x22E, "O"},  {0x22F, "o"},  {0x230, "O"},  {0x231, "o"},  {0x232, "Y"},  {0x233, "y"},
        {0x237, "j"},  {0x23F, "s"},  {0x240, "z"},  {0x247, "e"},  {0x249, "j"},  {0x24D, "r"},
        {0x24F, "y"},  {0x1E00, "A"}, {0x1E01, "a"}, {0x1E02, "B"}, {0x1E03, "b"}, {0x1E04, "B"},
        {0x1E05, "b"}, {0x1E06, "B"}, {0x1E07, "b"}, {0x1E08, "C"}, {0x1E09, "c"}, {0x1E0A, "D"},
        {0x1E0B, "d"}, {0x1E0C, "D"}, {0x1E0D, "d"}, {0x1E0E, "D"}, {0x1E0F, "d"}, {0x1E10, "D"},
        {0x1E11, "d"}, {0x1E12, "D"}, {0x1E13, "d"}, {0x1E14, "E"}, {0x1E15, "e"}, {0x1E16, "E"},
        {0x1E17, "e"}, {0x1E18, "E"}, {0x1E19, "e"}, {0x1E1A, "E"}, {0x1E1B, "e"}, {0x1E1C, "E"},
        {0x1E1D, "e"}, {0x1E1E, "F"}, {0x1E1F, "f"}, {0x1E20, "G"}, {0x1E21, "g"}, {0x1E22, "H"},
        {0x1E23, "h"}, {0x1E24, "H"}, {0x1E25, "h"}, {0x1E26, "H"}, {0x1E27, "h"}, {0x1E28, "H"},
        {0x1E29, "h"}, {0x1E2A, "H"}, {0x1E2B, "h"}, {0x1E2C, "I"}, {0x1E2D, "i"}, {0x1E2E, "I"},
        {0x1E2F, "i"}, {0x1E30, "K"}, {0x1E31, "k"}, {0x1E32, "K"}, {0x1E33, "k"}, {0x1E34, "K"},
        {0x1E35, "k"}, {0x1E36, "L"}, {0x1E37, "l"}, {0x1E38, "L"}, {0x1E39, "l"}, {0x1E3A, "L"},
        {0x1E3B, "l"}, {0x1E3C, "L"}, {0x1E3D, "l"}, {0x1E3E, "M"}, {0x1E3F, "m"}, {0x1E40, "M"},
        {0x1E41, "m"}, {0x1E42, "M"}, {0x1E43, "m"}, {0x1E44, "N"}, {0x1E45, "n"}, {0x1E46, "N"},
        {0x1E47, "n"}, {0x1E48, "N"}, {0x1E49, "n"}, {0x1E4A, "N"}, {0x1E4B, "n"}, {0x1E4C, "O"},
        {0x1E4D, "o"}, {0x1E4E, "O"}, {0x1E4F, "o"}, {0x1E50, "O"}, {0x1E51, "o"}, {0x1E52, "O"},
        {0x1E53, "o"}, {0x1E54, "P"}, {0x1E55, "p"}, {0x1E56, "P"}, {0x1E57, "p"}, {0x1E58, "R"},
        {0x1E59, "r"}, {0x1E5A, "R"}, {0x1E5B, "r"}, {0x1E5C, "R"}, {0x1E5D, "r"}, {0x1E5E, "R"},
        {0x1E5F, "r"}, {0x1E60, "S"}, {0x1E61, "s"}, {0x1E62, "S"}, {0x1E63, "s"}, {0x1E64, "S"},
        {0x1E65, "s"}, {0x1E66, "S"}, {0x1E67, "s"}, {0x1E68, "S"}, {0x1E69, "s"}, {0x1E6A, "T"},
        {0x1E6B, "t"}, {0x1E6C, "T"}, {0x1E6D, "t"}, {0x1E6E, "T"}, {0x1E6F, "t"}, {0x1E70, "T"},
        {0x1E71, "t"}, {0x1E72, "U"}, {0x1E73, "u"}, {0x1E74, "U"}, {0x1E75, "u"}, {0x1E76, "U"},
        {0x1E77, "u"}, {0x1E78, "U"}, {0x1E79, "u"}, {0x1E7A, "U"}, {0x1E7B, "u"}, {0x1E7C, "V"},
        {0x1E7D, "v"}, {0x1E7E, "V"}, {0x1E7F, "v"}, {0x1E80, "W"}, {0x1E81, "w"}, {0x1E82, "W"},
        {0x1E83, "w"}, {0x1E84, "W"}, {0x1E85, "w"}, {0x1E86, "W"}, {0x1E87, "w"}, {0x1E88, "W"},
        {0x1E89, "w"}, {0x1E8A, "X"}, {0x1E8B, "x"}, {0x1E8C, "X"}, {0x1E8D, "x"}, {0x1E8E, "Y"},
        {0x1E8F, "y"}, {0x1E90, "Z"}, {0x1E91, "z"}, {0x1E92, "Z"}, {0x1E93, "z"}, {0x1E94, "Z"},
        {0x1E95, "z"}, {0x1E96, "h"}, {0x1E97, "t"}, {0x1E98, "w"}, {0x1E99, "y"}, {0x1EA0, "A"},
        {0x1EA1, "a"}, {0x1EA2, "A"}, {0x1EA3, "a"}, {0x1EA4, "A"}, {0x1EA5, "a"}, {0x1EA6, "A"},
        {0x1EA7, "a"}, {0x1EA8, "A"}, {0x1EA9, "a"}, {0x1EAA, "A"}, {0x1EAB, "a"}, {0x1EAC, "A"},
        {0x1EAD, "a"}, {0x1EAE, "A"}, {0x1EAF, "a"}, {0x1EB0, "A"}, {0x1EB1, "a"}, {0x1EB2, "A"},
        {0x1EB3, "a"}, {0x1EB4, "A"}, {0x1EB5, "a"}, {0x1EB6, "A"}, {0x1EB7, "a"}, {0x1EB8, "E"},
        {0x1EB9, "e"}, {0x1EBA, "E"}, {0x1EBB, "e"}, {0x1EBC, "E"}, {0x1EBD, "e"}, {0x1EBE, "E"},
        {0x1EBF, "e"}, {0x1EC0, "E"}, {0x1EC1, "e"}, {0x1EC2, "E"}, {0x1EC3, "e"}, {0x1EC4, "E"},
        {0x1EC5, "e"}, {0x1EC6, "E"}, {0x1EC7, "e"}, {0x1EC8, "I"}, {0x1EC9, "i"}, {0x1ECA, "I"},
        {0x1ECB, "i"}, {0x1ECC, "O"}, {0x1ECD, "o"}, {0x1ECE, "O"}, {0x1ECF, "o"}, {0x1ED0, "O"},
        {0x1ED1, "o"}, {0x1ED2, "O"}, {0x1ED3, "o"}, {0x1ED4, "O"}, {0x1ED5, "o"}, {0x1ED6, "O"},
        {0x1ED7, "o"}, {0x1ED8, "O"}, {0x1ED9, "o"}, {0x1EDA, "O"}, {0x1EDB, "o"}, {0x1EDC, "O"},
        {0x1EDD, "o"}, {0x1EDE, "O"}, {0x1EDF, "o"}, {0x1EE0, "O"}, {0x1EE1, "o"}, {0x1EE2, "O"},
        {0x1EE3, "o"}, {0x1EE4, "U"}, {0x1EE5, "u"}, {0x1EE6, "U"}, {0x1EE7, "u"}, {0x1EE8, "U"},
        {0x1EE9, "u"}, {0x1EEA, "U"}, {0x1EEB, "u"}, {0x1EEC, "U"}, {0x1EED, "u"}, {0x1EEE, "U"},
        {0x1EEF, "u"}, {0x1EF0, "U"}, {0x1EF1, "u"}, {0x1EF2, "Y"}, {0x1EF3, "y"}, {0x1EF4, "Y"},
        {0x1EF5, "y"}, {0x1EF6, "Y"}, {0x1EF7, "y"}, {0x1EF8, "Y"}, {0x1EF9, "y"},
    };
    return letters;
}

// Everything else the format lacks: IPA, Cyrillic beyond А–я, Greek
// variants, typography.
const std::unordered_map<char32_t, const char*>& OtherCharacters() {
    // These forms are appended to the output as they stand and are not looked up again, so each
    // must already be text the source format holds. They need not be Latin or a single letter:
    // U+0263 becomes a Greek gamma, љ two Cyrillic letters. Braces become parentheses so that a
    // brace of the input cannot be read as a tag.
    static const std::unordered_map<char32_t, const char*> characters = {
        // IPA letters and marks, by their nearest Latin letter.
        {0x250, "a"},
        {0x251, "a"},
        {0x252, "o"},
        {0x253, "b"},
        {0x254, "o"},
        {0x255, "c"},
        {0x256, "d"},
        {0x257, "d"},
        {0x258, "e"},
        {0x259, "e"},
        {0x25A, "e"},
        {0x25B, "e"},
        {0x25C, "e"},
        {0x25E, "e"},
        {0x25F, "j"},
        {0x260, "g"},
        {0x261, "g"},
        {0x262, "G"},
        {0x263, "γ"},
        {0x264, "o"},
        {0x265, "h"},
        {0x266, "h"},
        {0x267, "h"},
        {0x268, "i"},
        {0x26A, "I"},
        {0x26B, "l"},
        {0x26C, "l"},
        {0x26D, "l"},
        {0x26E, "l"},
        {0x26F, "m"},
        {0x270, "m"},
        {0x271, "m"},
        {0x272, "n"},
        {0x273, "n"},
        {0x274, "N"},
        {0x275, "o"},
        {0x276, "oe"},
        {0x278, "φ"},
        {0x279, "r"},
        {0x27A, "r"},
        {0x27B, "r"},
        {0x27D, "r"},
        {0x27E, "r"},
        {0x280, "R"},
        {0x281, "R"},
        {0x282, "s"},
        {0x283, "s"},
        {0x284, "j"},
        {0x288, "t"},
        {0x289, "u"},
        {0x28A, "u"},
        {0x28B, "v"},
        {0x28C, "v"},
        {0x28D, "w"},
        {0x28E, "l"},
        {0x28F, "Y"},
        {0x290, "z"},
        {0x291, "z"},
        {0x292, "z"},
        {0x294, "?"},
        {0x295, "?"},
        {0x299, "B"},
        {0x29B, "G"},
        {0x29C, "H"},
        {0x29D, "j"},
        {0x29F, "L"},
        {0x2B0, "h"},
        {0x2B2, "j"},
        {0x2B7, "w"},
        {0x2B8, "y"},
        {0x2BC, "’"},
        {0x2C8, "’"},
        {0x2CC, ","},
        {0x2D0, ":"},
        {0x2D1, "."},
        {0x2E0, "g"},
        {0x2E1, "l"},
        {0x2E2, "s"},
        {0x2E3, "x"},
        // Cyrillic letters our Russian lacks.
        {U'ё', "е"},
        {U'Ё', "Е"},
        {U'і', "и"},
        {U'І', "И"},
        {U'ї', "и"},
        {U'Ї', "И"},
        {U'є', "е"},
        {U'Є', "Е"},
        {U'ґ', "г"},
        {U'Ґ', "Г"},
        {U'ў', "у"},
        {U'Ў', "У"},
        {U'ј', "й"},
        {U'Ј', "Й"},
        {U'ѣ', "е"},
        {U'Ѣ', "Е"},
        {U'ѳ', "ф"},
        {U'Ѳ', "Ф"},
        {U'ѵ', "и"},
        {U'Ѵ', "И"},
        {U'ѡ', "о"},
        {U'Ѡ', "О"},
        {U'ѕ', "з"},
        {U'Ѕ', "З"},
        {U'ђ', "д"},
        {U'ћ', "ч"},
        {U'љ', "ль"},
        {U'њ', "нь"},
        {U'џ', "дж"},
        {U'ѓ', "г"},
        {U'ќ', "к"},
        {U'ѐ', "е"},
        {U'Ѐ', "Е"},
        {U'ѝ', "и"},
        {U'Ѝ', "И"},
        // Greek letter variants.
        {U'ϐ', "β"},
        {U'ϑ', "θ"},
        {U'ϕ', "φ"},
        {U'ϖ', "π"},
        {U'ϰ', "κ"},
        {U'ϱ', "ρ"},
        {U'ϲ', "σ"},
        {U'Ϲ', "Σ"},
        {U'ϵ', "ε"},
        {U'ϝ', "F"},
        {U'Ϝ', "F"},
        {U'ϛ', "στ"},
        {U'ϟ', "?"},
        {U'ϡ', "?"},
        {U'ʹ', "’"},
        {U'͵', ","},
        {U'·', "."},
        {0x387, "."},
        {0x37E, ";"},
        // Typography.
        {U'“', "«"},
        {U'”', "»"},
        {U'„', "«"},
        {U'‟', "«"},
        {U'‹', "«"},
        {U'›', "»"},
        {U'‘', "’"},
        {U'‚', ","},
        {U'\'', "’"},
        {U'`', "’"},
        {U'´', "’"},
        {U'–', "-"},
        {U'—', "-"},
        {U'―', "-"},
        {U'‐', "-"},
        {U'‑', "-"},
        {U'‒', "-"},
        {U'−', "-"},
        {U'~', "-"},
        {U'_', " "},
        {U'{', "("},
        {U'}', ")"},
        {U'<', "«"},
        {U'>', "»"},
        {U'|', "/"},
        {U'\\', "/"},
        {U'&', "+"},
        {U'#', "?"},
        {U'@', "?"},
        {U'$', "?"},
        {U'^', "?"},
        {U'№', "N"},
        {U'§', "?"},
        {U'°', "?"},
        {U'×', "x"},
        {U'÷', "/"},
        {U'±', "+-"},
        {U'¹', "1"},
        {U'²', "2"},
        {U'³', "3"},
        {U'½', "1/2"},
        {U'¼', "1/4"},
        {U'¾', "3/4"},
        {U'→', "-"},
        {U'←', "-"},
        {U'⇒', "="},
        {U'•', "*"},
        {U'†', "*"},
        {U'‡', "*"},
        {U'¶', "?"},
        {U'©', "(C)"},
        {U'®', "(R)"},
        {U'™', "TM"},
        {U'¡', "!"},
        {U'¿', "?"},
        {U'\u2032', "’"},
        {U'\u2033', "»"},
        {U'µ', "μ"},
        {0x384, "’"},
        {0x385, "’"},
        {U'‿', "-"},
    };
    return characters;
}

// Whitespace that ForeignToSource turns into a plain space, one for one and without telling the
// report. The range stops at U+200A because U+200B has no width and belongs to IsInvisible.
bool IsSpace(char32_t cp) {
    return cp == '\t' || cp == '\n' || cp == '\r' || cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200A) ||
           cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

// Marks that attach to the letter before them, the Hebrew points from U+0591 among them, so a
// pointed Hebrew word keeps its bare letters. Marks that ReadNearestGreekLetter took along with a
// Greek letter are skipped before this test is reached.
bool IsCombining(char32_t cp) {
    return (cp >= 0x300 && cp <= 0x36F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
           (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
           (cp >= 0xFE20 && cp <= 0xFE2F) || (cp >= 0x591 && cp <= 0x5C7);
}

// Characters with no form at all that a reader never sees.
bool IsInvisible(char32_t cp) {
    // Tab, line feed and carriage return fall in the first range as well as in IsSpace, which
    // ForeignToSource asks first; in the other order they would vanish and join the words around
    // them.
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0xAD || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x2064) || cp == 0xFEFF;
}

// A phonetic transcription between slashes: "/ˈan.θɾo.pos/". Inside it
// Greek letters are sounds, not Greek: they are spelt in Latin, so that the
// transcription stays one Latin word.
std::size_t TranscriptionEnd(std::string_view text, std::size_t open) {
    // Offsets are bytes of the whole text. Only the nearest slash can be the close: for "/ˈa/" at
    // offset 0 it is found at 4, as the stress mark takes two bytes.
    const auto close = text.find('/', open + 1);
    // 0 can mean "no transcription" because a real close lies after open and so is at least 1. The
    // limit of 120 is in bytes, not letters, and keeps slashes far apart from being paired.
    if (close == std::string_view::npos || close - open > 120) return 0;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    // Slashes on two different lines are not a pair.
    if (inside.find('\n') != std::string_view::npos) return 0;
    std::size_t pos = 0;
    while (pos < inside.size()) {
        const char32_t cp = DecodeUtf8(inside, pos);
        // One IPA letter or modifier is enough, and without one the slashes are ordinary signs: in
        // "1/2 or 3/4" the text between them is "2 or 3", so the answer is 0. Greek letters do not
        // count, so a Greek word between slashes stays Greek.
        if ((cp >= 0x250 && cp <= 0x2FF) || cp == 0x2C8) return close;
    }
    return 0;
}

// Sounds written with Greek letters (or letters our Latin lacks) in a
// transcription, spelt in Latin.
const char* TranscriptionForm(char32_t cp) {
    // These sounds take another form here than outside a transcription, where ð is written d and
    // U+0263 as a Greek gamma. nullptr sends any other character, such as ɾ, on through the
    // ordinary cases.
    switch (cp) {
        case U'θ':
            return "th";
        case U'ð':
        case U'δ':
            return "dh";
        case U'ɣ':
        case U'γ':
            return "gh";
        case U'χ':
            return "kh";
        case U'β':
            return "v";
        case U'ε':
            return "e";
        case U'λ':
            return "l";
        case 0x2C8:  // primary stress
        case 0x2CC:  // secondary stress
            // Empty, not nullptr: the mark is dealt with here, and ForeignToSource decides whether
            // a dot takes its place. Left to the table, it would become an apostrophe or a comma.
            return "";
        default:
            return nullptr;
    }
}

}  // namespace

// Looks cp up in two tables that share no key, so their order does not affect the answer. nullptr
// says only that neither lists cp, not that the format can hold it; ForeignToSource tests that
// beforehand and settles what is left afterwards. The pointer is to a string literal, so it stays
// valid and must not be freed.
const char* ClosestSourceForm(char32_t cp) {
    if (const auto it = LatinLetters().find(cp); it != LatinLetters().end()) return it->second;
    if (const auto it = OtherCharacters().find(cp); it != OtherCharacters().end())
        return it->second;
    return nullptr;
}

// Each turn of the loop consumes one code point, or a whole Greek letter with its marks, and
// appends its form to out. Some cases look back: stress marks and quotes at the last byte of out,
// digits at afterGreek. Empty text gives an empty string and no report.
std::string ForeignToSource(std::string_view text, TImportReport& report,
                            const std::string& where) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    std::size_t transcriptionEnd = 0;  // the closing slash of a transcription
    bool afterGreek = false;           // the last letter written was Greek
    while (pos < text.size()) {
        std::size_t next = pos;
        const char32_t cp = DecodeUtf8(text, next);
        // At a slash no earlier transcription can still be open, since its end is the nearest
        // slash after its start. A failed search gives 0, which makes the test below false, so
        // what follows is ordinary text.
        if (cp == '/' && pos >= transcriptionEnd) transcriptionEnd = TranscriptionEnd(text, pos);
        if (pos < transcriptionEnd) {
            // This must come before the Greek case, or the θ of a transcription would be written
            // as Greek and split the Latin word.
            if (const char* sound = TranscriptionForm(cp)) {
                // A stress mark parts syllables: a dot keeps them apart.
                const bool stress = cp == 0x2C8 || cp == 0x2CC;
                const char last = out.empty() ? ' ' : out.back();
                // Only a mark between two syllables needs the dot: "/aˈto/" becomes "/a.to/".
                // After the opening slash, a space or a dot there is nothing to part, so "/ˈto/"
                // becomes "/to/".
                if (stress && last != '/' && last != '.' && last != ' ') sound = ".";
                // The report keeps the first form it is told for a character, so a stress mark is
                // given as a dot even where nothing is written; otherwise one that opens a
                // transcription could make the report say that all were dropped.
                report.Replaced(cp, stress ? "." : sound, where);
                out += sound;
                pos = next;
                continue;
            }
        }
        if (IsGreekLetterCodePoint(cp)) {
            bool reduced = false;
            // Read from pos, not next, because marks may follow the letter as code points of their
            // own; letter.Length covers all the bytes taken.
            const TGreekLetter letter = ReadNearestGreekLetter(text, pos, reduced);
            const std::string written = GreekToUnicode(letter.Internal);
            if (reduced) {
                // Name what was lost: the last mark when the marks follow.
                std::size_t at = pos;
                // Decodes the letter's code points in turn, leaving the last in shown. With α and
                // U+0304 of two bytes each and a Length of 4, the loop runs once and U+0304 is
                // named. A precomposed letter is a single code point, so the loop does not run and
                // the letter itself is named.
                char32_t shown = DecodeUtf8(text, at);
                while (at < pos + letter.Length) shown = DecodeUtf8(text, at);
                report.Replaced(shown, written, where);
            }
            out += written;
            // Passes the marks too; moving to next would bring them round again as characters of
            // their own.
            pos += letter.Length;
            afterGreek = true;
            continue;
        }
        pos = next;
        if (cp == '"') {
            // Straight quotes open after a space or a bracket, else close.
            const char last = out.empty() ? ' ' : out.back();
            // The last byte of out is enough, since no byte of a multi-byte UTF-8 character equals
            // an ASCII one. Thus a "b" c becomes a «b» c, and a quote at the very start opens, as
            // if after a space.
            const char* quote = (last == ' ' || last == '(' || last == '[') ? "«" : "»";
            report.Replaced(cp, quote, where);
            out += quote;
            continue;
        }
        if (cp >= '0' && cp <= '9' && afterGreek) {
            // Numbers in a Greek run are spaced as Greek words ("3. 1"):
            // they go into a Latin run, as the dictionary writes them.
            out += "{lat}";
            // Cleared so that only the first digit of a number gets the tag: 31 after a Greek word
            // becomes {lat}31.
            afterGreek = false;
        }
        // Spaces and signs leave the flag alone, so a number after a Greek word and a comma still
        // gets its tag. A letter of another script ends the Greek run: in "λόγος и 3" the и clears
        // the flag and the 3 gets none.
        if (IsCyrillicLetter(cp) || IsLatinLetter(cp) || SymbolCodeOfHebrew(cp)) afterGreek = false;
        // What the format holds goes out unchanged and unreported. The underscore is kept out so
        // that it reaches the table, which makes it a space.
        if (IsCyrillicLetter(cp) || IsLatinLetter(cp) || (cp >= '0' && cp <= '9') ||
            SymbolCodeOfHebrew(cp) || (NeutralByteOf(cp) && cp != '_')) {
            AppendUtf8(out, cp);
            continue;
        }
        if (IsSpace(cp)) {
            out.push_back(' ');
            continue;
        }
        if (const char* closest = ClosestSourceForm(cp)) {
            report.Replaced(cp, closest, where);
            out += closest;
            continue;
        }
        // Dropped rather than written as "?", because the letter before a mark is already in out
        // and can be read without it, and an invisible character leaves no gap.
        if (IsCombining(cp) || IsInvisible(cp)) {
            report.Replaced(cp, "", where);
            continue;
        }
        // The last resort, for signs and scripts that no case above knows: each code point gives
        // one question mark, so the reader sees that something stood there.
        report.Replaced(cp, "?", where);
        out.push_back('?');
    }
    return out;
}
