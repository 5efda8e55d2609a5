/*
 * Filters key presses for the whole application and rewrites those meant for the window or for
 * dialogs parented to it. Each such press is offered first to the Latin-shortcut step, which
 * triggers a matching action or resends the key under its Latin code, and then to the Shift+F10
 * step, which sends a context menu event. A true from either step ends the original press there;
 * otherwise it travels on unchanged.
 */
#include "dictionary/ui/DesktopKeys.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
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

// The window is also the QObject parent, so the filter is deleted with it and FWindow does not
// dangle.
TDesktopKeys::TDesktopKeys(QWidget& window) : QObject(&window), FWindow(window) {
    qApp->installEventFilter(this);
}

bool TDesktopKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // window() stops at the nearest top-level widget, which for a dialog is the dialog itself; the
    // loop then climbs through parents until it meets FWindow or runs out.
    QWidget* owner = widget->window();
    while (owner && owner != &FWindow) owner = owner->parentWidget();
    if (!owner) return false;  // another window's key
    auto* key = static_cast<QKeyEvent*>(event);
    return TakeLatinShortcut(*widget, *key) || TakeContextMenuKey(*widget, *key);
}

bool TDesktopKeys::TakeLatinShortcut(QWidget& widget, QKeyEvent& key) {
    const int latin = LatinShortcutKey(key);
    if (latin == 0) return false;
    // The keypad flag would keep the sequence from equalling a shortcut registered without it.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (QAction* action =
            ActionOf(*widget.window(), QKeySequence(QKeyCombination(modifiers, Qt::Key(latin))))) {
        action->trigger();
        return true;
    }
    // Widgets' own keys (select all, copy, undo) get the Latin key.
    QKeyEvent moved(QEvent::KeyPress, latin, key.modifiers(), key.nativeScanCode(),
                    key.nativeVirtualKey(), key.nativeModifiers(), QString(QChar(latin).toLower()),
                    key.isAutoRepeat(), key.count());
    QCoreApplication::sendEvent(&widget, &moved);
    return true;
}

bool TDesktopKeys::TakeContextMenuKey(QWidget& widget, const QKeyEvent& key) {
    if (key.key() != Qt::Key_F10 || key.modifiers() != Qt::ShiftModifier) return false;
    const QRect caret = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = caret.isValid() ? caret.center() : widget.rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget.mapToGlobal(at),
                           key.modifiers());
    QCoreApplication::sendEvent(&widget, &menu);
    return true;
}
