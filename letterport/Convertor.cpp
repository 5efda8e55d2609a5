/*
 * Re-encodes a NUL-terminated buffer in place: Run walks it byte by byte, Classify sets Kind, Mark
 * and Letter for the byte under Cursor, and Process appends the result to Output. Each move
 * through Next or Prev reloads those three fields, so a value needed afterwards must be saved
 * first. Process has to leave Cursor on the last byte it consumed, because Run then steps past it.
 */
#include "letterport/Convertor.h"

#include <cstring>

namespace letterport {

void TConvertor::Run(char* buffer) {
    Start = Cursor = reinterpret_cast<const unsigned char*>(buffer);
    Output[0] = 0x08;
    Length = 1;
    Load();
    while (Current != 0) {
        Process();
        if (Current != 0) Next();
    }
    Output[Length] = 0;
    // The leading 0x08 can make the result one byte longer than the input, so `buffer` needs that
    // room.
    std::memcpy(buffer, Output, static_cast<std::size_t>(Length) + 1);
}

void TConvertor::Load() {
    Current = *Cursor;
    Classify();
}

void TConvertor::Next() {
    ++Cursor;
    Load();
}

bool TConvertor::Prev() {
    if (Cursor == Start) return false;
    --Cursor;
    Load();
    return true;
}

void TConvertor::Append(unsigned char c) {
    if (Length >= kMaxLength) return;
    if (c == ' ' && (Length <= 1 || Output[Length - 1] == ' ')) return;
    Output[Length++] = c;
}

bool TLikeGraeca::IsCapitalLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Q') || (c >= 'S' && c <= 'Y');
}

bool TLikeGraeca::IsSmallLetter(unsigned char c) {
    return c >= 'a' && c <= 'y';
}

bool TLikeGraeca::IsPrefix(unsigned char c) {
    // 0xD4 and 0xD6 have no glyphs of their own in the dictionary's font.
    return (c >= 0xC0 && c <= 0xD3) || c == 0xD5 || (c >= 0xD7 && c <= 0xDC);
}

// A byte that is no prefix, such as 0, counts as no mark. Iota joins 0xC0-0xCA in either order:
// 0xC0 with 0xCD gives 0xC0 + 14 = 0xCE. 0xC6 gives 0xD4, which IsPrefix rejects, so the letter
// goes out bare. Of two other marks the first wins.
unsigned char TLikeGraeca::Combine(unsigned char a, unsigned char b) {
    if (!IsPrefix(a)) return b;
    if (!IsPrefix(b)) return a;
    constexpr unsigned char kIota = 0xCD;
    constexpr unsigned char kIotaStep = 14;
    if (a == kIota && b >= 0xC0 && b <= 0xCA) return static_cast<unsigned char>(b + kIotaStep);
    if (b == kIota && a >= 0xC0 && a <= 0xCA) return static_cast<unsigned char>(a + kIotaStep);
    return a;
}

unsigned char TLikeGraeca::CollectMarks() {
    unsigned char mark = Mark;
    Next();
    while (Kind == ckMark) {
        mark = Combine(mark, Mark);
        Next();
    }
    // Back onto the last mark, so that Run's Next lands on the byte that ended the loop.
    Prev();
    return mark;
}

void TLikeGraeca::EmitCapital() {
    if (!IsCapitalLetter(Letter)) return;
    if (IsPrefix(Mark)) Append(Mark);
    Append(Letter);
}

void TLikeGraeca::EmitSmall() {
    if (!IsSmallLetter(Letter)) return;
    if (IsPrefix(Mark)) Append(Mark);
    Append(Letter);
}

// A capital found here is consumed with its mark; otherwise Cursor returns to the mark, and the
// byte after it gets its own turn in Run.
void TLikeGraeca::BeforeCapital(unsigned char mark) {
    Next();
    if (Kind == ckCapital) {
        Mark = mark;
        EmitCapital();
    } else if (Kind == ckOther && mark == 0xC3) {
        Append('z');  // a smooth breathing standing alone is the elision mark
        Prev();
    } else {
        Prev();
    }
}

void TLikeGraeca::Process() {
    switch (Kind) {
        case ckOther:
            Append(Letter != 0 ? Letter : ' ');
            break;
        case ckCapital:
        case ckCapitalAlt:
            EmitCapital();
            break;
        case ckSmall: {
            const unsigned char letter = Letter;
            const unsigned char mark = CollectMarks();
            Letter = letter;
            Mark = mark;
            EmitSmall();
            break;
        }
        case ckCapitalMark:
            BeforeCapital(Mark);
            break;
        case ckMark: {
            bool afterSpace = false;
            // At the start of the input Prev fails and the mark is dropped; otherwise Next must
            // reload the mark before CollectMarks reads it.
            if (Prev()) {
                afterSpace = Letter == ' ';
                Next();
            }
            const unsigned char mark = CollectMarks();
            if (afterSpace) BeforeCapital(mark);
            break;
        }
        case ckSmallPlain:
            EmitSmall();
            break;
        default:
            break;
    }
}

}  // namespace letterport
