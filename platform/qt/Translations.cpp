#include "platform/qt/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Loads `file` from `folder` into a translator of `application` and installs
// it; nullptr when there is no such file.
QTranslator* Install(QCoreApplication& application, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace

std::vector<QTranslator*> InstallProgramTranslations(QCoreApplication& application,
                                                     const char* catalogue, const QLocale& locale) {
    std::vector<QTranslator*> installed;
    // Russian is the one language besides the source texts.
    if (locale.language() != QLocale::Russian) return installed;
    if (QTranslator* qt =
            Install(application, "qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installed.push_back(qt);
    if (catalogue) {
        if (QTranslator* own = Install(application, QString(catalogue) + "_ru", ":/translations"))
            installed.push_back(own);
    }
    return installed;
}

void RemoveProgramTranslations(const std::vector<QTranslator*>& translators) {
    for (QTranslator* translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
