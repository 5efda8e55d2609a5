/*
 * Converts Greek between UTF-8 and an internal form of one byte per letter, with a prefix byte
 * before a letter that carries diacritics. Towards Unicode, prefix and letter pick a cell of
 * kGreekNfc. Back again, a character is split into base letter and marks, the base becomes a byte
 * through Windows-1253, and the set of marks is looked up to find the prefix. That lookup is built
 * from the forward table on first use, so both directions agree on what a prefix means.
 */
#include "dictionary/text/GreekUnicode.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "dictionary/text/UnitVorda000Markup.h"
#include "platform/CodePage.h"
#include "platform/Utf8.h"

namespace {

#include "dictionary/text/GreekUnicodeTables.inc"

// What the internal 'z' is written as. Reading also takes U+1FBD and U+02BC for it, so those come
// back as this character.
constexpr char32_t kElision = 0x2019;

// The position of a letter in kNfcLetters is its column in kGreekNfc, so the two must keep the
// same order. -1 means the byte is no letter.
int NfcColumn(unsigned char letter) {
    for (int i = 0; kNfcLetters[i] != '\0'; ++i) {
        if (static_cast<unsigned char>(kNfcLetters[i]) == letter) return i;
    }
    return -1;
}

using TMarkSet = std::array<char32_t, 3>;  // sorted, zero-padded

// Gives a set of marks one order whatever order they were written in, as KeyOf needs: {0x313, 0,
// 0x301} becomes {0x301, 0x313, 0}.
TMarkSet Sorted(TMarkSet marks) {
    std::sort(marks.begin(), marks.end(), [](char32_t a, char32_t b) {
        if (a == 0 || b == 0) return a > b;  // zeros last
        return a < b;
    });
    return marks;
}

// Every character the decompositions table knows stands below this: the
// Greek blocks and the combining marks.
constexpr char32_t kDecomposedBelow = 0x2000;

// The TTables constructor uses Composed as an array index without a range check, so a larger entry
// has to stop the build.
constexpr bool AllDecomposedBelow() {
    for (const TDecomposition& d : kDecompositions)
        if (d.Composed >= kDecomposedBelow) return false;
    return true;
}
static_assert(AllDecomposedBelow(), "a decomposed character beyond the direct table");

// Prefix byte of each set of marks, and the decomposition of each
// precomposed character.
struct TTables {
    std::unordered_map<std::uint64_t, unsigned char> PrefixOfMarks;
    // Indexed by the code point: every character of a text is looked up,
    // and a hash lookup for each was a tenth of a big import's time.
    std::array<const TDecomposition*, kDecomposedBelow> Decomposition{};

    // The decomposition of `cp`, or nullptr for a character that has none.
    const TDecomposition* Decompose(char32_t cp) const {
        return cp < kDecomposedBelow ? Decomposition[cp] : nullptr;
    }

    // A code point fits in 21 bits, so three of them fill 63 bits without overlapping and
    // different sets get different keys. The marks must have been through Sorted.
    static std::uint64_t KeyOf(const TMarkSet& m) {
        return static_cast<std::uint64_t>(m[0]) << 42 | static_cast<std::uint64_t>(m[1]) << 21 |
               m[2];
    }

    // The decompositions are filled first because the loop below calls Decompose.
    // GreekLetterToUnicode may be called here only because it does not use Tables(), whose static
    // object is still being constructed.
    TTables() {
        for (const TDecomposition& d : kDecompositions) Decomposition[d.Composed] = &d;
        // The marks of each prefix: decompose its NFC form on alpha or iota or
        // upsilon, whichever carries all of them.
        for (int prefix = 0xC0; prefix <= 0xDC; ++prefix) {
            for (const char letter : {'a', 'i', 'u', 'e', 'b'}) {
                const std::string nfc =
                    GreekLetterToUnicode(static_cast<unsigned char>(prefix), letter);
                TMarkSet marks{};
                std::size_t count = 0;
                std::size_t pos = 0;
                bool ok = true;
                while (pos < nfc.size()) {
                    const char32_t cp = DecodeUtf8(nfc, pos);
                    if (const TDecomposition* d = Decompose(cp)) {
                        for (const char32_t m : d->Marks) {
                            if (m != 0 && count < 3) marks[count++] = m;
                        }
                    } else if (cp >= 0x300 && cp <= 0x36F) {
                        if (count < 3)
                            marks[count++] = cp;
                        else
                            ok = false;
                    }
                }
                if (ok && count > 0) {
                    // The first letter that shows any marks settles the prefix. emplace keeps an
                    // existing entry, so if two prefixes had the same marks, the lower one would
                    // be used for reading.
                    PrefixOfMarks.emplace(KeyOf(Sorted(marks)), static_cast<unsigned char>(prefix));
                    break;
                }
            }
        }
    }
};

const TTables& Tables() {
    static const TTables tables;
    return tables;
}

// Internal letter byte of a base Greek letter, or 0.
unsigned char InternalOfBase(char32_t cp) {
    // U+03A2 is an unassigned gap among the capitals.
    if (!((cp >= 0x391 && cp <= 0x3A9 && cp != 0x3A2) || (cp >= 0x3B1 && cp <= 0x3C9))) return 0;
    // Windows-1253 has the letters in the upper half, so taking off 0x80 lands them in ASCII:
    // alpha, 0xE1, becomes 'a', and omega, 0xF9, becomes 'y'. That leaves 'z' free for the
    // elision.
    return static_cast<unsigned char>(UnicodeToCodePage(TCodePage::Windows1253, cp)) - 0x80;
}

bool IsElision(char32_t cp) {
    return cp == kElision || cp == 0x1FBD || cp == 0x02BC;
}

bool IsCombiningMark(char32_t cp) {
    return cp >= 0x300 && cp <= 0x36F;
}

}  // namespace

