#pragma once
// Setup's one window: a picture, the welcome text, the release date, and
// three buttons whose states say what Setup will do: install the font, the
// template and the LibreOffice extension, update them, or remove the
// template and the extension.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "setup/core/SetupFolders.h"

class QLabel;
class QPushButton;

class Form1 : public QDialog {
    Q_OBJECT
public:
    // The window over the program folder `programFolder` (the five files)
    // and the folders it installs into; nothing is checked yet.
    Form1(QString programFolder, TSetupFolders folders, QWidget* parent = nullptr);

    // The window's load: checks the five files (a missing one is reported
    // and ends the program), finds an installed template (made writable;
    // the window then offers update and removal) and completes the text.
    // False when the program ends.
    bool Load();

    // How long a click waits for the font tool at most, in milliseconds.
    int FontToolTimeout = 30000;
    // The program that installs and removes the extension: LibreOffice's
    // unopkg, looked up in PATH unless a path is given.
    QString UnopkgProgram = "unopkg";
    // How long a click waits for each run of unopkg at most, in
    // milliseconds: its first run on a profile takes a while.
    int UnopkgTimeout = 120000;

signals:
    // The program ends here: the window has gone, by one of its buttons, its
    // close button, Escape or any other way. Emitted once.
    void Ended();

protected:
    // Neither Escape nor the window's close button act while a tool runs.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    // A window hidden by the program (not minimized by the desktop) is gone:
    // the program must not go on without it.
    void hideEvent(QHideEvent* event) override;

private:
    // How a run of a tool ended, and what it said on both its streams.
    struct TToolRun {
        enum TEnd { Finished, NotStarted, TimedOut, Crashed } End = NotStarted;
        int ExitCode = -1;
        QString Output;
        bool Succeeded() const { return End == Finished && ExitCode == 0; }
    };

    void Command1Click();
    void Command2Click();
    void Command3Click();
    void End();
    void EmitEnded();
    // Runs `program` from the program folder and waits for it, at most
    // `timeout` ms (then it is ended with everything it started); the
    // window takes no clicks meanwhile but keeps painting.
    TToolRun RunTool(const QString& program, const QStringList& arguments, int timeout);
    // Runs UnopkgProgram with `arguments`, waiting at most UnopkgTimeout.
    TToolRun RunUnopkg(const std::vector<std::string>& arguments);
    // Install and remove the extension; empty when done, else what went
    // wrong and what the user can do, `again` naming the step to repeat.
    QString InstallExtension();
    QString RemoveExtension();
    QString UnopkgFailure(const TToolRun& run, const QString& again) const;
    // Takes away the trusted location an earlier Setup made of the template
    // folder; settings that cannot be changed are left as they are.
    void ForgetTrustedLocation();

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
