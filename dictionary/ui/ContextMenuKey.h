#pragma once
// Shift+F10 opens the context menu of the focused part, as the menu key
// does: at its caret, or in its middle when it has none.

#include <QObject>

class QWidget;

class TContextMenuKey : public QObject {
    Q_OBJECT
public:
    // Watches the keys of `window` and of the dialogs it owns; lives as long
    // as the window.
    explicit TContextMenuKey(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& FWindow;
};
