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
#include "setup/core/OfficeExtension.h"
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
                    "шрифт и расширение  для  LibreOffice Writer  " +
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
    RunTool(FProgramFolder + "/Fontinst", {}, FontToolTimeout);
    if (!FindFileIgnoringCase(FFolders.Fonts, kFontName)) {
        ErrorMessage(this, "Ошибка установки", "Шрифт невозможно установить!");
        End();
        return;
    }
    try {
        InstallTemplate((FProgramFolder + "/" + kTemplateName).toStdString(), FFolders.Templates);
    } catch (const TException& e) {
        if (updating)
            ErrorMessage(this, "Ошибка установки",
                         "Макрос невозможно обновить!\nЗакройте LibreOffice.");
        else
            ErrorMessage(this, "Ошибка установки",
                         "Макрос невозможно установить!\n" + QString::fromStdString(e.what()));
        return;
    }
    if (updating) ForgetTrustedLocation();
    // The marks and signs come only with the extension: without it the
    // installation is not done, whatever else is in place.
    if (const QString failure = InstallExtension(); !failure.isEmpty()) {
        ErrorMessage(this, "Ошибка установки",
                     (updating ? "Расширение невозможно обновить!\n"
                               : "Расширение невозможно установить!\n") +
                         failure);
        return;
    }
    Command1->setText(kDone);
    Label1->setText(
        QString("Установка  церковно-славянского  шрифта,  шаблона  и  расширения  на  ваш  "
                "компьютер  успешно завершена.   ") +
        "Теперь    можно    запустить LibreOffice Writer   и  приступить   к  набору "
        "церковно-славянских  текстов.  Шаблон  Tarvel  —  в  меню  Файл ▸ Создать ▸ Шаблоны,  "
        "знаки  —  в  меню  «Церковнославянский»,  Ctrl+Alt+H  показывает  справку.");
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
        ErrorMessage(this, "Ошибка удаления", "Макрос невозможно удалить!\nЗакройте LibreOffice.");
        return;
    }
    // Gone now: a removal repeated after the extension failed does not
    // stumble over it.
    FInstalledTemplate.reset();
    ForgetTrustedLocation();
    if (const QString failure = RemoveExtension(); !failure.isEmpty()) {
        ErrorMessage(this, "Ошибка удаления", "Расширение невозможно удалить!\n" + failure);
        return;
    }
    End();
}

void Form1::ForgetTrustedLocation() {
    try {
        SetTrustedLocation(FFolders.OfficeSettings, FolderUrl(FFolders.Templates), false);
    } catch (const TException&) {
    }
}

Form1::TToolRun Form1::RunUnopkg(const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    return RunTool(UnopkgProgram, list, UnopkgTimeout);
}

QString Form1::InstallExtension() {
    const QString extension = QDir(FProgramFolder).absoluteFilePath(kExtensionName);
    const TToolRun run =
        RunUnopkg(UnopkgAddArguments(FFolders.OfficeProfile, extension.toStdString()));
    return run.Succeeded() ? QString() : UnopkgFailure(run, "повторите установку");
}

QString Form1::RemoveExtension() {
    const TToolRun run = RunUnopkg(UnopkgRemoveArguments(FFolders.OfficeProfile));
    if (run.Succeeded()) return {};
    // unopkg fails as well for an extension that is not installed, which
    // leaves nothing to remove; its listing tells the two apart.
    if (run.End == TToolRun::Finished) {
        const TToolRun listed = RunUnopkg(UnopkgListArguments(FFolders.OfficeProfile));
        if (listed.Succeeded() && !ListsExtension(listed.Output.toStdString())) return {};
    }
    return UnopkgFailure(run, "повторите удаление");
}

QString Form1::UnopkgFailure(const TToolRun& run, const QString& again) const {
    switch (run.End) {
        case TToolRun::NotStarted:
            return "Не найдена программа unopkg: LibreOffice не установлен.\n"
                   "Установите LibreOffice Writer и " +
                   again + ".";
        case TToolRun::TimedOut:
            return QString("Программа unopkg не ответила за %1 с.\n")
                       .arg((UnopkgTimeout + 999) / 1000) +
                   "Закройте LibreOffice и " + again + ".";
        case TToolRun::Crashed:
            return "Программа unopkg завершилась аварийно.\nЗакройте LibreOffice и " + again + ".";
        case TToolRun::Finished:
            break;
    }
    return QString::fromStdString(UnopkgReason(run.Output.toStdString(), run.ExitCode)) +
           "\nЗакройте LibreOffice и " + again + ".";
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

Form1::TToolRun Form1::RunTool(const QString& program, const QStringList& arguments, int timeout) {
    QProcess tool;
    tool.setWorkingDirectory(FProgramFolder);
    tool.setProgram(program);
    tool.setArguments(arguments);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    // The tool and what it starts (fc-cache, LibreOffice's own processes)
    // form a group of their own, so that a tool given up on is ended with
    // everything it started, rather than leaving them at work after Setup.
    tool.setChildProcessModifier([] { setpgid(0, 0); });
    // What the tool did is looked at once it has done its work, or been
    // given up on; the window keeps painting meanwhile but takes no clicks.
    // A crash is reported before the process counts as ended: only its end
    // or a failed start ends the wait.
    QEventLoop wait;
    connect(&tool, &QProcess::finished, &wait, &QEventLoop::quit);
    connect(&tool, &QProcess::errorOccurred, &wait, [&wait](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) wait.quit();
    });
    QTimer::singleShot(timeout, &wait, &QEventLoop::quit);
    FWaiting = true;
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tool.start();
    // Nobody answers a question it might ask: it gets an end of input
    // instead of waiting for the time limit.
    tool.closeWriteChannel();
    if (tool.state() != QProcess::NotRunning) wait.exec();
    TToolRun run;
    if (tool.error() == QProcess::FailedToStart) {
        run.End = TToolRun::NotStarted;
    } else if (tool.state() != QProcess::NotRunning) {
        run.End = TToolRun::TimedOut;
        if (tool.processId() > 0) ::kill(-static_cast<pid_t>(tool.processId()), SIGKILL);
        tool.kill();
        tool.waitForFinished();
    } else {
        run.End = tool.exitStatus() == QProcess::CrashExit ? TToolRun::Crashed : TToolRun::Finished;
        run.ExitCode = tool.exitCode();
    }
    run.Output = QString::fromLocal8Bit(tool.readAll());
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    FWaiting = false;
    return run;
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
