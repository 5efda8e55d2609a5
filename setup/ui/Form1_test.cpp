// Setup's window driven as a user drives it: a program folder with the five
// files (the real font tool among them), the user's folders in a temporary
// home, a stand-in for LibreOffice's unopkg that notes how it was run, the
// buttons clicked and the message boxes answered.

#include "setup/ui/Form1.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/WholeFile.h"
#include "platform/qt/InstanceMarker.h"
#include "setup/core/OfficeExtension.h"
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

// Label1 after the load, and after a successful installation.
const QString kWelcome =
    "Добро пожаловать в программу установки церковно-славянского шрифта.\n\n"
    "Данная   программа   установит   на  ваш компьютер церковно-славянский шрифт и "
    "расширение  для  LibreOffice Writer  для быстрого   и   удобного    набора   любых "
    "церковно-славянских    текстов,   в    том числе  содержащих  знаки  Типикона.";
const QString kInstalled =
    "Установка  церковно-славянского  шрифта,  шаблона  и  расширения  на  ваш  компьютер  "
    "успешно завершена.   Теперь    можно    запустить LibreOffice Writer   и  приступить   к  "
    "набору церковно-славянских  текстов.  Шаблон  Tarvel  —  в  меню  Файл ▸ Создать ▸ "
    "Шаблоны,  знаки  —  в  меню  «Церковнославянский»,  Ctrl+Alt+H  показывает  справку.";

// What the stand-in unopkg does for a sub-command (shell).
const std::string kSucceeds = "exit 0";
const std::string kListsNothing = "printf 'All deployed user extensions:\\n\\n<none>\\n'";
const std::string kListsTheExtension =
    "printf 'All deployed user extensions:\\n\\nIdentifier: org.quell.tarvel\\n'";
