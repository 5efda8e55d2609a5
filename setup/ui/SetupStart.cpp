#include "setup/ui/SetupStart.h"

#include <QApplication>

#include "platform/qt/InstanceMarker.h"
#include "setup/ui/Form1.h"

std::string SetupMarkerName() {
    return UserMarkerName("TarvelSetup");
}

int StartSetup(const QString& programFolder, const TSetupFolders& folders,
               const std::string& marker) {
    if (TInstanceMarker::IsHeld(marker)) return 0;
    const TInstanceMarker held(marker);
    Form1 window(programFolder, folders);
    if (!window.Load()) return 0;
    // exit, not quit: quit asks the windows first and may be refused; the
    // end of the window is the end of the program.
    QObject::connect(&window, &Form1::Ended, qApp, [] { QCoreApplication::exit(0); });
    window.show();
    return QApplication::exec();
}
