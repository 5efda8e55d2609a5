/*
 * Turns a key press, or text committed by an input method, into characters of an in-app layout.
 * TypedInLayout tries the physical key first and falls back to CommittedInLayout, which moves the
 * text character by character. LatinShortcutKey uses the same key table for shortcuts, but always
 * with the US layout. Nothing is kept between calls.
 */
#include "dictionary/ui/KeyboardInput.h"

#include <algorithm>

namespace {

bool AllOfLayoutScript(const QString& text, TKeyLayout layout) {
    const QList<uint> chars = text.toUcs4();
    return !chars.isEmpty() && std::all_of(chars.begin(), chars.end(), [layout](uint c) {
        return IsLetterOfLayoutScript(c, layout);
    });
}

}  // namespace

QString TypedInLayout(const QKeyEvent& event, std::optional<TKeyLayout> layout) {
    const QString typed = event.text();
    if (!layout || typed.isEmpty() || AllOfLayoutScript(typed, *layout)) return typed;
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    const char32_t keyed = LayoutCharOfKeycode(*layout, event.nativeScanCode(), shift);
    // One key stands for one character, so longer text, or a key without a character in the
    // layout, is translated instead.
    if (keyed != 0 && typed.size() == 1) return QString::fromUcs4(&keyed, 1);
    return CommittedInLayout(typed, layout);
}

QString CommittedInLayout(const QString& text, std::optional<TKeyLayout> layout) {
    if (!layout || AllOfLayoutScript(text, *layout)) return text;
    QString moved;
    for (const char32_t c : text.toUcs4()) {
        const char32_t translated =
            IsLetterOfLayoutScript(c, *layout) ? c : TranslateToLayout(c, *layout);
        moved += QString::fromUcs4(&translated, 1);
    }
    return moved;
}

int LatinShortcutKey(const QKeyEvent& event) {
    if (!(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return 0;
    const int key = event.key();
    // Cyrillic Ф (0x424) passes this test; A (0x41) and F1 do not.
    if (key < 0x100 || key >= Qt::Key_Escape) return 0;  // Latin, or not a character key
    const char32_t latin = LayoutCharOfKeycode(TKeyLayout::Us, event.nativeScanCode(), false);
    if (latin == 0 || latin == U' ') return 0;
    return QChar::toUpper(latin);
}
