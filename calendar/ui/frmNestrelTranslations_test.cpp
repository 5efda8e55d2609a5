// The calendar in the user's language: its menus are Russian in every
// locale and open with Alt letters of their own; the save dialog's file
// types and Qt's own buttons follow the locale, and the type chosen decides
// the file's format in both.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "calendar/ui/NestrelStart.h"
#include "calendar/ui/frmNestrel.h"
#include "platform/WholeFile.h"
#include "testsupport/TestSupport.h"
#include "testsupport/qt/Mnemonics.h"
#include "testsupport/qt/QtTry.h"
#include "testsupport/qt/ScopedTranslations.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

// One locale with the texts the save dialog must show in it. The filters keep the dialog's order,
// and the save test takes index 1 as the plain-text type.
struct TLanguage {
    const char* Name;
    QLocale Locale;
    QStringList SaveFilters;  // rich text, plain text
    QString QtCancel;
};

// Names the language in the messages of a failed test.
void PrintTo(const TLanguage& language, std::ostream* out) {
    *out << language.Name;
}

// The C locale has no translation, so the source strings passed to translate() must appear there
// unchanged; the Russian row proves that the catalogue is really loaded.
const TLanguage kLanguages[] = {
    {"Russian",
     QLocale(QLocale::Russian, QLocale::Russia),
     {"Документ RTF (*.RTF)", "Текстовый документ (*.TXT)"},
     "Отмена"},
    {"C", QLocale::c(), {"Rich Text Format (*.RTF)", "Text Document (*.TXT)"}, "Cancel"},
};

class NestrelTranslationsTest : public ::testing::TestWithParam<TLanguage> {
protected:
    // Alt letters reach only an active window, so the window is shown and activated as well as
    // built.
    std::unique_ptr<frmNestrel> Open() {
        auto window = std::make_unique<frmNestrel>(TCalendarSettings(), CALENDAR_DATA_DIR,
                                                   [] { return QDate(2026, 4, 12); });
        window->show();
        QApplication::setActiveWindow(window.get());
        return window;
    }

    // A member of the fixture, so the translations are in place before a test body calls Open()
    // and the window is built under them.
    TScopedTranslations Translations{kNestrelCatalogue, GetParam().Locale};
    TTempFolder Temp;
};

// Separators are left out because they have no caption and so no Alt letter to compare.
QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        if (!action->isSeparator()) captions.push_back(action->text());
    return captions;
}

// Checks the letters twice: first by comparing the captions within the bar and within each menu,
// then by pressing Alt with each letter of the bar and looking at which menu really opens.
TEST_P(NestrelTranslationsTest, EveryMenuOpensWithAnAltLetterOfItsOwn) {
    auto window = Open();
    QMenuBar* bar = window->menuBar();
    EXPECT_EQ(Captions(bar->actions()).join(" | ").toStdString(),
              "&Файл | &Календарь | &Вид | &Настройка | &Справка");
    EXPECT_EQ(SharedMnemonics(Captions(bar->actions())).toStdString(), "");
    for (QMenu* menu : window->findChildren<QMenu*>())
        EXPECT_EQ(SharedMnemonics(Captions(menu->actions())).toStdString(), "")
            << menu->title().toStdString();
    for (QAction* top : bar->actions()) {
        SCOPED_TRACE(top->text().toStdString());
        QWidget* opened = nullptr;
        // Set up before the key press, because the popup appears as a result of it. The handler
        // only notes which popup came and closes it.
        AnswerNextPopup([&](QWidget* popup) {
            opened = popup;
            popup->close();
        });
        PressAltLetter(*window, MnemonicOf(top->text()));
        QTRY_VERIFY(opened == top->menu());
        // Back to the window, as after a menu closed by Escape.
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QApplication::setActiveWindow(window.get());
    }
}

TEST_P(NestrelTranslationsTest, TheSaveDialogsFileTypesFollowTheLanguage) {
    const TLanguage& language = GetParam();
    auto window = Open();
    QStringList filters;
    QString cancel;
    // Reads the dialog's texts and then rejects it, so this first visit saves nothing.
    AnswerNextModal([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        filters = files->nameFilters();
        cancel = files->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
        files->reject();
    });
    ASSERT_TRUE(TriggerMenuItem(*window, "Сохранить как..."));
    // A caption in `cancel` shows that the handler ran to that point; the second condition waits
    // until the dialog is gone before the next one is opened.
    QTRY_VERIFY(!cancel.isEmpty() && QApplication::activeModalWidget() == nullptr);
    EXPECT_EQ(filters.join(";;").toStdString(), language.SaveFilters.join(";;").toStdString());
    // The caption may carry an & for its Alt letter, which differs between styles and is not what
    // is compared here.
    EXPECT_EQ(cancel.remove('&').toStdString(), language.QtCancel.toStdString());

    // The plain-text type, in the dialog's language, writes plain text.
    const std::string path = Temp.Path() + "/day";
    // The name is given without an extension, so the window has to add .TXT itself, and it can do
    // so only if it recognises the translated file type.
    AnswerNextFileDialog(QString::fromStdString(path), language.SaveFilters[1]);
    ASSERT_TRUE(TriggerMenuItem(*window, "Сохранить как..."));
    const std::optional<std::string> text = ReadWholeFile(path + ".TXT");
    ASSERT_TRUE(text.has_value()) << "no " << path << ".TXT";
    EXPECT_FALSE(text->empty());
    // The absence of RTF control words shows that the text was converted and the stored RTF was
    // not just written under another name.
    EXPECT_EQ(text->find("\\rtf"), std::string::npos);
    EXPECT_EQ(text->find("\\par"), std::string::npos);
}

// The name becomes part of the test's name, so it has to be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, NestrelTranslationsTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
