// Setup's window driven as a user drives it: a program folder with the four
// files (the real font tool among them), the user's folders in a temporary
// home, the buttons clicked and the message boxes answered.

#include "setup/ui/Form1.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/WholeFile.h"
#include "platform/qt/InstanceMarker.h"
#include "setup/core/OfficeTrust.h"
#include "setup/core/SetupFiles.h"
#include "setup/ui/SetupStart.h"
#include "testsupport/OtherUserMarker.h"
#include "testsupport/TestSupport.h"
#include "testsupport/qt/QtTry.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
    return ReadWholeFile(path).value_or("");
}

class SetupWindowTest : public ::testing::Test {
protected:
    SetupWindowTest()
        : Config("XDG_CONFIG_HOME", Home.File("config")),
          Data("XDG_DATA_HOME", Home.File("data")),
          Cache("XDG_CACHE_HOME", Home.File("cache")),
          HomeFolder("HOME", Home.Path()) {
        for (const char* name : kSetupFiles)
            fs::copy_file(fs::path(SETUP_BIN_DIR) / name, Program.File(name));
    }

    std::unique_ptr<Form1> Open() {
        auto window =
            std::make_unique<Form1>(QString::fromStdString(Program.Path()), CurrentSetupFolders());
        Ended = std::make_unique<QSignalSpy>(window.get(), &Form1::Ended);
        return window;
    }
    // Loads the window and shows it, as the start does.
    std::unique_ptr<Form1> Start() {
        auto window = Open();
        EXPECT_TRUE(window->Load());
        window->show();
        return window;
    }
    static QPushButton& Button(Form1& window, const char* name) {
        return *window.findChild<QPushButton*>(name);
    }
    static QString Text(Form1& window, const char* name) {
        return window.findChild<QLabel*>(name)->text();
    }
    // Clicks a button and answers the message box it shows; its text.
    static QString ClickAnswering(Form1& window, const char* name) {
        QString message;
        AnswerNextMessageBox(&message);
        QTest::mouseClick(&Button(window, name), Qt::LeftButton);
        return message;
    }
    std::string TemplateFolder() const { return CurrentSetupFolders().Templates; }
    std::string FontFolder() const { return CurrentSetupFolders().Fonts; }
    // The template installed by an earlier Setup, under `name`, read-only.
    void InstallEarlierTemplate(const std::string& name) {
        fs::create_directories(TemplateFolder());
        fs::copy_file(Program.File("Tarvel.ott"), TemplateFolder() + "/" + name);
        chmod((TemplateFolder() + "/" + name).c_str(), 0444);
    }

    // A LibreOffice settings file the trusted location cannot go into.
    std::string WriteMalformedOfficeSettings() {
        fs::create_directories(fs::path(CurrentSetupFolders().OfficeSettings).parent_path());
        const std::string text = "<?xml version=\"1.0\"?>\n<oor:items><item";
        std::ofstream(CurrentSetupFolders().OfficeSettings) << text;
        return text;
    }
    // Runs Setup's start as the program does, on this user's marker, and
    // hands its window to `drive` once it is shown; answers the start's exit
    // code, or none when the program had not ended 20 s after the drive.
    std::optional<int> RunDriving(const std::function<void(Form1&)>& drive,
                                  const std::string& marker = SetupMarkerName()) {
        bool shown = false;
        bool hung = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<Form1*>(widget);
                if (window == nullptr || !window->isVisible() || shown) continue;
                shown = true;
                poll.stop();
                drive(*window);
                QTimer::singleShot(20000, qApp, [&hung] {
                    hung = true;
                    QCoreApplication::exit(99);
                });
                return;
            }
        });
        poll.start(10);
        const int code =
            StartSetup(QString::fromStdString(Program.Path()), CurrentSetupFolders(), marker);
        EXPECT_TRUE(shown) << "Setup ended before its window was shown";
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
        if (hung) return std::nullopt;
        return code;
    }

    TTempFolder Program;
    TTempFolder Home;
    TScopedEnv Config;
    TScopedEnv Data;
    TScopedEnv Cache;
    TScopedEnv HomeFolder;
    std::unique_ptr<QSignalSpy> Ended;
};

