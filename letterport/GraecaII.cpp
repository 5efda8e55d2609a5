// The code table of the font "GraecaII": every byte's kind, mark and letter.

#include <array>

#include "letterport/Convertor.h"

namespace letterport {

namespace {

// The defaults serve the bytes that no Pairs call names: Process writes Letter 0 as a space, so
// "a,1b" becomes "a b". The terminating NUL is among them, which ends a run of marks.
struct TEntry {
    unsigned char Kind = ckOther;
    unsigned char Mark = 0;
    unsigned char Letter = 0;
};

using TTable = std::array<TEntry, 256>;

// Fills `table` for each byte of `codes` with the paired value of `values`.
void Pairs(TTable& table, const char* codes, unsigned char kind, const unsigned char* marks,
           const char* letters) {
    // `marks` and `letters` are read in step with `codes` and must be at least as long; a null one
    // leaves its field unchanged.
    for (int i = 0; codes[i] != '\0'; ++i) {
        // Without the cast, codes from 0x80 up would be negative indexes where char is signed.
        TEntry& entry = table[static_cast<unsigned char>(codes[i])];
        entry.Kind = kind;
        if (marks != nullptr) entry.Mark = marks[i];
        if (letters != nullptr) entry.Letter = static_cast<unsigned char>(letters[i]);
    }
}

TTable BuildTable() {
    TTable t{};
    Pairs(t, " ()-", ckOther, nullptr, " ()-");
    Pairs(t, "ABDEIOPSTU", ckCapital, nullptr, "ABDEIOPSTU");
    // Here the internal letter differs from the code: 'C' becomes 'W', 'G' becomes 'C'. V and J
    // are absent because they type marks.
    Pairs(t, "CFGHKLMNQRWXYZ", ckCapital, nullptr, "WVCGJKLMHQYNXF");
    Pairs(t, "abdeiopstu", ckSmall, nullptr, "abdeiopstu");
    Pairs(t, "cfghklmnqrwxyz", ckSmall, nullptr, "wvcgjklmhqynxf");
    Pairs(t, "\"~", ckSmall, nullptr, "rr");
    static const unsigned char kCapitalMarks1[] = {0xC0};
    Pairs(t, "V", ckCapitalMark, kCapitalMarks1, nullptr);
    static const unsigned char kCapitalMarks2[] = {0xC3, 0xC9, 0xCA};
    Pairs(t, "\xC6\xC7\xC8", ckCapitalMark, kCapitalMarks2, nullptr);
    static const unsigned char kCapitalMarks3[] = {0xC5, 0xC7, 0xC6, 0xC8};
    Pairs(t, "\xD2\xD3\xD4\xD5", ckCapitalMark, kCapitalMarks3, nullptr);
    static const unsigned char kCapitalMarks4[] = {0xC4};
    Pairs(t, "\xEF", ckCapitalMark, kCapitalMarks4, nullptr);
    static const unsigned char kMarks1[] = {0xC0, 0xC1, 0xC2, 0xC2, 0xC3, 0xC4,
                                            0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA};
    // Codes may share a prefix: ' and ` both give 0xC2.
    Pairs(t, "v;'`jJ[]{}\\|", ckMark, kMarks1, nullptr);
    static const unsigned char kMarks2[] = {0xCB, 0xCC, 0xCC, 0xCD, 0xCD, 0xCD,
                                            0xD1, 0xD9, 0xDA, 0xDB, 0xDC};
    Pairs(t, "\xD0\xB1\xD8/\xE6\xF3\xD1>?\xD6\xC0", ckMark, kMarks2, nullptr);
    return t;
}

}  // namespace

void TGraecaII::Classify() {
    // Built once, on the first call, and shared by all converters of this class; an unsigned char
    // cannot index past its 256 entries.
    static const TTable table = BuildTable();
    const TEntry& entry = table[Current];
    Kind = entry.Kind;
    Mark = entry.Mark;
    Letter = entry.Letter;
}

}  // namespace letterport
