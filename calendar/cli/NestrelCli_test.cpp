/*
 * Drives the command line in-process and checks its exit status, output and error text. RunCli
 * passes arguments and settings to RunNestrelCli and captures both streams in a TResult. Commands
 * that need calendar data get a folder whose only file is empty, so the expected texts come from
 * computation alone. Unless a test passes its own settings, dates without a style option are read
 * as new style.
 */
#include "calendar/cli/NestrelCli.h"

#include <gtest/gtest.h>

#include <sstream>

#include "testsupport/TestSupport.h"

namespace {

using TResult = TCliResult;

// Settings as stored by a user of the new style.
TCalendarSettings NewStyleSettings() {
    // A fresh TCalendarSettings is old style, so the style has to be set here.
    TCalendarSettings settings;
    settings.Style = CalendarStyle::New;
    return settings;
}

// A data folder with one empty file: a calendar without texts.
const std::string& EmptyData() {
    static const TTempFolder folder;
    // Both strings are built in one declaration because order matters: the file is written first,
    // then the folder's path is taken. Being static, the folder is made once and shared by all
    // tests that ask for it.
    static const std::string path = folder.Write("Special.DAT", ""), done = folder.Path();
    return done;
}

TResult RunCli(const std::vector<std::string>& args,
               const TCalendarSettings& settings = NewStyleSettings()) {
    // The lambda borrows args and settings by reference, which holds because it runs before RunCli
    // returns.
    return RunCapturing([&](std::ostream& out, std::ostream& err) {
        return RunNestrelCli(args, settings, out, err);
    });
}

TEST(NestrelCli, Easter) {
    EXPECT_EQ(RunCli({"easter", "2003"}).Out,
              "old: 14.4.2003\nnew: 27.4.2003\ndaynumber: 2452757\n");
    EXPECT_EQ(RunCli({"easter", "2026"}).Out,
              "old: 30.3.2026\nnew: 12.4.2026\ndaynumber: 2461143\n");
    // Year 33 is outside the default range, so success here depends on --range being applied
    // before the year is checked.
    EXPECT_EQ(RunCli({"--range", "1-3000", "easter", "33"}).Status, 0);
}

TEST(NestrelCli, RefusesWhatIsOutsideTheRange) {
    TResult r = RunCli({"easter", "1800"});
    EXPECT_EQ(r.Status, 2);
    // rfind with position 0 is a prefix test, so text after the message does not matter here.
    EXPECT_EQ(r.Err.rfind("Год 1800 вне рабочего диапазона 1901-2100", 0), 0u);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"easter"},
                                               {"easter", "x"},
                                               {"--range", "0-10", "easter", "5"},
                                               {"--range", "10"},
                                               {"unknown"}}) {
        // A failure prints the last argument, enough to tell the cases apart.
        EXPECT_EQ(RunCli(args).Status, 2) << args.back();
    }
}

}  // namespace

namespace {

TEST(NestrelCli, DateInThreeStyles) {
    // All three command lines below name the same day, day number 2451558, so one expected text
    // serves them all.
    const std::string expected =
        "daynumber: 2451558\nweekday: 5\nworld: 1.5.7508\nold: 1.1.2000\nnew: 14.1.2000\n"
        "week: 33-ой седмицы по Пятидесятнице.\ntone: 7\nindiction: 60/15\nred: 0\n";
    // The style option stands after the command here and before it in the world-style call; both
    // places must work.
    EXPECT_EQ(RunCli({"--data", EmptyData(), "date", "1.1.2000", "--style", "old"}).Out, expected);
    EXPECT_EQ(RunCli({"--data", EmptyData(), "date", "14.1.2000"}).Out, expected);
    EXPECT_EQ(RunCli({"--data", EmptyData(), "--style", "world", "date", "1.5.7508"}).Out,
              expected);
    // A Sunday is red even without data.
    EXPECT_NE(RunCli({"--data", EmptyData(), "date", "13.12.2026"}).Out.find("red: 1\n"),
              std::string::npos);
    // 1.1.1800 is a real date refused for its year alone; the others are incomplete, not numeric
    // or name no existing day.
    for (const char* bad : {"31.2.2000", "0.1.2000", "1.13.2000", "1.1", "x.1.2000", "1.1.1800"}) {
        EXPECT_EQ(RunCli({"date", bad}).Status, 2) << bad;
    }
}

TEST(NestrelCli, ReportsAndSearchAsText) {
    const TResult day = RunCli({"--data", EmptyData(), "report", "day", "12.4.2026"});
    EXPECT_EQ(day.Status, 0) << day.Err;
    EXPECT_NE(day.Out.find("12 апреля 2026 года от Р.Х. по новому стилю"), std::string::npos);
    EXPECT_NE(day.Out.find("Неделя 1-я по Пасхе."), std::string::npos);
    // Without --rtf the report is plain text; with it the output must begin with the RTF header.
    const TResult rtf = RunCli({"--data", EmptyData(), "report", "feasts", "1.1.2026", "--rtf"});
    EXPECT_EQ(rtf.Out.rfind("{\\rtf1\\ansi\\ansicpg1251", 0), 0u);
    const TResult search = RunCli({"--data", EmptyData(), "search", "слово", "1.1.2026"});
    EXPECT_NE(search.Out.find("Ничего не найдено"), std::string::npos);
    EXPECT_EQ(RunCli({"report", "decade", "1.1.2026"}).Status, 2);
}

TEST(NestrelCli, BadCommandLinesNameWhatIsWrong) {
    // Each case pairs a command line with the exact first line of its error text.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"report", "day", "1.1.2026", "--bogus"}, "Неизвестный параметр: --bogus"},
        {{"date", "1.1.2026", "extra"}, "Лишний аргумент: extra"},
        {{"easter", "99999999999"}, "Неверный год: 99999999999"},
        {{"easter"}, "Команде easter нужен год"},
        {{"search", "", "1.1.2026"}, "Строка поиска пуста"},
        {{"search", " ", "1.1.2026"}, "Строка поиска пуста"},
        {{"date", "13.12.2026", "--style", "world"}, "Год 2026 вне рабочего диапазона 7408-7608"},
        {{"--data", "/nonexistent", "date", "1.1.2026"},
         "Данные календаря не найдены в папке /nonexistent"},
    };
    for (const auto& c : cases) {
        const TResult r = RunCli(c.args);
        EXPECT_EQ(r.Status, 2) << c.message;
        // The whole error text is compared, so an extra line or a changed help hint fails every
        // case.
        EXPECT_EQ(r.Err, c.message + "\nСправка: nestrel-cli --help\n");
        EXPECT_EQ(r.Out, "");
    }
}

