/*
 * Answers help and version requests before a QApplication exists, so they need no display;
 * otherwise it makes the application, then installs the translations, then calls `start`.
 */
#include "platform/qt/WindowProgram.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <iostream>

#include "platform/Terminal.h"
#include "platform/qt/Translations.h"

int RunWindowProgram(int& argc, char** argv, const TWindowProgram& program,
                     const std::function<int()>& start) {
    if (const auto answered =
            AnswerHelpOrVersion({argv + 1, argv + argc}, program.Program, program.Help, std::cout))
        return *answered;
    QApplication application(argc, argv);
    QApplication::setApplicationName(program.ApplicationName);
    InstallProgramTranslations(application, program.Catalogue);
    // Within the application's lifetime, since the message box for a failure needs it.
    try {
        return start();
    } catch (const std::exception& e) {
        std::cerr << program.Program << ": " << e.what() << '\n';
        QMessageBox::critical(nullptr, program.Title, QString::fromStdString(e.what()));
        return 1;
    }
}
