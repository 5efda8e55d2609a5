#pragma once
// Letterport's converters: Greek typed in an outside font, re-encoded into
// the dictionary's internal Greek (letters 'a'-'y' / 'A'-'Y', one diacritic
// prefix byte 0xC0-0xDC before its letter, 'z' the elision mark). This
// library stands alone: it links nothing of the rest of the project.

#include <cstdint>

namespace letterport {

// What an input byte is.
enum TCharKind : unsigned char {
    ckOther = 0,        // space or punctuation; Letter is the byte to copy, 0 for a space
    ckCapital = 1,      // a capital; Letter is its internal capital
    ckSmall = 2,        // a small letter; marks typed after it belong to it
    ckCapitalMark = 3,  // a combined sign standing before a capital; Mark is the prefix
    ckMark = 4,         // a single diacritic typed as a character of its own
    ckCapitalAlt = 5,   // handled like ckCapital
    ckSmallPlain = 6,   // a small letter that takes no marks after it
};

// The driving loop: walks the caller's NUL-terminated input and builds the
// result (0x08 and internal Greek, at most 250 bytes).
class TConvertor {
public:
    static constexpr int kMaxLength = 250;

    virtual ~TConvertor() = default;

    // Converts `buffer` and writes the result back into it, NUL-terminated.
    void Run(char* buffer);

protected:
    // Sets Kind, Mark and Letter from Current.
    virtual void Classify() = 0;
    // Consumes the current character (and the marks after it).
    virtual void Process() = 0;

    void Load();
    void Next();
    // Steps back; false (and nothing moves) at the start of the input.
    bool Prev();
    void Append(unsigned char c);

    const unsigned char* Start = nullptr;
    const unsigned char* Cursor = nullptr;
    unsigned char Output[256] = {};
    int Length = 0;
    unsigned char Current = 0;
    unsigned char Kind = 0;
    unsigned char Mark = 0;
    unsigned char Letter = 0;
};

// Fonts that work like Graeca: accents and breathings typed as separate
// characters after small vowels and before capitals.
class TLikeGraeca : public TConvertor {
protected:
    void Process() override;

    static bool IsCapitalLetter(unsigned char c);
    static bool IsSmallLetter(unsigned char c);
    static bool IsPrefix(unsigned char c);
    static unsigned char Combine(unsigned char a, unsigned char b);
    unsigned char CollectMarks();
    void EmitCapital();
    void EmitSmall();
    void BeforeCapital(unsigned char mark);
};

// The Graeca family font "GraecaII": a table of its 256 codes.
class TGraecaII : public TLikeGraeca {
protected:
    void Classify() override;
};

}  // namespace letterport
