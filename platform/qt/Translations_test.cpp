/*
 * Checks which language Qt's standard buttons speak after translations are installed for a given
 * locale, by building a button box and reading its captions. The translators live in the one
 * application that the tests share, so they are taken out again after use; left in, they would
 * change what later checks read.
 */
#include "platform/qt/Translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

namespace {

// What a standard button of Qt says right now.
std::string StandardText(QDialogButtonBox::StandardButton which) {
    // A new box for each call, so the caption is translated by what is installed at that moment.
    QDialogButtonBox buttons(which);
    return buttons.button(which)->text().remove(QChar('&')).toStdString();
}

TEST(Translations, QtSpeaksRussianOnlyUnderARussianLocale) {
    const struct {
        QLocale Locale;
        const char* Cancel;
        const char* Save;
    } cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), "Отмена", "Сохранить"},
        {QLocale(QLocale::Russian, QLocale::Ukraine), "Отмена", "Сохранить"},
        {QLocale::c(), "Cancel", "Save"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "Cancel", "Save"},
        {QLocale(QLocale::Greek, QLocale::Greece), "Cancel", "Save"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale.name().toStdString());
        const auto installed = InstallProgramTranslations(*qApp, nullptr, c.Locale);
        EXPECT_EQ(StandardText(QDialogButtonBox::Cancel), c.Cancel);
        EXPECT_EQ(StandardText(QDialogButtonBox::Save), c.Save);
        RemoveProgramTranslations(installed);
        // The source text again: the removal took effect, also after the Russian cases.
        EXPECT_EQ(StandardText(QDialogButtonBox::Cancel), "Cancel");
    }
}

TEST(Translations, AMissingCatalogueLeavesQtsOwnInPlace) {
    const auto installed =
        InstallProgramTranslations(*qApp, "no-such-program", QLocale(QLocale::Russian));
    // One translator, Qt's own: the catalogue that cannot be loaded adds none.
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_EQ(StandardText(QDialogButtonBox::Cancel), "Отмена");
    RemoveProgramTranslations(installed);
}

}  // namespace
