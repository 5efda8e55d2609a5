// nestrel: the church calendar's window.

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <iostream>

#include "calendar/ui/NestrelStart.h"
#include "platform/qt/Translations.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Nestrel Calendar");
    InstallRussianTranslations(application);
    try {
        return startCalendar();
    } catch (const std::exception& e) {
        // Nothing may end the program without a word.
        std::cerr << e.what() << '\n';
        QMessageBox::critical(nullptr, "Нестрель", QString::fromStdString(e.what()));
        return 1;
    }
}