std::string GreekLetterToUnicode(unsigned char prefix, unsigned char letter) {
    if (letter == 'z') {
        std::string out;
        AppendUtf8(out, kElision);
        return out;
    }
    const int column = NfcColumn(letter);
    if (column < 0) return {};
    // Row 0 holds the letters without diacritics; prefix 0xC0 is row 1, 0xC1 row 2 and so on.
    const int row = IsDiacriticPrefix(prefix) ? 1 + (prefix - 0xC0) : 0;
    return kGreekNfc[row][column];
}

std::string GreekToUnicode(std::string_view internal) {
    std::string out;
    unsigned char pending = 0;
    for (const char c : internal) {
        const auto b = static_cast<unsigned char>(c);
        if (IsDiacriticPrefix(b)) {
            // The prefix waits for the next byte. A second prefix in a row replaces the first, and
            // one at the end of the input writes nothing.
            pending = b;
            continue;
        }
        const std::string letter = GreekLetterToUnicode(pending, b);
        // Cleared whether or not the byte was a letter, so that a prefix before a sign does not
        // pass to a later letter.
        pending = 0;
        if (!letter.empty()) {
            out += letter;
        } else if (b == '[') {
            out.push_back('(');
        } else if (b == ']') {
            out.push_back(')');
        } else if (b == '_') {
            // Other ASCII passes through unchanged; 'R', 'Z' and bytes from 0x80 up that are
            // neither letter nor prefix are dropped without notice.
            out.push_back(' ');
        } else if (b < 0x80 && b != 'R' && b != 'Z') {
            out.push_back(static_cast<char>(b));
        }
    }
    return out;
}

// Looks at the base letter alone, so a character counts even when its marks have no prefix and
// ReadGreekLetter would answer NoInternalForm.
bool IsGreekLetterCodePoint(char32_t cp) {
    if (InternalOfBase(cp) != 0 || IsElision(cp)) return true;
    const TDecomposition* d = Tables().Decompose(cp);
    return d != nullptr && InternalOfBase(d->Base) != 0;
}

// Precomposed and combining spellings give the same result: U+1F04 (3 bytes) and alpha with U+0313
// and U+0301 (6 bytes) both reach the lookup as alpha with the marks 0x301 and 0x313. Only Length
// differs.
TGreekLetter ReadGreekLetter(std::string_view utf8, std::size_t pos) {
    TGreekLetter result;
    if (pos >= utf8.size()) return result;
    std::size_t next = pos;
    const char32_t first = DecodeUtf8(utf8, next);
    if (IsElision(first)) {
        return {TGreekRead::Letter, "z", next - pos};
    }
    char32_t base = first;
    TMarkSet marks{};
    std::size_t count = 0;
    bool tooMany = false;
    auto addMark = [&](char32_t m) {
        if (m == 0) return;
        if (count < 3)
            marks[count++] = m;
        else
            tooMany = true;
    };
    const TTables& tables = Tables();
    if (const TDecomposition* d = tables.Decompose(first); d != nullptr && d->Base != 0) {
        base = d->Base;
        for (const char32_t m : d->Marks) addMark(m);
    }
    const unsigned char letter = InternalOfBase(base);
    if (letter == 0) return result;
    // The combining marks that follow belong to the letter.
    while (next < utf8.size()) {
        // Decoded through a copy of the position, so that a character that is no mark stays unread
        // for the next call.
        std::size_t after = next;
        const char32_t cp = DecodeUtf8(utf8, after);
        if (!IsCombiningMark(cp)) break;
        if (const TDecomposition* d = tables.Decompose(cp)) {
            for (const char32_t m : d->Marks) addMark(m);
        } else {
            addMark(cp);
        }
        next = after;
    }
    // Set before the marks are looked up, so a caller that gets NoInternalForm still knows how
    // many bytes the letter takes; ReadNearestGreekLetter relies on it.
    result.Length = next - pos;
    if (count == 0) {
        result.Status = TGreekRead::Letter;
        result.Internal = std::string(1, static_cast<char>(letter));
        return result;
    }
    const auto prefix = Tables().PrefixOfMarks.find(TTables::KeyOf(Sorted(marks)));
    // A fourth mark is not in the set, so the first three alone might find a prefix; tooMany keeps
    // that from passing as an exact reading.
    if (tooMany || prefix == Tables().PrefixOfMarks.end()) {
        result.Status = TGreekRead::NoInternalForm;
        return result;
    }
    result.Status = TGreekRead::Letter;
    result.Internal = std::string{static_cast<char>(prefix->second), static_cast<char>(letter)};
    return result;
}