TEST_F(SetupWindowTest, AMissingFileIsNamedAndEndsTheProgram) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tarvel.ttf", "Файл Tarvel.ttf не найден."},
        {"Fontinst", "Файл Fontinst не найден."},
        {"Fontinst.inf", "Файл Fontinst.inf не найден."},
        {"Tarvel.ott", "Файл Tarvel.ott не найден."},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        const fs::path file = Program.File(name);
        fs::rename(file, Program.File("aside"));
        auto window = Open();
        QString shown;
        AnswerNextMessageBox(&shown);
        EXPECT_FALSE(window->Load());
        EXPECT_EQ(shown, QString(message));
        EXPECT_EQ(Ended->count(), 1);
        fs::rename(Program.File("aside"), file);
    }
    // A font named in capitals is not the font.
    fs::rename(Program.File("Tarvel.ttf"), Program.File("TARVEL.TTF"));
    auto window = Open();
    QString shown;
    AnswerNextMessageBox(&shown);
    EXPECT_FALSE(window->Load());
    EXPECT_EQ(shown, QString("Файл Tarvel.ttf не найден."));
}

TEST_F(SetupWindowTest, AFirstInstallationPutsTheFontAndTheTemplateInPlace) {
    auto window = Start();
    EXPECT_EQ(window->windowTitle(), QString("Установка  шрифта"));
    EXPECT_EQ(Button(*window, "Command1").text(), QString("Установить"));
    EXPECT_FALSE(Button(*window, "Command3").isVisible());
    EXPECT_TRUE(Text(*window, "Label1").endsWith("знаки  Типикона."));

    QTest::mouseClick(&Button(*window, "Command1"), Qt::LeftButton);
    EXPECT_EQ(Button(*window, "Command1").text(), QString("Готово"));
    EXPECT_FALSE(Button(*window, "Command2").isVisible());
    EXPECT_FALSE(Button(*window, "Command3").isVisible());
    EXPECT_TRUE(Text(*window, "Label1").startsWith("Установка  церковно-славянского  шрифта"));
    EXPECT_EQ(Bytes(FontFolder() + "/Tarvel.ttf"), Bytes(Program.File("Tarvel.ttf")));
    EXPECT_EQ(Bytes(TemplateFolder() + "/Tarvel.ott"), Bytes(Program.File("Tarvel.ott")));

    // fontconfig, told of that folder alone, knows the family.
    const std::string config = Home.Write(
        "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + FontFolder() +
                          "</dir><cachedir>" + Home.File("cache") + "</cachedir></fontconfig>\n");
    QProcess list;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FONTCONFIG_FILE", QString::fromStdString(config));
    list.setProcessEnvironment(environment);
    list.start("fc-list", {":", "family"});
    ASSERT_TRUE(list.waitForFinished());
    EXPECT_EQ(list.readAllStandardOutput().trimmed(), QByteArray("Tarvel"));
    // LibreOffice now runs the macros of documents from the template folder.
    EXPECT_NE(Bytes(CurrentSetupFolders().OfficeSettings).find(FolderUrl(TemplateFolder())),
              std::string::npos);

    QTest::mouseClick(&Button(*window, "Command1"), Qt::LeftButton);  // "Готово"
    EXPECT_EQ(Ended->count(), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SetupWindowTest, AnInstalledReadOnlyTemplateIsOfferedForUpdateAndRemoval) {
    InstallEarlierTemplate("TARVEL.OTT");
    const std::string installed = TemplateFolder() + "/TARVEL.OTT";
    auto window = Start();
    EXPECT_EQ(access(installed.c_str(), W_OK), 0);  // writable again
    EXPECT_EQ(Button(*window, "Command1").text(), QString("Обновить"));
    EXPECT_TRUE(Button(*window, "Command3").isVisible());

    std::filesystem::resize_file(installed, 10);  // an older template
    QTest::mouseClick(&Button(*window, "Command1"), Qt::LeftButton);
    EXPECT_EQ(Button(*window, "Command1").text(), QString("Готово"));
    EXPECT_EQ(Bytes(installed), Bytes(Program.File("Tarvel.ott")));
    EXPECT_FALSE(fs::exists(TemplateFolder() + "/Tarvel.ott"));  // replaced, not doubled
}

TEST_F(SetupWindowTest, ATemplateThatCannotBeWrittenIsReportedAndTheWindowStays) {
    // An update gives the update message with its advice; a first installation
    // names the file it could not write.
    for (const bool update : {true, false}) {
        SCOPED_TRACE(update);
        fs::remove_all(TemplateFolder());
        if (update) InstallEarlierTemplate("Tarvel.ott");
        auto window = Start();
        const QString caption = Button(*window, "Command1").text();
        // The template folder is gone and a file stands in its place.
        fs::remove_all(TemplateFolder());
        Home.Write("config/libreoffice/4/user/template", "not a folder");
        const QString message = ClickAnswering(*window, "Command1");
        EXPECT_EQ(message,
                  update ? QString("Макрос невозможно обновить!\nЗакройте все приложения Word.")
                         : QString::fromStdString("Макрос невозможно установить!\n"
                                                  "Не удалось записать файл: " +
                                                  TemplateFolder() + "/Tarvel.ott"));
        EXPECT_EQ(Button(*window, "Command1").text(), caption);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Ended->count(), 0);
        fs::remove(TemplateFolder());
    }
}

