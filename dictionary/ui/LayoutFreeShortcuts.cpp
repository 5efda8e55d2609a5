/*
 * Retries Ctrl and Alt key presses from an application-wide event filter as the Latin key at the
 * same place. A press in the watched window, or in one it owns, triggers a matching enabled action
 * of the top-level window it was made in. Without such an action the press is sent again with the
 * Latin key for the widget to handle.
 */
#include "dictionary/ui/LayoutFreeShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "dictionary/ui/KeyboardInput.h"

namespace {

// The enabled action of `window` (its own or its children's) bound to
// `sequence`.
QAction* ActionOf(QWidget& window, const QKeySequence& sequence) {
    QList<QAction*> actions = window.actions();
    actions += window.findChildren<QAction*>();
    for (QAction* action : actions)
        if (action->isEnabled() && action->shortcuts().contains(sequence)) return action;
    return nullptr;
}

}  // namespace

TLayoutFreeShortcuts::TLayoutFreeShortcuts(QWidget& window) : QObject(&window), FWindow(window) {
    qApp->installEventFilter(this);
}

bool TLayoutFreeShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int latin = LatinShortcutKey(*key);
    if (latin == 0) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    // A dialog's parentWidget() leads to the window that owns it, so the climb ends at FWindow or
    // at null.
    QWidget* owner = window;
    while (owner && owner != &FWindow) owner = owner->parentWidget();
    if (!owner) return false;  // another window's key
    // With the keypad flag left in, the sequence would not equal the action's.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (QAction* action =
            ActionOf(*window, QKeySequence(QKeyCombination(modifiers, Qt::Key(latin))))) {
        action->trigger();
        return true;
    }
    // Widgets' own keys (select all, copy, undo) get the Latin key.
    QKeyEvent moved(QEvent::KeyPress, latin, key->modifiers(), key->nativeScanCode(),
                    key->nativeVirtualKey(), key->nativeModifiers(),
                    QString(QChar(latin).toLower()), key->isAutoRepeat(), key->count());
    // The new event passes this filter too, but its key is Latin already, so LatinShortcutKey
    // gives 0 and the widget receives it.
    QCoreApplication::sendEvent(watched, &moved);
    return true;
}
