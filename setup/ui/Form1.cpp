#include "setup/ui/Form1.h"

#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include "platform/Exception.h"
#include "setup/core/OfficeTrust.h"
#include "setup/core/SetupFiles.h"
#include "setup/core/SetupTemplate.h"
#include "setup/ui/SetupPicture.h"

namespace {

// The release this Setup belongs to.
constexpr const char* kReleaseDate = "14.12.2026";

constexpr const char* kInstall = "Установить";
constexpr const char* kUpdate = "Обновить";
constexpr const char* kDone = "Готово";

void ErrorMessage(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text);
}

}  // namespace

Form1::Form1(QString programFolder, TSetupFolders folders, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      FProgramFolder(std::move(programFolder)),
      FFolders(std::move(folders)) {
    setObjectName("Form1");
    setWindowTitle("Установка  шрифта");
    QFont font("Arial", 12);
    setFont(font);

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setPixmap(SetupPicture(FProgramFolder + "/" + kFontName));
    Picture1->setGeometry(12, 12, 150, 210);

    Label1 =
        new QLabel("Добро пожаловать в программу установки церковно-славянского шрифта.", this);
    Label1->setObjectName("Label1");
    Label1->setFont(QFont("Arial", 10));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(178, 12, 300, 170);

    Label2 = new QLabel(kReleaseDate, this);
    Label2->setObjectName("Label2");
    Label2->setFont(QFont("Arial", 14));
    Label2->setGeometry(178, 190, 300, 32);

    auto* line1 = new QFrame(this);
    line1->setObjectName("Line1");
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    line1->setGeometry(12, 234, 466, 4);

    // The buttons from the left: remove, install (or update, done), exit.
    Command3 = new QPushButton("Удалить", this);
    Command3->setObjectName("Command3");
    Command1 = new QPushButton(kInstall, this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Выход", this);
    Command2->setObjectName("Command2");
    int left = 12;
    for (QPushButton* button : {Command3, Command1, Command2}) {
        button->setGeometry(left, 248, 140, 34);
        left += 163;
    }
    Command3->hide();
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3Click);
    setFixedSize(490, 294);
}

bool Form1::Load() {
    QDir::setCurrent(FProgramFolder);
    if (const auto missing = MissingSetupFile(FProgramFolder.toStdString())) {
        ErrorMessage(this, "Tarvel",
                     QString("Файл %1 не найден.").arg(QString::fromStdString(*missing)));
        End();
        return false;
    }
    FInstalledTemplate = FindFileIgnoringCase(FFolders.Templates, kTemplateName);
    if (FInstalledTemplate) {
        MakeWritableForOwner(*FInstalledTemplate);
        Command1->setText(kUpdate);
        Command3->show();
    }
    Label1->setText(Label1->text() + "\n\n" +
                    "Данная   программа   установит   на  ваш компьютер церковно-славянский "
                    "шрифт и макрос  для  Microsoft Word 2000/XP  " +
                    "для быстрого   и   удобного    набора   любых церковно-славянских    "
                    "текстов,   в    том числе  содержащих  знаки  Типикона.");
    return true;
}

void Form1::Command1Click() {
    if (Command1->text() == kDone) {
        End();
        return;
    }
    const bool updating = Command1->text() == kUpdate;
    RunFontTool();
    if (!FindFileIgnoringCase(FFolders.Fonts, kFontName)) {
        ErrorMessage(this, "Ошибка установки", "Шрифт невозможно установить!");
        End();
        return;
    }
    // The template's macros run only from a trusted location: a settings
    // file that cannot take it fails the click as the copy does, rather than
    // a success whose shortcuts do nothing.
    try {
        InstallTemplate((FProgramFolder + "/" + kTemplateName).toStdString(), FFolders.Templates);
        SetTrustedLocation(FFolders.OfficeSettings, FolderUrl(FFolders.Templates), true);
    } catch (const TException& e) {
        if (updating)
            ErrorMessage(this, "Ошибка установки",
                         "Макрос невозможно обновить!\nЗакройте все приложения Word.");
        else
            ErrorMessage(this, "Ошибка установки",
                         "Макрос невозможно установить!\n" + QString::fromStdString(e.what()));
        return;
    }
    Command1->setText(kDone);
    Label1->setText(
        QString("Установка  церковно-славянского  шрифта и  макроса  на  ваш  компьютер  "
                "успешно завершена.   ") +
        "Теперь    можно    запустить Microsoft Word   и  приступить   к  набору "
        "церковно-славянских  текстов.");
    Command2->hide();
    Command3->hide();
}

void Form1::Command2Click() {
    End();
}

void Form1::Command3Click() {
    try {
        if (FInstalledTemplate) RemoveTemplate(*FInstalledTemplate);
    } catch (const TException&) {
        ErrorMessage(this, "Ошибка удаления",
                     "Макрос невозможно удалить!\nЗакройте все приложения Word.");
        return;
    }
    try {
        SetTrustedLocation(FFolders.OfficeSettings, FolderUrl(FFolders.Templates), false);
    } catch (const TException&) {
    }
    End();
}

void Form1::End() {
    close();
    EmitEnded();  // also when the window was never shown
}

void Form1::EmitEnded() {
    if (FEnded) return;
    FEnded = true;
    emit Ended();
}

void Form1::RunFontTool() {
    QProcess tool;
    tool.setWorkingDirectory(FProgramFolder);
    tool.setProgram(FProgramFolder + "/Fontinst");
    // The tool and what it starts (fc-cache) form a group of their own, so
    // that a tool given up on is ended with everything it started, rather
    // than leaving them at work after Setup.
    tool.setChildProcessModifier([] { setpgid(0, 0); });
    // The font is checked once the tool has done its work, or given up; the
    // window keeps painting meanwhile but takes no clicks.
    QEventLoop wait;
    connect(&tool, &QProcess::finished, &wait, &QEventLoop::quit);
    connect(&tool, &QProcess::errorOccurred, &wait, &QEventLoop::quit);
    QTimer::singleShot(FontToolTimeout, &wait, &QEventLoop::quit);
    FWaiting = true;
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tool.start();
    if (tool.state() != QProcess::NotRunning) wait.exec();
    if (tool.state() != QProcess::NotRunning) {
        if (tool.processId() > 0) ::kill(-static_cast<pid_t>(tool.processId()), SIGKILL);
        tool.kill();
        tool.waitForFinished();
    }
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    FWaiting = false;
}

void Form1::reject() {
    if (!FWaiting) QDialog::reject();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (FWaiting)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void Form1::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) EmitEnded();
}
