#pragma once
// Shortcuts whatever the desktop's keyboard layout: on a layout without
// Latin letters (Greek or Russian alone), Ctrl or Alt with a key stands for
// the Latin key at the same place, as on a US keyboard.

#include <QObject>

class QWidget;

class TLayoutFreeShortcuts : public QObject {
    Q_OBJECT
public:
    // Watches the keys of `window` and of the dialogs it owns; lives as long
    // as the window.
    explicit TLayoutFreeShortcuts(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& FWindow;
};
