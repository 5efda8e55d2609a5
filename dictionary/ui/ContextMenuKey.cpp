/*
 * Filters the events of the whole application and turns Shift+F10 into a keyboard context menu
 * event for the widget that got the key, provided its window is FWindow or is owned by it.
 */
#include "dictionary/ui/ContextMenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

TContextMenuKey::TContextMenuKey(QWidget& window) : QObject(&window), FWindow(window) {
    qApp->installEventFilter(this);
}

bool TContextMenuKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // window() stops at a dialog, whose parentWidget() leads on to its owner, so the loop climbs
    // through nested dialogs too.
    QWidget* owner = widget->window();
    while (owner && owner != &FWindow) owner = owner->parentWidget();
    if (!owner) return false;
    const QRect caret = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = caret.isValid() ? caret.center() : widget->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at),
                           key->modifiers());
    QCoreApplication::sendEvent(widget, &menu);
    // Keeps the key press itself from reaching the widget.
    return true;
}
