#include "dictionary/ui/KeyboardInput.h"

QString TypedInLayout(const QKeyEvent& event, std::optional<TKeyLayout> layout) {
    const QString typed = event.text();
    if (!layout || typed.isEmpty()) return typed;
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    const char32_t keyed = LayoutCharOfKeycode(*layout, event.nativeScanCode(), shift);
    if (keyed != 0 && typed.size() == 1) return QString::fromUcs4(&keyed, 1);
    QString text;
    for (const char32_t c : typed.toUcs4()) {
        const char32_t translated = TranslateToLayout(c, *layout);
        text += QString::fromUcs4(&translated, 1);
    }
    return text;
}
