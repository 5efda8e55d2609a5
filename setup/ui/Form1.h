#pragma once
// Setup's one window: a picture, the welcome text, the release date, and
// three buttons whose states say what Setup will do: install the font and
// the template, update the template, or remove it.

#include <QDialog>
#include <QString>
#include <optional>
#include <string>

#include "setup/core/SetupFolders.h"

class QLabel;
class QPushButton;

class Form1 : public QDialog {
    Q_OBJECT
public:
    // The window over the program folder `programFolder` (the four files)
    // and the folders it installs into; nothing is checked yet.
    Form1(QString programFolder, TSetupFolders folders, QWidget* parent = nullptr);

    // The window's load: checks the four files (a missing one is reported
    // and ends the program), finds an installed template (made writable;
    // the window then offers update and removal) and completes the text.
    // False when the program ends.
    bool Load();

    // How long a click waits for the font tool at most, in milliseconds.
    int FontToolTimeout = 30000;

signals:
    // The program ends here: the window has gone, by one of its buttons, its
    // close button, Escape or any other way. Emitted once.
    void Ended();

protected:
    // Neither Escape nor the window's close button act while the font tool
    // runs.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    // A window hidden by the program (not minimized by the desktop) is gone:
    // the program must not go on without it.
    void hideEvent(QHideEvent* event) override;

private:
    void Command1Click();
    void Command2Click();
    void Command3Click();
    void End();
    void EmitEnded();
    // Runs the font tool of the program folder and waits for it.
    void RunFontTool();

    QString FProgramFolder;
    TSetupFolders FFolders;
    std::optional<std::string> FInstalledTemplate;
    bool FWaiting = false;
    bool FEnded = false;
    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
};
