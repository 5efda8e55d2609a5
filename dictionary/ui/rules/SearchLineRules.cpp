/*
 * Decides how text in the search line is read, by its letters, face and charset, and builds the
 * key for Unicode Greek. It also measures how much of a text is taken as the search word and tells
 * which signs count as punctuation at a word's edge. Positions in UTF-8 are counted in bytes,
 * while the lengths and error positions handed back count characters or UTF-16 units.
 */
#include "dictionary/ui/rules/SearchLineRules.h"

#include "dictionary/text/TypedText.h"
#include "dictionary/text/UnitVorda000Import.h"
#include "platform/Utf8.h"
#include "richtext/RichTextView.h"

namespace {

// UTF-16 units of the UTF-8 bytes `utf8[0, bytes)`.
int Utf16Length(const std::string& utf8, std::size_t bytes) {
    int units = 0;
    for (std::size_t i = 0; i < bytes && i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // Continuation bytes (10xxxxxx) add nothing. A lead byte from 0xF0 starts a four-byte
        // character, which takes two units in UTF-16; the others take one.
        if ((b & 0xC0) != 0x80) units += b >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

bool IsGreekBlock(char32_t c) {
    return (c >= 0x0370 && c <= 0x03FF) || (c >= 0x1F00 && c <= 0x1FFF);
}

TSearchLineReader ChooseSearchLineReader(const std::string& face, int charset,
                                         const std::string& utf8) {
    // The text is asked before the font: a single Greek letter makes it Unicode, even in Vorda000.
    for (std::size_t pos = 0; pos < utf8.size();)
        if (IsGreekBlock(DecodeUtf8(utf8, pos))) return TSearchLineReader::Unicode;
    if (face == "Vorda000" || IsStandardFace(face) || charset == 204)
        return TSearchLineReader::RichText;
    return TSearchLineReader::ForeignFont;
}

ArticleText UnicodeSearchKey(const std::string& utf8, bool keepSpaces) {
    ArticleText key;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (utf8[pos] == ' ') {
            ++pos;
            continue;
        }
        // The last word has no space after it; find then gives npos, and min turns that into the
        // end of the text.
        const std::size_t end = std::min(utf8.find(' ', pos), utf8.size());
        const std::string word = utf8.substr(pos, end - pos);
        try {
            // A run of spaces becomes one, and none is put at the start or end. Without keepSpaces
            // the words are joined directly.
            if (!key.empty() && keepSpaces) key += ' ';
            key += TypedPattern(word);
        } catch (const TNotGreekException& e) {
            // The offset within the word becomes a position in the whole text: in "λ x" the second
            // word starts at byte 3, and a failure at its start is reported at unit 2.
            throw TUnicodeKeyException(e.what(), Utf16Length(utf8, pos + e.Offset));
        }
        pos = end;
    }
    // Text that is empty or all spaces gives an empty key, without the Greek mark in front.
    if (key.empty()) return key;
    return ArticleText(1, static_cast<char>(mkGreek)) + key;
}

int TakenSearchWordLength(const IRichTextView& view, bool keepSpaces, int start) {
    // The first character sets the face and charset that the whole word must keep.
    TRichChar first;
    if (!view.CharAt(start, first)) return 0;
    int taken = 0;
    TRichChar c;
    while (taken < kSearchWordTakeLimit && view.CharAt(start + taken, c)) {
        // A control character ends the word even with keepSpaces; as the first character it makes
        // the length 0.
        if (c.Code < 32) break;
        if (c.Code == ' ' && !keepSpaces) break;
        if (c.Format.Face != first.Format.Face || c.Format.Charset != first.Format.Charset) break;
        ++taken;
    }
    return taken;
}

bool IsWordEdgePunctuation(char32_t c, bool glyphFont) {
    static constexpr std::u32string_view kAlways = U"(),.;:!?«»“”„‘’‚‹›…–—·\u037E\u0387";
    static constexpr std::u32string_view kOutsideGlyphFont = U"\"'[]{}<>";
    return kAlways.find(c) != std::u32string_view::npos ||
           (!glyphFont && kOutsideGlyphFont.find(c) != std::u32string_view::npos);
}

bool IsWordEdgePunctuation(unsigned char code, const std::string& face, int charset) {
    // The empty text leaves the choice to face and charset alone. In a foreign font the code may
    // show any sign, so none counts as punctuation.
    if (face != "Vorda000" &&
        ChooseSearchLineReader(face, charset, {}) == TSearchLineReader::ForeignFont)
        return false;
    // The Windows code pages agree on these signs above ASCII.
    static constexpr struct {
        unsigned char Code;
        char32_t Sign;
    } kUpper[] = {{0x84, U'„'}, {0x85, U'…'}, {0x8B, U'‹'}, {0x91, U'‘'}, {0x92, U'’'},
                  {0x93, U'“'}, {0x94, U'”'}, {0x96, U'–'}, {0x97, U'—'}, {0x9B, U'›'},
                  {0xAB, U'«'}, {0xB7, U'·'}, {0xBB, U'»'}};
    // Codes from 0x80 up start as 0 and get a sign only from the table: 0xAB becomes "«", while
    // 0xC0 stays 0 and is refused below.
    char32_t sign = code < 0x80 ? code : 0;
    for (const auto& upper : kUpper)
        if (upper.Code == code) sign = upper.Sign;
    return sign != 0 && IsWordEdgePunctuation(sign, face == "Vorda000");
}

int TakenPlainWordLength(const std::string& utf8, bool keepSpaces) {
    int taken = 0;
    // Counts characters, not bytes, and one that ends the loop is not counted: "ab c" gives 2, or
    // 4 with keepSpaces.
    for (std::size_t pos = 0; pos < utf8.size() && taken < kSearchWordTakeLimit; ++taken) {
        const char32_t c = DecodeUtf8(utf8, pos);
        if (c < 32 || (c == ' ' && !keepSpaces)) break;
    }
    return taken;
}

TPlainTextScript PlainTextScript(const std::string& utf8) {
    // The first letter of a known script decides, and what stands before it is passed over: "12
    // дом" is Cyrillic.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = DecodeUtf8(utf8, pos);
        if (IsGreekBlock(c)) return TPlainTextScript::Greek;
        if (c >= 0x0400 && c < 0x0500) return TPlainTextScript::Cyrillic;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return TPlainTextScript::Latin;
    }
    // Text without such a letter, digits or nothing at all, counts as Latin.
    return TPlainTextScript::Latin;
}
