// The dictionary's small dialogs on their own: the message box and its
// answers, the preferences dialog's copy, limits and notes-file field, the
// search dialog's refused close, and the About box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/WordDescriptor.h"
#include "dictionary/ui/FormPreference.h"
#include "dictionary/ui/UnitAbout.h"
#include "dictionary/ui/UnitDlgBox.h"
#include "dictionary/ui/UnitDlgTextSearch.h"
#include "testsupport/qt/QtTry.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

// Answers the next question box with `act` and returns its answer code.
int Ask(const std::function<void(QWidget*)>& act) {
    AnswerNextModal(act);
    return QuestionBox(nullptr, "Текущий набор закладок был изменен. Сохранить?");
}

TEST(VordaDialogs, TheQuestionBoxAnswersWithTheCodesCallersTest) {
    EXPECT_EQ(Ask([](QWidget* d) { d->findChild<QPushButton*>("btnYes")->click(); }), kAnswerYes);
    EXPECT_EQ(Ask([](QWidget* d) { d->findChild<QPushButton*>("btnNo")->click(); }), kAnswerNo);
    EXPECT_EQ(Ask([](QWidget* d) { d->findChild<QPushButton*>("btnCancel")->click(); }),
              kAnswerCancel);
    EXPECT_EQ(Ask([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }), kAnswerCancel);
    EXPECT_EQ(Ask([](QWidget* d) { d->close(); }), kAnswerClosed);
}

TEST(VordaDialogs, TheErrorBoxHasOneOkUnderItsMessage) {
    QString caption;
    bool others = true;
    int buttonLeft = -1;
    AnswerNextModal([&](QWidget* d) {
        caption = d->findChild<QPushButton*>("btnYes")->text();
        others = d->findChild<QPushButton*>("btnNo")->isVisible() ||
                 d->findChild<QPushButton*>("btnCancel")->isVisible();
        buttonLeft = d->findChild<QPushButton*>("btnYes")->x();
        d->close();
    });
    ErrorBox(nullptr,
             "Отсутствует обязательный файл: x\r\n\r\nЦелесообразно полностью "
             "переустановить словарь.");
    EXPECT_EQ(caption, "Ok");
    EXPECT_FALSE(others);
    // The message is at least 300 wide: centring one button under it keeps
    // it right of the message's left edge.
    EXPECT_GT(buttonLeft, 64 + 8);
}

TEST(VordaDialogs, PreferencesEditACopyWithinTheirLimits) {
    TPreference preference;
    preference.ListSearchMaxCount = 1;  // as a stored value may be
    TFormPreference dialog(nullptr, preference, 1, "/nowhere", "/nowhere/User");
    EXPECT_EQ(dialog.findChild<QTabWidget*>("PageControl")->currentIndex(), 1);
    auto* search = dialog.findChild<QSpinBox*>("udListSearchMaxCount");
    EXPECT_EQ(search->minimum(), 3);
    EXPECT_EQ(search->maximum(), 99);
    auto* goTo = dialog.findChild<QSpinBox*>("udListGotoMaxCount");
    goTo->stepBy(200);
    EXPECT_EQ(dialog.Edited().ListGotoMaxCount, 99);
    EXPECT_EQ(preference.ListGotoMaxCount, 16);  // the original is untouched
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("edListFontSize")->isReadOnly());

    dialog.findChild<QLineEdit*>("edNoteFileName")->setText("c:\\temp\\my notes.not");
    EXPECT_EQ(dialog.Edited().CurrentNoteFile, "my notes");

    // The tab last looked at is where the next dialog opens.
    dialog.findChild<QTabWidget*>("PageControl")->setCurrentIndex(4);
    TFormPreference again(nullptr, preference, -1, "/nowhere", "/nowhere/User");
    EXPECT_EQ(again.findChild<QTabWidget*>("PageControl")->currentIndex(), 4);
}

TEST(VordaDialogs, TheNotesFileChooserTakesTheBareName) {
    TPreference preference;
    TFormPreference dialog(nullptr, preference, 4, "/nowhere", "/tmp");
    AnswerNextFileDialog("/tmp/Мои заметки.not");
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnNoteFileName"), Qt::LeftButton);
    EXPECT_EQ(dialog.Edited().CurrentNoteFile, "Мои заметки");
}

TEST(VordaDialogs, TheSearchDialogCannotBeClosedBeforeItsSearchEnds) {
    TMainDictionary dictionary;
    dictionary.Cancelled = true;
    TWordList list;
    TDlgTextSearch dialog(nullptr, dictionary, "\x07x", list, true, -1);
    EXPECT_FALSE(dictionary.Cancelled);  // a new dialog clears the user's Cancel
    dialog.show();
    EXPECT_FALSE(dialog.close());
    // Its search runs once it is shown and ends it; the failure of an empty
    // dictionary comes back as the error text.
    QTRY_VERIFY(dialog.Done());
    EXPECT_FALSE(dialog.isVisible());
}

TEST(VordaDialogs, TheAboutBoxNamesTheProgramAndItsVersion) {
    TDialogAbout about(nullptr);
    EXPECT_EQ(about.windowTitle(), "About Vorda");
    EXPECT_EQ(about.findChild<QLabel*>("lblName")->text(),
              "Vorda. Древнегреческо-русский словарь.");
    EXPECT_TRUE(about.findChild<QLabel*>("lblVersion")->text().startsWith("Версия 1."));
    EXPECT_EQ(ContactAddress("mailto:", kVordaMail), QString("mailto:") + kVordaMail);
    EXPECT_EQ(ContactAddress("http://", QString(300, 'a')).size(), 255);
}

}  // namespace