TEST(NestrelCli, SettingsAreTheDefaultsOptionsOverride) {
    // With old style from the settings, 1.1.2000 is read as old style and comes out as new
    // 14.1.2000, 13 days later.
    TCalendarSettings settings;  // old style, as a fresh installation
    settings.MinYear = 1990;
    settings.MaxYear = 2010;
    settings.ShowIndiction = true;
    const TResult old = RunCli({"--data", EmptyData(), "date", "1.1.2000"}, settings);
    EXPECT_NE(old.Out.find("new: 14.1.2000\n"), std::string::npos) << old.Out;
    // 2026 lies beyond the stored limit of 2010; the next call widens the range by option and
    // succeeds.
    EXPECT_EQ(RunCli({"easter", "2026"}, settings).Status, 2);
    EXPECT_EQ(RunCli({"--range", "1900-2100", "easter", "2026"}, settings).Status, 0);
    const TResult overridden =
        RunCli({"--data", EmptyData(), "--style", "new", "date", "14.1.2000"}, settings);
    EXPECT_NE(overridden.Out.find("old: 1.1.2000\n"), std::string::npos) << overridden.Out;
    // The indiction switch of the settings shows the indiction line.
    const TResult day = RunCli({"--data", EmptyData(), "report", "day", "1.1.2000"}, settings);
    // The first letter is left out so that the match holds for a capital or a small one.
    EXPECT_NE(day.Out.find("ндикт"), std::string::npos) << day.Out;
}

TEST(NestrelCli, IcsHasEveryDayOfTheNewStyleYear) {
    const TResult ics = RunCli({"--data", EmptyData(), "ics", "2024"});
    ASSERT_EQ(ics.Status, 0) << ics.Err;
    std::size_t events = 0;
    // Searching on from at + 1 steps past the match just counted; without it the loop would never
    // end.
    for (std::size_t at = ics.Out.find("BEGIN:VEVENT"); at != std::string::npos;
         at = ics.Out.find("BEGIN:VEVENT", at + 1)) {
        ++events;
    }
    // 2024 is a leap year, hence 366 events, one for each day.
    EXPECT_EQ(events, 366u);
    EXPECT_NE(ics.Out.find("DTSTART;VALUE=DATE:20240101\r\n"), std::string::npos);
    EXPECT_NE(ics.Out.find("DTSTART;VALUE=DATE:20241231\r\n"), std::string::npos);
    // Easter 2024 fell on 5 May new style; a Sunday without data is still red.
    const std::size_t easter = ics.Out.find("UID:20240505-");
    ASSERT_NE(easter, std::string::npos);
    std::string event = ics.Out.substr(easter, ics.Out.find("END:VEVENT", easter) - easter);
    // iCalendar folds long lines with a line end and a space. These three characters are removed
    // first, or a fold inside a searched phrase would hide it.
    for (std::size_t fold; (fold = event.find("\r\n ")) != std::string::npos;) event.erase(fold, 3);
    EXPECT_NE(event.find("По старому стилю: 22.4.2024"), std::string::npos) << event;
    EXPECT_NE(event.find("CATEGORIES:Праздник"), std::string::npos) << event;
    // 15 is the length of the closing line with its line end, so nothing may follow it.
    EXPECT_EQ(ics.Out.rfind("END:VCALENDAR\r\n"), ics.Out.size() - 15);
    // 1900 and 2101 are the years just outside the default range 1901-2100.
    for (const char* year : {"1900", "2101", "x"}) {
        EXPECT_EQ(RunCli({"ics", year}).Status, 2) << year;
    }
}

}  // namespace
