#include "dictionary/ui/VordaStart.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "dictionary/ui/TvkSingletonRun.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaAutomationServer.h"
#include "dictionary/ui/rules/AutomationStart.h"
#include "dictionary/ui/rules/DictionaryShelf.h"
#include "platform/Exception.h"
#include "platform/ProgramFolder.h"
#include "platform/Terminal.h"
#include "platform/qt/ProgramFonts.h"

namespace {

// The dictionary a --dict argument names: a file, or a folder holding vorda.dic.
QString DictionaryOf(const QString& argument) {
    const QFileInfo info(argument);
    return info.isDir() ? info.absoluteFilePath() + "/vorda.dic" : info.absoluteFilePath();
}

// The activation file through which the session bus starts this program;
// read from the environment alone, since registering makes no application.
std::string ActivationFile() {
    const char* home = std::getenv("HOME");
    return ActivationFilePath(std::getenv("XDG_DATA_HOME"),
                              home ? std::string(home) : std::string());
}

}  // namespace

std::optional<int> RunVordaRegistration(int argc, char** argv) {
    std::optional<TStartMode> mode;
    for (int i = 1; i < argc; ++i) {
        const auto asked = StartModeSwitch(argv[i]);
        if (asked == TStartMode::RegServer || asked == TStartMode::UnregServer) mode = asked;
    }
    if (!mode) return std::nullopt;
    const std::string file = ActivationFile();
    try {
        if (mode == TStartMode::RegServer)
            RegisterActivation(file, ProgramPath());
        else
            UnregisterActivation(file);
        return kExitDone;
    } catch (const TException& e) {
        std::cerr << "vorda: " << e.what() << '\n';
        return kExitFailed;
    }
}

int StartVorda() {
    const QStringList arguments = QCoreApplication::arguments();
    const QString programFolder = QString::fromStdString(ProgramFolder());
    TVordaPaths paths;
    paths.ProgramPath = QString::fromStdString(ProgramPath());
    paths.ProgramFolder = programFolder;
    paths.DictionaryPath =
        StoredDictionaryPath(TSettingsStore()).value_or(programFolder + "/vorda.dic");
    std::optional<int> message;
    TStartMode mode = TStartMode::Normal;
    for (int i = 1; i < arguments.size(); ++i) {
        if (const auto asked = StartModeSwitch(arguments[i].toStdString())) {
            mode = *asked;
        } else if (arguments[i] == "--message" && i + 1 < arguments.size()) {
            bool number = false;
            message = arguments[++i].toInt(&number);
            if (!number) {
                std::cerr << "vorda: после --message нужен номер сообщения (4124 или 4125)\n";
                return kExitUsage;
            }
        } else if (arguments[i] == "--dict" && i + 1 < arguments.size()) {
            paths.DictionaryPath = DictionaryOf(arguments[++i]);
        } else {
            std::cerr << "vorda: неизвестный аргумент: " << arguments[i].toStdString()
                      << "\nИспользование: vorda [--dict ФАЙЛ_ИЛИ_ПАПКА] [--message 4124|4125]"
                         " [-regserver|-unregserver|-automation]\n";
            return kExitUsage;
        }
    }

    // Each dictionary keeps its notes and bookmarks apart.
    paths.UserFolder = QString::fromStdString(
        UserFolderOfDictionary(paths.DictionaryPath.toStdString(), programFolder.toStdString()));

    // Kept for the life of the process: the marker lives as long as it.
    auto* guard = new TTvkSingletonRun(VordaMarkerName(), qApp);
    if (message) {
        // Another program's message for the running dictionary.
        if (guard->SendMessage(*message)) return kExitDone;
        std::cerr << "vorda: словарь не запущен, сообщение " << *message << " некому передать\n";
        return kExitFailed;
    }
    if (guard->ActivateRunning()) return kExitDone;

    // Registered at every start, so that the bus can start the dictionary
    // for another program; a failure here changes nothing else.
    try {
        RegisterActivation(ActivationFile(), paths.ProgramPath.toStdString());
    } catch (const TException&) {
    }

    // The reader's folder exists from the first start on.
    QDir().mkpath(paths.UserFolder);
    LoadProgramFonts(programFolder.toStdString());
    TFormVorda window(paths, guard);
    guard->OnMessage = [&window](int outer) { window.OuterMessage(outer); };
    // Without a session bus, or with the name taken, the dictionary runs
    // without its service.
    TVordaAutomationServer server(window, QDBusConnection::sessionBus(),
                                  mode == TStartMode::Automation);
    server.Register();
    // Measuring the start: the program ends as soon as the dictionary is ready.
    if (std::getenv("VORDA_QUIT_WHEN_READY"))
        QObject::connect(&window, &TFormVorda::Ready, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
    window.show();
    return QApplication::exec();
}
