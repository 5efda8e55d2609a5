/*
 * Takes the calendar from its splash picture to the end of the event loop. The splash goes up
 * first, then the settings are read and the main window is built while it is showing. A picture
 * that was found stays for at least a second, and it is dropped only after the window is shown. A
 * QApplication must already exist, and the result is its exit code.
 */
#include "calendar/ui/NestrelStart.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <memory>

#include "calendar/ui/frmNestrel.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/qt/InstanceMarker.h"

namespace {

// The splash picture of the program's folder, shown at once; none when the
// folder has no picture.
std::unique_ptr<QLabel> ShowSplash() {
    for (const char* name : {"Splash.BMP", "Splash.GIF", "Splash.JPG"}) {
        const QString path = QString::fromStdString(ProgramFolder() + "/") + name;
        if (!QFileInfo::exists(path)) continue;
        QPixmap picture(path);
        // A picture that exists but cannot be decoded does not end the search; the next name is
        // tried.
        if (picture.isNull()) continue;
        auto splash = std::make_unique<QLabel>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
        splash->setPixmap(picture);
        splash->resize(picture.size());
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            splash->move((area.width() - picture.width()) / 2,
                         (area.height() - picture.height()) / 3);
        }
        splash->show();
        // The event loop is not running yet, so the splash needs this call to be painted before
        // the slow start-up work begins.
        QApplication::processEvents();
        return splash;
    }
    return nullptr;
}

}  // namespace

int startCalendar() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QElapsedTimer shown;
    shown.start();
    std::unique_ptr<QLabel> splash = ShowSplash();
    const TInstanceMarker marker("TRELNAX");
    const TCalendarSettings settings =
        ReadCalendarSettings(TSettingsStore(), QDate::currentDate().year());
    frmNestrel window(settings, ProgramFolder() + "/Calendar");
    while (splash && shown.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::restoreOverrideCursor();
    window.show();
    splash.reset();
    return QApplication::exec();
}
