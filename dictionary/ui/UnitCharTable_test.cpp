// The glyph tables and the list dialog, on their own and from the main
// window: clicks and the key panel, Hebrew right to left, the keys of the
// edit, the word processor, the list's order, and F2 from the search line.

#include "dictionary/ui/UnitCharTable.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>

#include "dictionary/engine/UnitPreference.h"
#include "dictionary/ui/GlyphGrid.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/UnitListSigns.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaTestSupport.h"
#include "platform/CodePage.h"
#include "testsupport/qt/QtTry.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

// A word processor that runs and records what it was sent.
class TRecordingWordProcessor : public IWordProcessor {
public:
    bool Running() const override { return true; }
    bool Activate() override { return true; }
    bool InsertRichText(const std::string& rtf, int fontSize, std::string&) override {
        Sent = rtf;
        FontSize = fontSize;
        return true;
    }
    std::string Sent;
    int FontSize = 0;
};

// A word processor that is not there.
class TAbsentWordProcessor : public IWordProcessor {
public:
    bool Running() const override { return false; }
    bool Activate() override { return false; }
    bool InsertRichText(const std::string&, int, std::string&) override { return false; }
};

void ClickCell(TGlyphTableForm& table, int column, int row) {
    QTest::mouseClick(&table.Grid(), Qt::LeftButton, Qt::NoModifier,
                      table.Grid().CellCentre(column, row));
}

TEST(CharTable, ClicksInsertGlyphsAndNameTheirKeys) {
    TPreference preference;
    IWordProcessor* none = nullptr;
    TFormCharTable table(nullptr, preference, none, "/nowhere");
    table.show();
    ClickCell(table, 0, 2);  // α with acute
    EXPECT_EQ(table.RichEdit().toPlainText(), QString(QChar(0x3D)));
    EXPECT_EQ(table.KeyPanel(), "Клавиша ‹=›");
    ClickCell(table, 2, 2);  // α with circumflex
    EXPECT_EQ(table.RichEdit().toPlainText(), QString("=") + QChar(0xC0));
    EXPECT_EQ(table.KeyPanel(), "Клавиша ‹Alt + 0192›");
    ClickCell(table, 23, 2);  // an empty cell
    EXPECT_EQ(table.RichEdit().toPlainText(), QString("=") + QChar(0xC0) + " ");
    EXPECT_EQ(table.KeyPanel(), "");
    EXPECT_EQ(table.RichEdit().currentCharFormat().fontFamilies().toStringList().value(0),
              "Vorda000");
}

// Every glyph is reachable from the keyboard: "(" or ")" after a vowel adds
// its breathing, Alt held over the digits of a code types that code.
TEST(CharTable, BreathingKeysAndAltCodesType) {
    TPreference preference;
    IWordProcessor* none = nullptr;
    TFormCharTable table(nullptr, preference, none, "/nowhere");
    table.show();
    QTextEdit& edit = table.RichEdit();
    edit.setFocus();
    QTest::keyClicks(&edit, "=)");
    EXPECT_EQ(edit.toPlainText(), QString(QChar(0xC2)));  // ἄ
    TypeAltCode(edit, "0192");
    EXPECT_EQ(edit.toPlainText(), QString(QChar(0xC2)) + QChar(0xC0));
    QTest::keyClicks(&edit, "b)");  // no vowel: the key as it is
    EXPECT_TRUE(edit.toPlainText().endsWith("b)"));
}

TEST(CharTable, HebrewLettersGoInRightToLeft) {
    TFormSpecialCharTable table(nullptr, "/nowhere");
    table.show();
    for (int column : {0, 1, 2}) ClickCell(table, column, 0);  // aleph, bet, gimel
    EXPECT_EQ(table.RichEdit().toPlainText(), "gba");
    EXPECT_EQ(table.RichEdit().textCursor().position(), 0);
    ClickCell(table, 0, 5);  // a sign, not a letter: the caret goes after it
    EXPECT_EQ(table.RichEdit().textCursor().position(), 1);
}

