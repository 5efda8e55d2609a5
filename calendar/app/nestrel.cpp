// nestrel: the church calendar's window.

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <iostream>

#include "calendar/ui/NestrelStart.h"
#include "platform/Terminal.h"
#include "platform/qt/Translations.h"

int main(int argc, char** argv) {
    // A window program with no command line of its own answers these two.
    if (const auto answered = AnswerHelpOrVersion(
            {argv + 1, argv + argc}, "nestrel",
            "Использование: nestrel\nЦерковный календарь в трех стилях. Данные — папка Calendar "
            "рядом с программой, помощь — Help/Index.html.\n",
            std::cout))
        return *answered;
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
