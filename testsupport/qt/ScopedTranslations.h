#pragma once
// A program's translations for one test: installed as the program's start
// installs them for `locale`, taken out again at the end, so that the next
// test finds the application as it was. Windows made meanwhile speak the
// locale's language.

#include <QCoreApplication>
#include <QLocale>
#include <vector>

#include "platform/qt/Translations.h"

class TScopedTranslations {
public:
    TScopedTranslations(const char* catalogue, const QLocale& locale)
        : FInstalled(InstallProgramTranslations(*QCoreApplication::instance(), catalogue, locale)) {
    }
    ~TScopedTranslations() { RemoveProgramTranslations(FInstalled); }
    TScopedTranslations(const TScopedTranslations&) = delete;
    TScopedTranslations& operator=(const TScopedTranslations&) = delete;

    // The translators installed: none under a locale other than Russian.
    std::size_t Count() const { return FInstalled.size(); }

private:
    std::vector<QTranslator*> FInstalled;
};