// Drops marks one kind after another, each on top of those before, until a prefix fits what is
// left. Alpha with macron and acute loses the macron first, and keeps the acute if a prefix has it
// alone. `reduced` tells the caller that the letter is not exactly what was written.
TGreekLetter ReadNearestGreekLetter(std::string_view utf8, std::size_t pos, bool& reduced) {
    reduced = false;
    TGreekLetter letter = ReadGreekLetter(utf8, pos);
    if (letter.Status != TGreekRead::NoInternalForm) return letter;
    reduced = true;
    // The letter's base and marks, decomposed.
    std::size_t next = pos;
    const char32_t first = DecodeUtf8(utf8, next);
    char32_t base = first;
    // A vector, since the letter may be here precisely for having more than three marks.
    std::vector<char32_t> marks;
    const TTables& tables = Tables();
    const auto addMarks = [&](char32_t cp) {
        if (const TDecomposition* d = tables.Decompose(cp)) {
            for (const char32_t m : d->Marks)
                if (m != 0) marks.push_back(m);
        } else {
            marks.push_back(cp);
        }
    };
    if (const TDecomposition* d = tables.Decompose(first); d != nullptr && d->Base != 0) {
        base = d->Base;
        for (const char32_t m : d->Marks)
            if (m != 0) marks.push_back(m);
    }
    while (next < pos + letter.Length) addMarks(DecodeUtf8(utf8, next));
    const unsigned char internal = InternalOfBase(base);
    // Marks least needed to read the word go first.
    for (const char32_t drop :
         {0x0304, 0x0306, 0x0345, 0x0308, 0x0300, 0x0342, 0x0301, 0x0314, 0x0313}) {
        marks.erase(std::remove(marks.begin(), marks.end(), drop), marks.end());
        // Any mark outside the known ones goes with the first drop.
        marks.erase(std::remove_if(marks.begin(), marks.end(),
                                   [](char32_t m) {
                                       return m != 0x0304 && m != 0x0306 && m != 0x0345 &&
                                              m != 0x0308 && m != 0x0300 && m != 0x0342 &&
                                              m != 0x0301 && m != 0x0314 && m != 0x0313;
                                   }),
                    marks.end());
        if (marks.size() > 3) continue;
        TMarkSet set{};
        std::copy(marks.begin(), marks.end(), set.begin());
        // By the last drop no marks are left, so the loop ends with the bare letter at the latest.
        if (marks.empty()) {
            letter.Internal = std::string(1, static_cast<char>(internal));
            break;
        }
        const auto prefix = Tables().PrefixOfMarks.find(TTables::KeyOf(Sorted(set)));
        if (prefix != Tables().PrefixOfMarks.end()) {
            letter.Internal =
                std::string{static_cast<char>(prefix->second), static_cast<char>(internal)};
            break;
        }
    }
    if (letter.Internal.empty()) letter.Internal = std::string(1, static_cast<char>(internal));
    letter.Status = TGreekRead::Letter;
    return letter;
}

// Unlike ReadNearestGreekLetter, refuses a letter whose marks have no prefix. On failure
// `internal` holds what was read before errorOffset; on success errorOffset is not touched. `utf8`
// must not view `internal`, which is cleared first.
bool UnicodeToGreek(std::string_view utf8, std::string& internal, std::size_t& errorOffset) {
    internal.clear();
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char c = utf8[pos];
        if (c == ' ' || c == '-' || c == '\'') {
            // A typed apostrophe is taken as the elision, so GreekToUnicode gives it back as
            // U+2019.
            internal.push_back(c == '\'' ? 'z' : c);
            ++pos;
            continue;
        }
        const TGreekLetter letter = ReadGreekLetter(utf8, pos);
        if (letter.Status != TGreekRead::Letter) {
            errorOffset = pos;
            return false;
        }
        internal += letter.Internal;
        pos += letter.Length;
    }
    return true;
}
