#pragma once
// The window's keys as a reader expects them on any desktop: on a layout
// without Latin letters (Greek or Russian alone), Ctrl or Alt with a key
// stands for the Latin key at the same place, as on a US keyboard; and
// Shift+F10 opens the focused part's context menu, as the menu key does.

#include <QObject>

class QKeyEvent;
class QWidget;

class TDesktopKeys : public QObject {
    Q_OBJECT
public:
    // Watches the keys of `window` and of the dialogs it owns; lives as long
    // as the window.
    explicit TDesktopKeys(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ctrl or Alt with a key of a layout without Latin letters.
    static bool TakeLatinShortcut(QWidget& widget, QKeyEvent& key);
    // Shift+F10: the context menu at the caret, or in the middle.
    static bool TakeContextMenuKey(QWidget& widget, const QKeyEvent& key);

    QWidget& FWindow;
};