// Failing with a message on stderr as unopkg does.
std::string FailsSaying(const std::string& message) {
    return "echo 'ERROR: " + message +
           " at ./desktop/source/deployment/manager/dp_manager.cxx:840' >&2\n"
           "echo >&2\necho 'ERROR: unopkg failed.' >&2\nexit 1";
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
        Unopkg = WriteUnopkg("unopkg", kSucceeds);
    }

    // A fresh window, with the stand-in unopkg `Unopkg`.
    std::unique_ptr<Form1> Open() {
        auto window =
            std::make_unique<Form1>(QString::fromStdString(Program.Path()), CurrentSetupFolders());
        window->UnopkgProgram = QString::fromStdString(Unopkg);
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
    // Clicks a button and answers the message boxes it shows; their texts
    // (empty when it showed none). The watch ends with the click, so that
    // nothing is left to answer another test's boxes.
    static QString ClickAnswering(Form1& window, const char* name) {
        QString messages;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&messages] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            messages += (messages.isEmpty() ? "" : "|") + box->text();
            box->defaultButton()->click();
        });
        watch.start(10);
        QTest::mouseClick(&Button(window, name), Qt::LeftButton);
        return messages;
    }
    // A stand-in for unopkg in the folder Tools: it notes its arguments as
    // one line in Tools/calls, then runs `add`, `remove` or `list` (shell)
    // by its sub-command.
    std::string WriteUnopkg(const std::string& name, const std::string& add,
                            const std::string& remove = kSucceeds,
                            const std::string& list = kListsNothing) const {
        const std::string path =
            Tools.Write(name, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done >> '" +
                                  Tools.File("calls") + "'\necho >> '" + Tools.File("calls") +
                                  "'\ncase \"$1\" in\nadd) " + add + "\n;;\nremove) " + remove +
                                  "\n;;\nlist) " + list + "\n;;\nesac\n");
        chmod(path.c_str(), 0755);
        return path;
    }
    // The runs of the stand-in unopkg so far, one line each.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        std::istringstream lines(Tools.Read("calls"));
        for (std::string line; std::getline(lines, line);) calls.push_back(line);
        return calls;
    }
    // A run as the stand-in notes it.
    static std::string Call(const std::vector<std::string>& arguments) {
        std::string line;
        for (const std::string& argument : arguments) line += "[" + argument + "]";
        return line;
    }
    // unopkg's option naming this user's LibreOffice profile, the folder
    // holding user/.
    std::string ProfileOption() const {
        return "-env:UserInstallation=" + FolderUrl(Home.File("config/libreoffice/4"));
    }
    std::string AddCall() const {
        return Call(
            {"add", "--suppress-license", "--force", ProfileOption(), Program.File("Tarvel.oxt")});
    }
    std::string RemoveCall() const { return Call({"remove", ProfileOption(), "org.quell.tarvel"}); }
    std::string ListCall() const { return Call({"list", ProfileOption()}); }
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
                window->UnopkgProgram = QString::fromStdString(Unopkg);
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
    TTempFolder Tools;   // the stand-ins for unopkg and what they noted
    std::string Unopkg;  // the stand-in every window gets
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
        {"Tarvel.oxt", "Файл Tarvel.oxt не найден."},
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
    // A file named in other letters is not the file.
    const std::pair<const char*, const char*> capitals[] = {
        {"Tarvel.ttf", "TARVEL.TTF"},
        {"Tarvel.oxt", "tarvel.OXT"},
    };
    for (const auto& [name, other] : capitals) {
        SCOPED_TRACE(other);
        fs::rename(Program.File(name), Program.File(other));
        auto window = Open();
        QString shown;
        AnswerNextMessageBox(&shown);
        EXPECT_FALSE(window->Load());
        EXPECT_EQ(shown, QString("Файл %1 не найден.").arg(name));
        fs::rename(Program.File(other), Program.File(name));
    }
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SetupWindowTest, AFirstInstallationPutsTheFontTheTemplateAndTheExtensionInPlace) {
    auto window = Start();
    EXPECT_EQ(window->windowTitle(), QString("Установка  шрифта"));
    EXPECT_EQ(Button(*window, "Command1").text(), QString("Установить"));
    EXPECT_FALSE(Button(*window, "Command3").isVisible());
    EXPECT_EQ(Text(*window, "Label1"), kWelcome);

    EXPECT_EQ(ClickAnswering(*window, "Command1"), QString());
    EXPECT_EQ(Button(*window, "Command1").text(), QString("Готово"));
    EXPECT_FALSE(Button(*window, "Command2").isVisible());
    EXPECT_FALSE(Button(*window, "Command3").isVisible());
    EXPECT_EQ(Text(*window, "Label1"), kInstalled);
    EXPECT_EQ(Bytes(FontFolder() + "/Tarvel.ttf"), Bytes(Program.File("Tarvel.ttf")));
    EXPECT_EQ(Bytes(TemplateFolder() + "/Tarvel.ott"), Bytes(Program.File("Tarvel.ott")));
    // The extension, once, into this user's profile.
    EXPECT_EQ(Calls(), std::vector<std::string>{AddCall()});
    // The template needs no trust: LibreOffice's settings are not touched.
    EXPECT_FALSE(fs::exists(CurrentSetupFolders().OfficeSettings));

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
    EXPECT_EQ(ClickAnswering(*window, "Command1"), QString());
    EXPECT_EQ(Button(*window, "Command1").text(), QString("Готово"));
    EXPECT_EQ(Text(*window, "Label1"), kInstalled);
    EXPECT_EQ(Bytes(installed), Bytes(Program.File("Tarvel.ott")));
    EXPECT_FALSE(fs::exists(TemplateFolder() + "/Tarvel.ott"));  // replaced, not doubled
    // The extension anew, over the installed one.
    EXPECT_EQ(Calls(), std::vector<std::string>{AddCall()});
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
        EXPECT_EQ(message, update ? QString("Макрос невозможно обновить!\nЗакройте LibreOffice.")
                                  : QString::fromStdString("Макрос невозможно установить!\n"
                                                           "Не удалось записать файл: " +
                                                           TemplateFolder() + "/Tarvel.ott"));
        EXPECT_EQ(Button(*window, "Command1").text(), caption);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Ended->count(), 0);
        EXPECT_TRUE(Calls().empty());  // no extension without its template
        fs::remove(TemplateFolder());
    }
}