TEST(CharTable, TheEditTakesNoPasteButSelectsAllAndEnterAccepts) {
    TFormSpecialCharTable table(nullptr, "/nowhere");
    table.show();
    ClickCell(table, 0, 0);
    auto* data = new QMimeData;
    data->setText("pasted");
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(&table.RichEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(table.RichEdit().toPlainText(), "a");
    QTest::keyClick(&table.RichEdit(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(table.RichEdit().textCursor().selectedText(), "a");
    QTest::keyClick(&table.RichEdit(), Qt::Key_Return);
    QTRY_COMPARE(table.result(), int(QDialog::Accepted));
}

TEST(CharTable, OnlyTheDictionaryMaySendToARunningWordProcessor) {
    TPreference preference;
    preference.CommonWordFontSize = 24;
    TRecordingWordProcessor word;
    IWordProcessor* running = &word;
    TFormCharTable table(nullptr, preference, running, "/nowhere");
    auto* button = table.findChild<QToolButton*>("btnWord");
    auto* size = table.findChild<QSpinBox*>("udFontSize");

    table.DictionaryMode = false;  // opened by the note editor
    table.show();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(size->isVisible());
    table.hide();

    table.DictionaryMode = true;
    table.show();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(size->isVisible());
    EXPECT_EQ(size->value(), 24);
    size->stepBy(2);
    EXPECT_EQ(preference.CommonWordFontSize, 26);
    ClickCell(table, 0, 0);
    QTest::keyClick(&table.RichEdit(), Qt::Key_Return, Qt::ControlModifier);
    QTRY_COMPARE(word.FontSize, 26);
    EXPECT_EQ(table.result(), int(QDialog::Rejected));
    EXPECT_NE(word.Sent.find("Vorda000"), std::string::npos);
    EXPECT_EQ(table.RichEdit().toPlainText(), "");
}

TEST(CharTable, WithoutAWordProcessorSendingSaysSo) {
    TPreference preference;
    TAbsentWordProcessor none;
    IWordProcessor* processor = &none;
    TFormCharTable table(nullptr, preference, processor, "/nowhere");
    table.DictionaryMode = true;
    table.show();
    QString shown;
    AnswerNextModal([&](QWidget* box) {
        shown = box->findChild<QLabel*>("lblMessage")->text();
        box->close();
    });
    QTest::keyClick(&table.RichEdit(), Qt::Key_Return, Qt::ControlModifier);
    QTRY_COMPARE(shown, QString("Ошибка связи с Word\nНе могу найти окно Word"));
}

TEST(ListSigns, RowsAreSortedByAbbreviationAndEnterTakesOne) {
    const std::vector<TArticleSign> rows = {
        {Utf8ToWindows1251("Plat."), Utf8ToWindows1251("Платон")},
        {"Aesch.", Utf8ToWindows1251("Эсхил")},
        {"Hom.", Utf8ToWindows1251("Гомер")}};
    TDlgListSigns dialog(nullptr, "Авторы", rows);
    dialog.show();
    QTreeWidget& list = dialog.List();
    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.topLevelItem(0)->text(0), "Aesch.");
    EXPECT_EQ(list.topLevelItem(2)->text(0), "Plat.");
    EXPECT_EQ(list.topLevelItem(0)->text(1), "Эсхил");
    list.setFocus();
    list.setCurrentItem(list.topLevelItem(1));
    QTest::keyClick(&list, Qt::Key_Return);
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.Selected(), "Hom.");
}

TEST(CharTable, F2TakesTheSearchLinesWordAndLooksUpWhatComesBack) {
    TVordaFixture fixture;
    fixture.BuildDictionary();
    auto window = fixture.Open();
    SearchLine(*window).setFocus();
    QTest::keyClicks(&SearchLine(*window), "lo");
    QAction* table = FindAction(*window, "actViewCharTable");
    QTRY_VERIFY(table->isEnabled());
    QString given;
    AnswerNextModal([&](QWidget* dialog) {
        auto& form = *static_cast<TFormCharTable*>(dialog);
        given = form.RichEdit().toPlainText();
        ClickCell(form, 2, 0);   // γ at the caret, after "lo"
        ClickCell(form, 14, 0);  // ο
        ClickCell(form, 17, 0);  // ς
        QTest::keyClick(&form.RichEdit(), Qt::Key_Return);
    });
    table->trigger();
    QTRY_COMPARE(SearchLine(*window).toPlainText(), QString("logo~"));
    EXPECT_EQ(given, "lo");
    QTRY_COMPARE(window->WordListCentre(), ArticleOf(*window, "λόγος"));

    // In Russian mode the table is not offered.
    ASSERT_TRUE(TriggerAction(*window, "actSearchRussian"));
    QTRY_VERIFY(!table->isEnabled());
}

// A beginner needs the table most before typing anything: it is offered on
// an empty line, and in the line's own context menu.
TEST(CharTable, TheTableIsOfferedOnAnEmptyLineAndInItsMenu) {
    TVordaFixture fixture;
    fixture.BuildDictionary();
    auto window = fixture.Open();
    ASSERT_TRUE(TriggerAction(*window, "actSearchGreek"));
    SearchLine(*window).clear();
    SearchLine(*window).setFocus();
    QAction* table = FindAction(*window, "actViewCharTable");
    QTRY_VERIFY(table->isEnabled());
    auto* menu = window->findChild<QMenu*>("PopupMenuSearch");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(table));
}

}  // namespace
