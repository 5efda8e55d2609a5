// The calendar window on the offscreen platform with the shipped data and a
// fixed "today" (Easter 2026, 12 April new style).

#include "calendar/ui/frmNestrel.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/SettingsStore.h"
#include "platform/WholeFile.h"
#include "platform/qt/Beep.h"
#include "testsupport/TestSupport.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

class NestrelWindowTest : public ::testing::Test {
protected:
    void SetUp() override { folder = temp.Path(); }

    std::unique_ptr<frmNestrel> Open(const TCalendarSettings& settings = TCalendarSettings()) {
        return std::make_unique<frmNestrel>(settings, CALENDAR_DATA_DIR,
                                            [] { return QDate(2026, 4, 12); });
    }
    static QComboBox* List(frmNestrel& window, int list) {
        return window.findChild<QComboBox*>(QString("Combo1_%1").arg(list));
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TTempFolder temp;
    std::string folder;
};

TEST_F(NestrelWindowTest, FirstStartUsesTheDefaults) {
    auto window = Open();
    EXPECT_EQ(window->windowTitle(), "Нестрель");
    EXPECT_EQ(window->State().style, Old);
    EXPECT_EQ(List(*window, 0)->currentText(), "от Р.Х. (старый стиль)");
    EXPECT_EQ(List(*window, 1)->count(), 200);
    EXPECT_EQ(List(*window, 2)->currentText(), "(3) Март");  // 30 March old style
    EXPECT_EQ(List(*window, 4)->itemText(0), "Воскресенье");
    EXPECT_EQ(window->size(), QSize(640, 460));  // 9600 × 6850 twips, held to the minimum
    const QString day = window->View(0)->toPlainText();
    EXPECT_TRUE(day.contains("СВЕТЛОЕ ХРИСТОВО ВОСКРЕСЕНИЕ")) << day.toStdString();
    EXPECT_TRUE(window->View(6)->toPlainText().contains("великий"));  // the abbreviations page
}

TEST_F(NestrelWindowTest, MonthGridOfApril2026NewStyle) {
    TCalendarSettings settings;
    settings.Style = New;
    auto window = Open(settings);
    auto* grid = window->findChild<QTableWidget*>("MSFlexGrid1");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->item(0, 0)->text(), "Вс.");
    EXPECT_EQ(grid->item(0, 0)->foreground().color(), QColor(0xFF, 0, 0));
    // 1 April is a Wednesday: row 3 of the first week column.
    EXPECT_EQ(grid->item(3, 1)->text(), "1");
    EXPECT_EQ(grid->item(2, 1)->foreground().color(), QColor(0xA0, 0xA0, 0xA0));  // 31 March
    EXPECT_EQ(grid->item(0, 3)->text(), "12");
    EXPECT_EQ(grid->item(0, 3)->background().color(), QColor(0xFF, 0, 0));  // the current day
    EXPECT_EQ(grid->item(2, 2)->text(), "7");
    EXPECT_EQ(grid->item(2, 2)->background().color(),
              QColor(0xFF, 0xC0, 0xFF));  // the Annunciation
    EXPECT_EQ(grid->item(3, 2)->background().color(),
              QColor(0xD6, 0xFF, 0xFF));  // an ordinary Wednesday
}

// The days of the month grid drawn as red days, in grid order.
std::vector<int> RedDaysOfTheGrid(QTableWidget& grid) {
    std::vector<int> days;
    for (int column = 1; column < grid.columnCount(); ++column) {
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QTableWidgetItem* item = grid.item(row, column);
            if (item != nullptr && item->background().color() == QColor(0xFF, 0xC0, 0xFF))
                days.push_back(item->text().toInt());
        }
    }
    return days;
}