// Whatever keeps unopkg from installing the extension is reported as a
// failure, in unopkg's words or with what is missing, and with what to do;
// the window stays as it was, and a second try, once unopkg works, succeeds.
TEST_F(SetupWindowTest, AnExtensionThatCannotBeInstalledIsReportedAndTheWindowStays) {
    const struct {
        const char* what;
        std::string add;  // the stand-in's add; none: no unopkg at all
        int timeout;
        QString reason;
    } cases[] = {
        {"unopkg fails",
         FailsSaying("Exception occurred: Error while adding: file:///x/Tarvel.oxt"), 120000,
         "Exception occurred: Error while adding: file:///x/Tarvel.oxt\n"
         "Закройте LibreOffice и повторите установку."},
        {"no unopkg", "", 120000,
         "Не найдена программа unopkg: LibreOffice не установлен.\n"
         "Установите LibreOffice Writer и повторите установку."},
        {"unopkg hangs", "sleep 600", 1000,
         "Программа unopkg не ответила за 1 с.\nЗакройте LibreOffice и повторите установку."},
        {"unopkg crashes", "kill -SEGV $$", 120000,
         "Программа unopkg завершилась аварийно.\nЗакройте LibreOffice и повторите установку."},
    };
    for (const auto& c : cases) {
        for (const bool update : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (update ? ", update" : ", installation"));
            fs::remove_all(TemplateFolder());
            if (update) InstallEarlierTemplate("Tarvel.ott");
            fs::remove(Tools.File("calls"));
            auto window = Open();
            window->UnopkgProgram = QString::fromStdString(
                c.add.empty() ? Tools.File("no-unopkg") : WriteUnopkg("failing", c.add));
            window->UnopkgTimeout = c.timeout;
            ASSERT_TRUE(window->Load());
            window->show();
            const QString caption = Button(*window, "Command1").text();
            EXPECT_EQ(ClickAnswering(*window, "Command1"),
                      (update ? "Расширение невозможно обновить!\n"
                              : "Расширение невозможно установить!\n") +
                          c.reason);
            EXPECT_EQ(Calls(), c.add.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{AddCall()});
            EXPECT_EQ(Button(*window, "Command1").text(), caption);
            EXPECT_TRUE(Button(*window, "Command2").isVisible());
            EXPECT_EQ(Button(*window, "Command3").isVisible(), update);
            EXPECT_EQ(Text(*window, "Label1"), kWelcome);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(window->isEnabled());
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            EXPECT_EQ(Ended->count(), 0);

            window->UnopkgProgram = QString::fromStdString(Unopkg);
            EXPECT_EQ(ClickAnswering(*window, "Command1"), QString());
            EXPECT_EQ(Button(*window, "Command1").text(), QString("Готово"));
        }
    }
}

// The trusted location an earlier Setup made of the template folder goes
// on an update and on a removal, and the user's own stay; settings that
// cannot be changed stay as they are and do not fail the click.
TEST_F(SetupWindowTest, TheEarlierTrustedLocationGoesOnUpdateAndRemoval) {
    const std::string settings = CurrentSetupFolders().OfficeSettings;
    const std::string mine = FolderUrl(TemplateFolder());
    const std::string theirs = "file:///srv/macros";
    for (const char* button : {"Command1", "Command3"}) {
        for (const bool malformed : {false, true}) {
            SCOPED_TRACE(std::string(button) + (malformed ? ", malformed settings" : ""));
            fs::remove_all(Home.File("config"));
            InstallEarlierTemplate("Tarvel.ott");
            std::string before;
            if (malformed) {
                before = WriteMalformedOfficeSettings();
            } else {
                SetTrustedLocation(settings, theirs, true);
                SetTrustedLocation(settings, mine, true);
                before = Bytes(settings);
                ASSERT_NE(before.find(mine), std::string::npos);
            }
            auto window = Start();
            EXPECT_EQ(ClickAnswering(*window, button), QString());
            if (std::string(button) == "Command1")
                EXPECT_EQ(Button(*window, "Command1").text(), QString("Готово"));
            else
                EXPECT_EQ(Ended->count(), 1);
            const std::string after = Bytes(settings);
            if (malformed) {
                EXPECT_EQ(after, before);
            } else {
                EXPECT_EQ(after.find(mine), std::string::npos);
                EXPECT_NE(after.find(theirs), std::string::npos);
            }
        }
    }
}

