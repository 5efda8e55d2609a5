// The dictionary in the reader's language: under a Russian locale its menus,
// dialogs and Qt's own buttons speak Russian, under C the source captions
// stay; in both, every menu opens with an Alt letter of its own.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "dictionary/ui/UnitUserEditor.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaStart.h"
#include "dictionary/ui/VordaTestSupport.h"
#include "testsupport/qt/Mnemonics.h"
#include "testsupport/qt/QtTry.h"
#include "testsupport/qt/ScopedTranslations.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

struct TLanguage {
    const char* Name;
    QLocale Locale;
    QStringList TopMenus;           // the menu bar, left to right
    QStringList EditorMenus;        // the note editor's menu bar
    QStringList PreferencePages;    // the settings' tabs
    QStringList PreferenceButtons;  // and their Ok, Cancel, Help
    QString BookmarksFilter;        // the bookmarks file dialog's file type
    QString QtCancel;               // Qt's own Cancel button of that dialog
};

// Names the language in the messages of a failed test.
void PrintTo(const TLanguage& language, std::ostream* out) {
    *out << language.Name;
}

const TLanguage kLanguages[] = {
    {"Russian",
     QLocale(QLocale::Russian, QLocale::Russia),
     {"&Vorda", "&Поиск", "&Закладки", "За&метки", "&Вид", "&Словари", "&?"},
     {"&Заметка", "&Правка", "&Вставка", "&Формат", "&?"},
     {"Общие", "Списки", "Текст", "Закладки", "Заметки"},
     {"ОК", "Отмена", "Справка"},
     "Закладки (*.bmr)",
     "Отмена"},
    {"C",
     QLocale::c(),
     {"&Vorda", "&Search", "&Bookmarks", "&Notes", "Vie&w", "&Dictionaries", "&?"},
     {"&Note", "&Edit", "&Insert", "&Format", "&?"},
     {"Common", "List", "Text", "Bookmarks", "Notes"},
     {"Ok", "Cancel", "Help"},
     "Bookmarks (*.bmr)",
     "Cancel"},
};

// The buttons of the menu tool bar, left to right.
QList<QToolButton*> TopMenuButtons(TFormVorda& window) {
    QList<QToolButton*> buttons;
    auto* bar = window.findChild<QToolBar*>("ToolBarMenu");
    for (QAction* placed : bar->actions())
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(placed)))
            buttons.push_back(button);
    return buttons;
}

QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        if (!action->isSeparator()) captions.push_back(action->text());
    return captions;
}

std::string Texts(const QStringList& list) {
    return list.join(" | ").toStdString();
}

class VordaTranslationsTest : public ::testing::TestWithParam<TLanguage> {
protected:
    void SetUp() override { Fixture.BuildDictionary(); }

    TScopedTranslations Translations{kVordaCatalogue, GetParam().Locale};
    TVordaFixture Fixture;
};

TEST_P(VordaTranslationsTest, MenuBarAndEveryMenuHaveAltLettersOfTheirOwn) {
    const TLanguage& language = GetParam();
    auto window = Fixture.Open();
    QStringList captions;
    for (QToolButton* button : TopMenuButtons(*window)) captions.push_back(button->text());
    EXPECT_EQ(Texts(captions), Texts(language.TopMenus));
    EXPECT_EQ(SharedMnemonics(captions).toStdString(), "");
    for (QMenu* menu : window->findChildren<QMenu*>())
        EXPECT_EQ(SharedMnemonics(Captions(menu->actions())).toStdString(), "")
            << menu->objectName().toStdString();

    // Alt and each letter open that menu and no other.
    for (QToolButton* button : TopMenuButtons(*window)) {
        SCOPED_TRACE(button->text().toStdString());
        QString opened;
        AnswerNextPopup([&](QWidget* popup) {
            opened = popup->objectName();
            popup->close();
        });
        PressAltLetter(*window, MnemonicOf(button->text()));
        QTRY_COMPARE(opened.toStdString(), button->menu()->objectName().toStdString());
        // Back to the window, as after a menu closed by Escape.
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr && !button->isDown());
        QApplication::setActiveWindow(window.get());
    }
}

