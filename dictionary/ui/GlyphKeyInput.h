#pragma once
// The keys that reach the glyphs no key of the layout types: Alt held over
// the digits of a code (on the number row or the keypad) types the
// character of that code when Alt is let go, and "(" or ")" typed after a
// Vorda000 vowel gives it the rough or smooth breathing.

#include <QString>
#include <optional>
#include <string>

class QKeyEvent;
class QTextCharFormat;
class QTextEdit;

class TAltCodeEntry {
public:
    // Whether the key press `event` is a digit typed with Alt held; it is
    // then taken for the code.
    bool TakeDigit(const QKeyEvent& event);
    // On a key release: the code entered (1 ... 255), once Alt is let go
    // after its digits.
    std::optional<unsigned char> Finish(const QKeyEvent& event);

private:
    std::string FDigits;
};

// The character the code `code` types in `face` with `charset`: the glyph
// code itself in the Vorda fonts, else the character of the Windows code
// page of the character set.
QString CharacterOfCode(unsigned char code, const QString& face, int charset);

// The face of `format` in `edit`: the format's own, or the document's
// default when the format names none.
QString FaceOf(const QTextCharFormat& format, const QTextEdit& edit);

// In `edit`, with the caret right after a Vorda000 vowel and nothing
// selected: replaces the vowel by the vowel with the breathing `key` ("("
// rough, ")" smooth) adds, keeping its format. False when the key adds
// nothing there (it is then typed as it is).
bool ComposeBreathingAtCaret(QTextEdit& edit, const QString& key);
