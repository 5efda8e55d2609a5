#include "platform/qt/Translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

namespace {

TEST(Translations, StandardButtonsSpeakRussian) {
    ASSERT_TRUE(InstallRussianTranslations(*qApp));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), "Отмена");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text().remove('&'), "Сохранить");
}

}  // namespace
