// nestrel: the church calendar's window.

#include <QApplication>

#include "calendar/ui/NestrelStart.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Nestrel Calendar");
    return startCalendar();
}
