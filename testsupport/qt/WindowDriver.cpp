/*
 * Drives windows from a test: finds and triggers actions, sends key and mouse events, and answers
 * dialogs and popups. A modal dialog's exec() blocks its caller, so the AnswerNext functions are
 * called before the step that opens the window. They leave a timer that fires inside the nested
 * event loop and passes the window to the answer. The file dialog and message box versions are
 * built on AnswerNextModal.
 */
#include "testsupport/qt/WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// Null stands for no match and for several, so an ambiguous name never picks an arbitrary action.
QAction* FindAction(QWidget& window, const QString& name) {
    const QList<QAction*> found = window.findChildren<QAction*>(name);
    return found.size() == 1 ? found.first() : nullptr;
}

bool TriggerAction(QWidget& window, const QString& name) {
    QAction* action = FindAction(window, name);
    if (action == nullptr || !action->isEnabled()) return false;
    action->trigger();
    return true;
}

bool TriggerMenuItem(QWidget& window, const QString& text) {
    QAction* action = nullptr;
    for (QAction* candidate : window.findChildren<QAction*>()) {
        // The '&' marks are dropped before comparing, so "&Open" is found as "Open". The first
        // match decides: if it is disabled, no later one is tried.
        if (QString(candidate->text()).remove('&') == text) {
            action = candidate;
            break;
        }
    }
    if (action == nullptr || !action->isEnabled()) return false;
    action->trigger();
    return true;
}

void AnswerNextModal(std::function<void(QWidget* dialog)> answer) {
    // Looks for the dialog at every turn of the event loop until it is up.
    auto* timer = new QTimer(qApp);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) return;
        // Stopped before the answer runs, since the answer may turn the event loop itself and
        // would be called again. deleteLater is needed because the timer is still emitting the
        // signal that runs this lambda. If no dialog comes, the timer stays and answers a later
        // one.
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

void PressAltLetter(QWidget& window, QChar letter) {
    // Qt's key codes of letters are their upper-case code points; keyClick
    // knows only the Latin ones.
    QTest::sendKeyEvent(QTest::Click, &window, static_cast<Qt::Key>(letter.toUpper().unicode()),
                        QString(letter.toLower()), Qt::AltModifier);
}

// Sends the events straight to the widget, each handled before the next: Alt down, every digit
// pressed and released with Alt held, Alt up. `digits` may hold only '0' to '9', as each is turned
// into a key by its distance from '0': '5' gives Key_0 + 5.
void TypeAltCode(QWidget& widget, const char* digits) {
    const auto send = [&widget](QEvent::Type type, int key, Qt::KeyboardModifiers held,
                                const QString& text) {
        QKeyEvent event(type, key, held, text);
        QCoreApplication::sendEvent(&widget, &event);
    };
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, {});
    for (const char* d = digits; *d; ++d) {
        send(QEvent::KeyPress, Qt::Key_0 + (*d - '0'), Qt::AltModifier, QString(*d));
        send(QEvent::KeyRelease, Qt::Key_0 + (*d - '0'), Qt::AltModifier, QString(*d));
    }
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier, {});
}

// Works as AnswerNextModal does, but asks for the active popup, because an open menu is not a
// modal widget.
void AnswerNextPopup(std::function<void(QWidget* popup)> answer) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr || !popup->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        answer(popup);
    });
    timer->start();
}

void AnswerNextFileDialog(const QString& path, const QString& filter, QString* proposed) {
    AnswerNextModal([path, filter, proposed](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (files == nullptr) {
            // Closing a dialog of another kind lets its exec() return, so the test does not hang.
            dialog->close();
            return;
        }
        // Read before selectFile replaces the name. This runs only when the dialog is up, so
        // `proposed` must live until then.
        if (proposed != nullptr) *proposed = files->findChild<QLineEdit*>("fileNameEdit")->text();
        if (!filter.isEmpty()) files->selectNameFilter(filter);
        files->selectFile(path);
        // accept is protected in QFileDialog, so it is called by name.
        QMetaObject::invokeMethod(files, "accept");
    });
}

void AnswerNextMessageBox(QString* text) {
    AnswerNextModal([text](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box != nullptr && text != nullptr) *text = box->text();
        // A box with no default button is closed instead, so it never stays open.
        if (box != nullptr && box->defaultButton() != nullptr)
            box->defaultButton()->click();
        else
            dialog->close();
    });
}

void ClickCell(QTableWidget& table, int row, int column) {
    const QRect cell = table.visualRect(table.model()->index(row, column));
    // visualRect answers in viewport coordinates, so the click goes to the viewport and not to the
    // table.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}
