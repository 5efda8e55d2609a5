#include "setup/ui/SetupStart.h"

#include <QApplication>

#include "platform/qt/InstanceMarker.h"
#include "setup/ui/Form1.h"

int StartSetup(const QString& programFolder, const TSetupFolders& folders, const char* marker) {
    if (TInstanceMarker::IsHeld(marker)) return 0;
    const TInstanceMarker held(marker);
    Form1 window(programFolder, folders);
    if (!window.Load()) return 0;
    QObject::connect(&window, &Form1::Ended, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    return QApplication::exec();
}