TEST_P(VordaTranslationsTest, DialogsAndQtsOwnButtonsSpeakTheLanguage) {
    const TLanguage& language = GetParam();
    auto window = Fixture.Open();

    QStringList pages, buttons;
    AnswerNextModal([&](QWidget* dialog) {
        auto* tabs = dialog->findChild<QTabWidget*>("PageControl");
        for (int page = 0; page < tabs->count(); ++page) pages.push_back(tabs->tabText(page));
        for (const char* name : {"btnOk", "btnCancel", "btnHelp"})
            buttons.push_back(dialog->findChild<QPushButton*>(name)->text());
        dialog->findChild<QPushButton*>("btnCancel")->click();
    });
    QTest::keyClick(window.get(), Qt::Key_F9);
    QTRY_VERIFY(!buttons.isEmpty() && QApplication::activeModalWidget() == nullptr);
    EXPECT_EQ(Texts(pages), Texts(language.PreferencePages));
    EXPECT_EQ(Texts(buttons), Texts(language.PreferenceButtons));

    QString filter, cancel;
    AnswerNextModal([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        filter = files->nameFilters().join(";;");
        cancel = files->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
        files->reject();
    });
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkLoad"));
    QTRY_VERIFY(!cancel.isEmpty() && QApplication::activeModalWidget() == nullptr);
    EXPECT_EQ(filter.toStdString(), language.BookmarksFilter.toStdString());
    EXPECT_EQ(cancel.remove('&').toStdString(), language.QtCancel.toStdString());
}

TEST_P(VordaTranslationsTest, TheNoteEditorsMenusSpeakTheLanguage) {
    const TLanguage& language = GetParam();
    WriteNotesFile(Fixture, "Мои", true, {{"λόγος", "заметка"}});
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    QStringList captions;
    AnswerNextModal([&](QWidget* dialog) {
        auto* editor = qobject_cast<TFormUserEditor*>(dialog);
        ASSERT_NE(editor, nullptr);
        auto* bar = editor->findChild<QMenuBar*>();
        captions = Captions(bar->actions());
        EXPECT_EQ(SharedMnemonics(captions).toStdString(), "");
        for (QAction* top : bar->actions())
            EXPECT_EQ(SharedMnemonics(Captions(top->menu()->actions())).toStdString(), "")
                << top->text().toStdString();
        editor->reject();
    });
    ASSERT_TRUE(TriggerAction(*window, "actNoteEdit"));
    QTRY_VERIFY(!captions.isEmpty() && QApplication::activeModalWidget() == nullptr);
    EXPECT_EQ(Texts(captions), Texts(language.EditorMenus));
}

INSTANTIATE_TEST_SUITE_P(Languages, VordaTranslationsTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.Name); });

// The Russian window leaves no caption of its menus in Latin letters but the
// names of programs and of the help files.
TEST(VordaRussianMenus, NoMenuCaptionIsLeftInLatinLetters) {
    TScopedTranslations russian(kVordaCatalogue, QLocale(QLocale::Russian));
    ASSERT_EQ(russian.Count(), 2u);  // Qt's and the dictionary's
    TVordaFixture fixture;
    fixture.BuildDictionary();
    auto window = fixture.Open();
    QStringList captions;
    for (QToolButton* button : TopMenuButtons(*window)) captions.push_back(button->text());
    // The dictionaries menu lists the dictionaries by their own titles.
    auto* dictionaries = window->findChild<QMenu*>("MenuDictionaries");
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu != dictionaries && !dictionaries->isAncestorOf(menu))
            captions += Captions(menu->actions());
    const QRegularExpression names("\\w+\\.rtf|Vorda|Word");
    const QRegularExpression latin("[A-Za-z]");
    QStringList latinLeft;
    for (const QString& caption : captions)
        if (QString(caption).remove(names).contains(latin)) latinLeft.push_back(caption);
    EXPECT_GT(captions.size(), 30);
    EXPECT_EQ(Texts(latinLeft), "");
}

}  // namespace