TEST_F(NestrelWindowTest, ExportingAYearLeavesTheMonthGridAsItWas) {
    TCalendarSettings settings;
    settings.Style = New;
    settings.LastDir = folder + "/";
    auto window = Open(settings);
    auto* grid = window->findChild<QTableWidget*>("MSFlexGrid1");
    ASSERT_NE(grid, nullptr);
    ClickCell(*grid, 3, 1);  // Wednesday 1 April, no red day: every red day shows
    QTRY_COMPARE(window->State().date(New).day, 1);
    const std::vector<int> april = {5, 7, 12, 13, 14, 15, 16, 17, 18};
    ASSERT_EQ(RedDaysOfTheGrid(*grid), april);

    AnswerNextFileDialog(QString::fromStdString(folder + "/2026.ics"));
    ASSERT_TRUE(TriggerAction(*window, "Экспорт в iCalendar…"));
    const std::string ics = ReadWholeFile(folder + "/2026.ics").value_or("");
    EXPECT_EQ(ics.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_NE(ics.find("DTSTART;VALUE=DATE:20261231"), std::string::npos);

    // A click within the month redraws the grid without moving to another
    // month: the red days are still April's.
    ClickCell(*grid, 4, 1);  // Thursday 2 April
    QTRY_COMPARE(window->State().date(New).day, 2);
    EXPECT_EQ(RedDaysOfTheGrid(*grid), april);
}

TEST_F(NestrelWindowTest, NavigationAndRefusedMoves) {
    TCalendarSettings settings;
    settings.Style = New;
    auto window = Open(settings);
    EXPECT_TRUE(window->StepList(TNavigatorList::Month, 1));
    EXPECT_EQ(List(*window, 2)->currentText(), "(5) Май");
    EXPECT_TRUE(window->ClickGrid(0, 2));  // Sunday 3 May (1 May is a Friday)
    EXPECT_EQ(window->State().date(New).day, 3);
    EXPECT_TRUE(window->SelectInList(TNavigatorList::Year, List(*window, 1)->count() - 1));
    EXPECT_TRUE(window->SelectInList(TNavigatorList::Month, 11));
    const int beeps = BeepCount();
    EXPECT_FALSE(window->StepList(TNavigatorList::Month, 1));
    EXPECT_FALSE(window->StepList(TNavigatorList::Year, 1));
    EXPECT_EQ(BeepCount(), beeps + 2);
    EXPECT_EQ(List(*window, 1)->currentText(), "2100");
    // December 2100 lies in world year 7609, beyond the range.
    EXPECT_FALSE(window->ChangeStyle(World));
    EXPECT_EQ(BeepCount(), beeps + 3);
    window->GoToToday();
    EXPECT_EQ(window->State().date(New).year, 2026);
    EXPECT_TRUE(window->ChangeStyle(World));
    EXPECT_EQ(List(*window, 0)->currentIndex(), 0);
    EXPECT_TRUE(window->ChangeStyle(New));
    // A range that leaves the shown day out goes to today.
    EXPECT_TRUE(window->StepList(TNavigatorList::Year, 20));
    window->SetRange(2000, 2030);
    EXPECT_EQ(window->State().date(New).year, 2026);
    EXPECT_EQ(List(*window, 1)->count(), 31);
}

TEST_F(NestrelWindowTest, SettingsAreWrittenAtExitAndReadBack) {
    auto window = Open();
    window->ChangeStyle(New);
    window->SetFirstWeekday(1);
    window->SetSwitches(true, false);
    window->close();
    const TCalendarSettings read = ReadCalendarSettings(TSettingsStore(), 2026);
    EXPECT_EQ(read.Style, New);
    EXPECT_EQ(read.FirstWeekday, 1);
    EXPECT_TRUE(read.ShowIndiction);
    EXPECT_FALSE(read.ShowAllStyles);
    EXPECT_DOUBLE_EQ(read.Width, 9600);
    auto again = Open(read);
    EXPECT_EQ(List(*again, 4)->itemText(0), "Понедельник");
    EXPECT_TRUE(again->View(0)->toPlainText().contains("ндикт"));
}

TEST_F(NestrelWindowTest, SaveAsRtfAndTextAndFind) {
    TCalendarSettings settings;
    settings.Style = New;
    auto window = Open(settings);
    EXPECT_EQ(window->ProposedFileName(), "Апрель 12, 2026 от Р.Х. (новый стиль)");
    ASSERT_TRUE(window->SaveCurrentView(QString::fromStdString(folder + "/day.rtf"), false));
    ASSERT_TRUE(window->SaveCurrentView(QString::fromStdString(folder + "/day.txt"), true));
    EXPECT_EQ(Read(folder + "/day.rtf").rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(Read(folder + "/day.txt").find("12 апреля 2026 года"), std::string::npos);
    EXPECT_FALSE(
        window->SaveCurrentView(QString::fromStdString(folder + "/missing/day.rtf"), false));
    EXPECT_TRUE(window->FindInView("пасха", false));
    EXPECT_FALSE(window->FindInView("никогда-не-встретится", false));
    window->ShowPage(3);
    EXPECT_EQ(window->ProposedFileName(), "2026 от Р.Х. (новый стиль)");
    // A selection carried to the selection page becomes its search line.
    ASSERT_TRUE(window->FindInView("Лествичника", false));
    window->ShowPage(5);
    auto* line = window->findChild<QLineEdit*>("strFind");
    EXPECT_EQ(line->text(), "Лествичника");
    window->RunSelection(line->text(), false);
    EXPECT_TRUE(window->View(5)->toPlainText().contains("12 апреля"));
}

}  // namespace