TEST_F(SetupWindowTest, RemovalDeletesOnlyTheTemplate) {
    fs::create_directories(FontFolder());
    fs::copy_file(Program.File("Tarvel.ttf"), FontFolder() + "/Tarvel.ttf");
    InstallEarlierTemplate("Tarvel.ott");
    auto window = Start();
    const std::string settings = CurrentSetupFolders().OfficeSettings;
    SetTrustedLocation(settings, FolderUrl(TemplateFolder()), true);
    QTest::mouseClick(&Button(*window, "Command3"), Qt::LeftButton);
    EXPECT_FALSE(fs::exists(TemplateFolder() + "/Tarvel.ott"));
    EXPECT_TRUE(fs::exists(FontFolder() + "/Tarvel.ttf"));
    EXPECT_EQ(Bytes(settings).find(FolderUrl(TemplateFolder())), std::string::npos);
    EXPECT_EQ(Ended->count(), 1);
}

TEST_F(SetupWindowTest, ATemplateThatCannotBeRemovedIsReportedAndTheWindowStays) {
    InstallEarlierTemplate("Tarvel.ott");
    auto window = Start();
    // Something else now holds the name: it cannot be deleted as a file.
    fs::remove(TemplateFolder() + "/Tarvel.ott");
    fs::create_directory(TemplateFolder() + "/Tarvel.ott");
    EXPECT_EQ(ClickAnswering(*window, "Command3"),
              QString("Макрос невозможно удалить!\nЗакройте все приложения Word."));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Ended->count(), 0);
}

TEST_F(SetupWindowTest, TheClickWaitsForTheFontToolBeforeLookingForTheFont) {
    // A slow tool: the font arrives only after a while.
    const std::string tool =
        Program.Write("Fontinst",
                      "#!/bin/sh\nsleep 0.5\nmkdir -p \"$XDG_DATA_HOME/fonts\"\n"
                      "cp Tarvel.ttf \"$XDG_DATA_HOME/fonts/tarvel.TTF\"\n");
    chmod(tool.c_str(), 0755);
    auto window = Start();
    QTest::mouseClick(&Button(*window, "Command1"), Qt::LeftButton);
    EXPECT_EQ(Button(*window, "Command1").text(), QString("Готово"));
}

TEST_F(SetupWindowTest, AFontThatDidNotArriveEndsTheProgram) {
    const std::string tool = Program.Write("Fontinst", "#!/bin/sh\nexit 1\n");
    chmod(tool.c_str(), 0755);
    auto window = Start();
    EXPECT_EQ(ClickAnswering(*window, "Command1"), QString("Шрифт невозможно установить!"));
    EXPECT_EQ(Ended->count(), 1);
    EXPECT_FALSE(fs::exists(TemplateFolder() + "/Tarvel.ott"));
}

TEST_F(SetupWindowTest, ASecondSetupEndsWithoutAWindow) {
    const std::string marker = SetupMarkerName();
    const TInstanceMarker first(marker);
    EXPECT_EQ(StartSetup(QString::fromStdString(Program.Path()), CurrentSetupFolders(), marker), 0);
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
}

