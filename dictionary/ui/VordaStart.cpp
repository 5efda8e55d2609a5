#include "dictionary/ui/VordaStart.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "dictionary/ui/TvkSingletonRun.h"
#include "dictionary/ui/UnitVorda.h"
#include "platform/ProgramFolder.h"
#include "platform/Terminal.h"
#include "platform/qt/ProgramFonts.h"

namespace {

// The dictionary a --dict argument names: a file, or a folder holding vorda.dic.
QString DictionaryOf(const QString& argument) {
    const QFileInfo info(argument);
    return info.isDir() ? info.absoluteFilePath() + "/vorda.dic" : info.absoluteFilePath();
}

}  // namespace

int StartVorda() {
    const QStringList arguments = QCoreApplication::arguments();
    const QString programFolder = QString::fromStdString(ProgramFolder());
    TVordaPaths paths;
    paths.ProgramPath = QString::fromStdString(ProgramPath());
    paths.ProgramFolder = programFolder;
    paths.DictionaryPath = programFolder + "/vorda.dic";
    paths.UserFolder = programFolder + "/User";
    if (!QFileInfo(programFolder).isWritable()) {
        // An installed program: the reader's files go to the data folder.
        const char* data = std::getenv("XDG_DATA_HOME");
        paths.UserFolder =
            (data && *data ? QString::fromLocal8Bit(data) : QDir::homePath() + "/.local/share") +
            "/Quell/Vorda/User";
    }
    std::optional<int> message;
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--message" && i + 1 < arguments.size()) {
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
                      << "\nИспользование: vorda [--dict ФАЙЛ_ИЛИ_ПАПКА] [--message 4124|4125]\n";
            return kExitUsage;
        }
    }

    // Kept for the life of the process: the marker lives as long as it.
    auto* guard = new TTvkSingletonRun(VordaMarkerName(), qApp);
    if (message) {
        // Another program's message for the running dictionary.
        if (guard->SendMessage(*message)) return kExitDone;
        std::cerr << "vorda: словарь не запущен, сообщение " << *message << " некому передать\n";
        return kExitFailed;
    }
    if (guard->ActivateRunning()) return kExitDone;

    LoadProgramFonts(programFolder.toStdString());
    TFormVorda window(paths, guard);
    guard->OnMessage = [&window](int outer) { window.OuterMessage(outer); };
    // Measuring the start: the program ends as soon as the dictionary is ready.
    if (std::getenv("VORDA_QUIT_WHEN_READY"))
        QObject::connect(&window, &TFormVorda::Ready, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
    window.show();
    return QApplication::exec();
}
