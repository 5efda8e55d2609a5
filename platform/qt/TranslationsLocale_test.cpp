// Run by CTest under several settings of LANG, LC_MESSAGES and LC_ALL: the
// system's locale decides the language, as at a program's start.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/qt/Translations.h"

namespace {

TEST(TranslationsLocale, TheEnvironmentChoosesTheLanguage) {
    // The test command says what the Cancel button must read.
    const QString expected = qEnvironmentVariable("QUELL_EXPECTED_CANCEL");
    ASSERT_FALSE(expected.isEmpty()) << "QUELL_EXPECTED_CANCEL is not set";
    const auto installed = InstallProgramTranslations(*qApp, nullptr);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QChar('&')).toStdString(),
              expected.toStdString())
        << "LANG=" << qgetenv("LANG").constData()
        << " LC_MESSAGES=" << qgetenv("LC_MESSAGES").constData()
        << " LC_ALL=" << qgetenv("LC_ALL").constData();
    RemoveProgramTranslations(installed);
}

}  // namespace