// However its window goes, the program ends with it: the event loop of the
// start returns, and no window is left.
TEST_F(SetupWindowTest, TheProgramEndsWithItsWindow) {
    const auto click = [](const char* name) {
        return [name](Form1& window) { QTest::mouseClick(&Button(window, name), Qt::LeftButton); };
    };
    const struct {
        const char* way;
        bool installed;  // the template of an earlier Setup is there
        std::function<void(Form1&)> drive;
    } cases[] = {
        {"Готово after the installation", false,
         [](Form1& window) {
             QTest::mouseClick(&Button(window, "Command1"), Qt::LeftButton);
             ASSERT_EQ(Button(window, "Command1").text(), QString("Готово"));
             QTest::mouseClick(&Button(window, "Command1"), Qt::LeftButton);
         }},
        {"Выход", false, click("Command2")},
        {"Удалить", true, click("Command3")},
        {"Escape", false, [](Form1& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"the window's close button", false, [](Form1& window) { window.close(); }},
        // Hidden without a close event (the desktop, a program's own hide):
        // nothing is left to end the program from.
        {"hidden", false, [](Form1& window) { window.hide(); }},
    };
    for (const auto& [way, installed, drive] : cases) {
        SCOPED_TRACE(way);
        fs::remove_all(TemplateFolder());
        if (installed) InstallEarlierTemplate("Tarvel.ott");
        EXPECT_EQ(RunDriving(drive), std::optional<int>(0));
    }
}

// A settings file of LibreOffice that is no such file: the click says so
// instead of a success whose shortcuts would not work, the window stays,
// and the file is left as it was; Выход then ends the program.
TEST_F(SetupWindowTest, SettingsThatCannotTakeTheTemplateFolderFailTheClick) {
    for (const bool update : {false, true}) {
        SCOPED_TRACE(update);
        fs::remove_all(TemplateFolder());
        if (update) InstallEarlierTemplate("Tarvel.ott");
        const std::string text = WriteMalformedOfficeSettings();
        QString message;
        QString caption;
        const auto ended = RunDriving([&](Form1& window) {
            caption = Button(window, "Command1").text();
            AnswerNextMessageBox(&message);
            QTest::mouseClick(&Button(window, "Command1"), Qt::LeftButton);
            EXPECT_EQ(Button(window, "Command1").text(), caption);
            EXPECT_TRUE(window.isVisible());
            QTest::mouseClick(&Button(window, "Command2"), Qt::LeftButton);
        });
        EXPECT_EQ(ended, std::optional<int>(0));
        EXPECT_EQ(message,
                  update ? QString("Макрос невозможно обновить!\nЗакройте все приложения Word.")
                         : QString::fromStdString("Макрос невозможно установить!\n"
                                                  "Это не файл настроек LibreOffice: " +
                                                  CurrentSetupFolders().OfficeSettings));
        EXPECT_EQ(Bytes(CurrentSetupFolders().OfficeSettings), text);
    }
}

// A font tool that does not finish in time is ended together with what it
// started, so that nothing of Setup stays at work after its window.
TEST_F(SetupWindowTest, AFontToolGivenUpOnIsEndedWithWhatItStarted) {
    const std::string started = Program.File("started.pid");
    const std::string tool =
        Program.Write("Fontinst",
                      "#!/bin/sh\nmkdir -p \"$XDG_DATA_HOME/fonts\"\n"
                      "cp Tarvel.ttf \"$XDG_DATA_HOME/fonts/Tarvel.ttf\"\n"
                      "sleep 600 &\necho $! > " +
                          started + ".tmp\nmv " + started + ".tmp " + started + "\nwait\n");
    chmod(tool.c_str(), 0755);
    auto window = Start();
    window->FontToolTimeout = 500;
    QTest::mouseClick(&Button(*window, "Command1"), Qt::LeftButton);
    EXPECT_EQ(Button(*window, "Command1").text(), QString("Готово"));
    const std::string pid = Bytes(started);
    ASSERT_FALSE(pid.empty());
    // Gone, or a zombie nobody has reaped yet: either way no longer at work.
    const auto ended = [&pid] {
        const std::string stat = Bytes("/proc/" + pid.substr(0, pid.find('\n')) + "/stat");
        const std::size_t state = stat.rfind(')');
        return stat.empty() || (state != std::string::npos && stat.compare(state, 3, ") Z") == 0);
    };
    QTRY_VERIFY_WITH_TIMEOUT(ended(), 10000);
}

// Two people logged in at once: the other one's Setup, under the name of
// this user's marker and under the name every Setup once shared, does not
// stop this user's Setup.
TEST_F(SetupWindowTest, AnotherUsersSetupDoesNotStopThisOne) {
    if (!TOtherUserMarker::Possible()) GTEST_SKIP() << "changing the user needs root";
    EXPECT_NE(SetupMarkerName().find("-u" + std::to_string(getuid())), std::string::npos);
    const TOtherUserMarker squatter(SetupMarkerName());
    const TOtherUserMarker old("TarvelSetup");
    EXPECT_EQ(RunDriving([](Form1& window) {
                  QTest::mouseClick(&Button(window, "Command2"), Qt::LeftButton);
              }),
              std::optional<int>(0));
}

// The real program: a second start of this user ends at once with 0, while
// the first one runs on.
TEST_F(SetupWindowTest, TheProgramEndsAtOnceWhileThisUsersSetupRuns) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QUELL_REGISTRY", QString::fromStdString(Home.File("registry.reg")));
    const auto start = [&](QProcess& process) {
        process.setProcessEnvironment(environment);
        process.start(QString(SETUP_BIN_DIR) + "/tarvel-setup", {});
        ASSERT_TRUE(process.waitForStarted(10000));
    };
    QProcess first;
    start(first);
    TScopedEnv store("QUELL_REGISTRY", Home.File("registry.reg"));
    QTRY_VERIFY_WITH_TIMEOUT(TInstanceMarker::IsHeld(SetupMarkerName()), 20000);
    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

}  // namespace
