#pragma once
// Driving a window as a person does: its commands, clicks on table cells,
// and answers to the modal dialogs a command opens (a file dialog, a message
// box), given before the command runs.

#include <QChar>
#include <QString>
#include <functional>

class QAction;
class QTableWidget;
class QWidget;

// The action whose object name is `name` (actSearchCopy) among the window's
// children, or nullptr: found whatever language its caption is in.
QAction* FindAction(QWidget& window, const QString& name);
// Triggers the action named `name`; false when there is none or it is
// disabled.
bool TriggerAction(QWidget& window, const QString& name);
// Triggers the menu item captioned `text` ('&' marks ignored), for menus
// whose items have no names of their own; false when there is none or it
// is disabled.
bool TriggerMenuItem(QWidget& window, const QString& text);

// When the next modal dialog comes up, hands it to `answer` (on the event
// loop, so the command that opened it goes on when `answer` closes it).
void AnswerNextModal(std::function<void(QWidget* dialog)> answer);
// Presses Alt and `letter`, of any script, on `window`, as a keyboard of
// that script does: the way a menu's Alt letter is used.
void PressAltLetter(QWidget& window, QChar letter);
// Holds Alt, types `digits` on the number row and lets Alt go, as the
// desktop sends it (QTest would let Alt go after each digit).
void TypeAltCode(QWidget& widget, const char* digits);
// When the next pop-up menu comes up (a menu button's, a menu bar's),
// hands it to `answer`, which closes it.
void AnswerNextPopup(std::function<void(QWidget* popup)> answer);
// Answers the next file dialog with `path`, as if typed and accepted; with
// `filter`, that file type is chosen first; `proposed` receives the name the
// dialog proposed.
void AnswerNextFileDialog(const QString& path, const QString& filter = QString(),
                          QString* proposed = nullptr);
// Closes the next message box with its default button; its text goes to
// `text` when given.
void AnswerNextMessageBox(QString* text = nullptr);

// A left click on a cell of a table, in its viewport.
void ClickCell(QTableWidget& table, int row, int column);