// Удалить takes the template and the extension away and leaves the font.
// An extension that is not installed is nothing to fail over; one that
// cannot be removed is reported, the window stays, and Удалить again, once
// unopkg works, finishes the removal.
TEST_F(SetupWindowTest, RemovalTakesTheTemplateAndTheExtensionButNotTheFont) {
    const struct {
        const char* what;
        std::string remove;  // the stand-in's remove; none: no unopkg at all
        std::string list;
        std::vector<std::string> runs;  // the sub-commands it is run with
        bool removed;
        QString message;
    } cases[] = {
        {"removed", kSucceeds, kListsTheExtension, {"remove"}, true, ""},
        {"not installed",
         FailsSaying("There is no such extension deployed: org.quell.tarvel"),
         kListsNothing,
         {"remove", "list"},
         true,
         ""},
        {"in use",
         FailsSaying("Exception occurred: the extension is in use"),
         kListsTheExtension,
         {"remove", "list"},
         false,
         "Расширение невозможно удалить!\nException occurred: the extension is in use\n"
         "Закройте LibreOffice и повторите удаление."},
        {"cannot list",
         FailsSaying("Exception occurred: the extension is in use"),
         FailsSaying("Exception occurred: the profile is locked"),
         {"remove", "list"},
         false,
         "Расширение невозможно удалить!\nException occurred: the extension is in use\n"
         "Закройте LibreOffice и повторите удаление."},
        {"no unopkg",
         "",
         "",
         {},
         false,
         "Расширение невозможно удалить!\nНе найдена программа unopkg: LibreOffice не "
         "установлен.\nУстановите LibreOffice Writer и повторите удаление."},
    };
    fs::create_directories(FontFolder());
    fs::copy_file(Program.File("Tarvel.ttf"), FontFolder() + "/Tarvel.ttf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstallEarlierTemplate("Tarvel.ott");
        fs::remove(Tools.File("calls"));
        auto window = Open();
        window->UnopkgProgram = QString::fromStdString(
            c.remove.empty() ? Tools.File("no-unopkg")
                             : WriteUnopkg("removing", kSucceeds, c.remove, c.list));
        ASSERT_TRUE(window->Load());
        window->show();
        EXPECT_EQ(ClickAnswering(*window, "Command3"), c.message);
        std::vector<std::string> calls;
        for (const std::string& run : c.runs)
            calls.push_back(run == "remove" ? RemoveCall() : ListCall());
        EXPECT_EQ(Calls(), calls);
        EXPECT_FALSE(fs::exists(TemplateFolder() + "/Tarvel.ott"));
        EXPECT_TRUE(fs::exists(FontFolder() + "/Tarvel.ttf"));
        EXPECT_EQ(Ended->count(), c.removed ? 1 : 0);
        EXPECT_EQ(window->isVisible(), !c.removed);
        if (c.removed) continue;
        EXPECT_TRUE(window->isEnabled());
        EXPECT_TRUE(Button(*window, "Command3").isVisible());
        // The template is already gone: the second try is about the
        // extension alone.
        window->UnopkgProgram = QString::fromStdString(Unopkg);
        fs::remove(Tools.File("calls"));
        EXPECT_EQ(ClickAnswering(*window, "Command3"), QString());
        EXPECT_EQ(Calls(), std::vector<std::string>{RemoveCall()});
        EXPECT_EQ(Ended->count(), 1);
    }
}

TEST_F(SetupWindowTest, ATemplateThatCannotBeRemovedIsReportedAndTheWindowStays) {
    InstallEarlierTemplate("Tarvel.ott");
    auto window = Start();
    // Something else now holds the name: it cannot be deleted as a file.
    fs::remove(TemplateFolder() + "/Tarvel.ott");
    fs::create_directory(TemplateFolder() + "/Tarvel.ott");
    EXPECT_EQ(ClickAnswering(*window, "Command3"),
              QString("Макрос невозможно удалить!\nЗакройте LibreOffice."));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Ended->count(), 0);
    EXPECT_TRUE(Calls().empty());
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

// The real unopkg, run with the command lines Setup builds, on this test's
// own profile: the extension the build made is installed, listed by unopkg
// itself, and gone after Удалить; Удалить with nothing installed still ends
// as a removal. unopkg works for root only on the shared installation, so
// as root it runs as nobody, through a stand-in that changes the user and
// nothing else, on a profile that nobody owns.
TEST_F(SetupWindowTest, TheRealUnopkgInstallsAndRemovesTheExtension) {
    ASSERT_TRUE(fs::exists("/usr/bin/unopkg")) << "LibreOffice is missing (scripts/bootstrap)";
    const std::string profile = Home.File("config/libreoffice/4");
    std::string unopkg = "/usr/bin/unopkg";
    if (geteuid() == 0) {
        unopkg = Tools.Write("unopkg-as-nobody",
                             "#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups "
                             "/usr/bin/unopkg \"$@\"\n");
        chmod(unopkg.c_str(), 0755);
        fs::create_directories(profile + "/user");
        for (const std::string& folder :
             {Home.Path(), Home.File("config"), Home.File("config/libreoffice"), Program.Path()})
            chmod(folder.c_str(), 0755);
        for (const std::string& folder : {profile, profile + "/user"})
            ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0) << folder;
    }
    // unopkg's own listing of the profile's extensions.
    const auto listed = [&] {
        QProcess list;
        list.setProcessChannelMode(QProcess::MergedChannels);
        list.start(QString::fromStdString(unopkg),
                   {"list", QString::fromStdString(ProfileOption())});
        EXPECT_TRUE(list.waitForFinished(120000));
        const std::string output = list.readAll().toStdString();
        EXPECT_EQ(list.exitCode(), 0) << output;
        return output;
    };
    const auto open = [&] {
        auto window = Open();
        window->UnopkgProgram = QString::fromStdString(unopkg);
        EXPECT_TRUE(window->Load());
        window->show();
        return window;
    };

    auto installing = open();
    EXPECT_EQ(ClickAnswering(*installing, "Command1"), QString());
    EXPECT_EQ(Button(*installing, "Command1").text(), QString("Готово"));
    EXPECT_NE(listed().find("Identifier: org.quell.tarvel"), std::string::npos);

    auto removing = open();
    EXPECT_EQ(Button(*removing, "Command1").text(), QString("Обновить"));
    EXPECT_EQ(ClickAnswering(*removing, "Command3"), QString());
    EXPECT_EQ(Ended->count(), 1);
    const std::string left = listed();
    EXPECT_NE(left.find("All deployed user extensions"), std::string::npos) << left;
    EXPECT_EQ(left.find("org.quell.tarvel"), std::string::npos) << left;

    InstallEarlierTemplate("Tarvel.ott");
    auto again = open();
    EXPECT_EQ(ClickAnswering(*again, "Command3"), QString());
    EXPECT_EQ(Ended->count(), 1);
    EXPECT_FALSE(fs::exists(TemplateFolder() + "/Tarvel.ott"));
}

}  // namespace
