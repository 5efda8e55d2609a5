/*
 * Runs one calendar command per call: Easter, a day, a report, a search or a year of iCalendar.
 * The constructor takes the user's settings, Run lets options override them and then passes the
 * remaining words to a command. Date, Report and Search go through GoTo, which checks the date,
 * loads the data and moves FState there; FReports then builds its text from FState and FBases. Ics
 * only loads the data, and Easter needs none. Errors are thrown and leave through RunGuarded,
 * which gives the exit status.
 */
#include "calendar/cli/NestrelCli.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>

#include "calendar/core/Calculate.h"
#include "calendar/core/LoadBases.h"
#include "calendar/core/ReportText.h"
#include "calendar/core/SetReport.h"
#include "calendar/core/YearIcs.h"
#include "platform/ProgramFolder.h"
#include "platform/Terminal.h"

namespace {

constexpr const char* kHelp =
    "Использование: nestrel-cli [--range MIN-MAX] КОМАНДА [АРГУМЕНТЫ]\n"
    "\n"
    "Рабочий диапазон — годы от Р.Х. (обычно 1901-2100, не шире 1-3000).\n"
    "\n"
    "Даты — Д.М.Г в выбранном стиле (--style world|old|new, по умолчанию — стиль\n"
    "из настроек календаря; в стиле world месяц 1 — сентябрь). Диапазон, индикт и\n"
    "все стили по умолчанию тоже из настроек. Данные календаря — папка Calendar\n"
    "рядом с программой (--data ПАПКА — другая).\n"
    "\n"
    "Команды:\n"
    "  easter Y                 Пасха года Y от Р.Х.: дата по старому и новому стилю, номер дня\n"
    "  date Д.М.Г               день в трех стилях, седмица, глас, индиктион, красный ли день\n"
    "  report day|week|month|year|feasts Д.М.Г [--indiction] [--all-styles] [--rtf|--text]\n"
    "                           отчет, как его строит календарь\n"
    "  search СТРОКА Д.М.Г [--whole-word]\n"
    "                           поиск по текстам календаря в году этого дня\n"
    "  ics Y                    все дни года Y (нового стиля) в формате iCalendar\n"
    "  --help                   эта справка\n";

class TCli {
public:
    TCli(const TCalendarSettings& settings, std::ostream& out)
        : FOut(out),
          FMin(settings.MinYear),
          FMax(settings.MaxYear),
          FStyle(settings.Style),
          FSettings(ReportSettingsOf(settings)) {}

    int Run(const std::vector<std::string>& args) {
        std::vector<std::string> words;
        for (std::size_t i = 0; i < args.size(); ++i) {
            // Help and version end the run at once, whatever follows. The result is dereferenced
            // directly, so this condition must let through only arguments that AnswerHelpOrVersion
            // answers.
            if (args[i] == "--help" || args[i] == "-h" || args[i] == "--version")
                return *AnswerHelpOrVersion({args[i]}, "nestrel-cli", kHelp, FOut);
            if (args[i] == "--style") {
                // A missing value becomes an empty string, which matches no style and gets the
                // same error as a wrong one.
                const std::string value = i + 1 < args.size() ? args[++i] : std::string();
                if (value == "world")
                    FStyle = CalendarStyle::World;
                else if (value == "old")
                    FStyle = CalendarStyle::Old;
                else if (value == "new")
                    FStyle = CalendarStyle::New;
                else
                    throw TUsageError{"После --style нужен стиль: world, old или new"};
                continue;
            }
            if (args[i] == "--data") {
                if (i + 1 >= args.size()) throw TUsageError{"После --data нужна папка"};
                FData = args[++i];
                continue;
            }
            if (args[i] == "--indiction") {
                FSettings.Indiction = true;
                continue;
            }
            if (args[i] == "--all-styles") {
                FSettings.AllStyles = true;
                continue;
            }
            if (args[i] == "--whole-word") {
                FWholeWord = true;
                continue;
            }
            if (args[i] == "--rtf") {
                FRtf = true;
                continue;
            }
            if (args[i] == "--text") {
                FRtf = false;
                continue;
            }
            if (args[i] == "--range") {
                if (i + 1 >= args.size()) throw TUsageError{"После --range нужен диапазон MIN-MAX"};
                Range(args[++i]);
                continue;
            }
            // A lone dash and anything ParseInt reads, such as -5, stay words, so `easter -5` is
            // refused for its range and not as an unknown option. Other words with a leading dash
            // are refused here, even a search string.
            if (args[i].size() > 1 && args[i][0] == '-' && !ParseInt(args[i]))
                throw TUsageError{"Неизвестный параметр: " + args[i]};
            words.push_back(args[i]);
        }
        if (words.empty()) {
            FOut << kHelp;
            return kExitUsage;
        }
        if (words[0] == "easter") return Easter(words);
        if (words[0] == "date") return Date(words);
        if (words[0] == "report") return Report(words);
        if (words[0] == "search") return Search(words);
        if (words[0] == "ics") return Ics(words);
        throw TUsageError{"Неизвестная команда: " + words[0]};
    }

private:
    void Range(const std::string& text) {
        // Searching from 1 skips a leading minus: "-5-10" is split into -5 and 10 and refused as
        // below 1, and "1901-2100" is split at index 4. The fields change only once both ends have
        // passed.
        const auto dash = text.find('-', 1);
        const auto min = dash == std::string::npos
                             ? std::nullopt
                             : ParseInt(std::string_view(text).substr(0, dash));
        const auto max = dash == std::string::npos
                             ? std::nullopt
                             : ParseInt(std::string_view(text).substr(dash + 1));
        if (!min || !max || *min < 1 || *max > 3000 || *min > *max) {
            throw TUsageError{"Рабочий диапазон задается как MIN-MAX в пределах 1-3000: " + text};
        }
        FMin = *min;
        FMax = *max;
    }

    // The command's arguments are words[1 ... count]; a missing one is
    // `missing`, an extra one is named.
    static void ExpectArguments(const std::vector<std::string>& words, std::size_t count,
                                const std::string& missing) {
        if (words.size() < count + 1) throw TUsageError{missing};
        if (words.size() > count + 1) throw TUsageError{"Лишний аргумент: " + words[count + 1]};
    }

    // A year as typed.
    static int Year(const std::string& text) {
        const auto year = ParseInt(text);
        if (!year) throw TUsageError{"Неверный год: " + text};
        return *year;
    }

    int Easter(const std::vector<std::string>& words) {
        ExpectArguments(words, 1, "Команде easter нужен год");
        const std::optional<int> year = Year(words[1]);
        if (*year < FMin || *year > FMax) {
            throw TUsageError{"Год " + words[1] + " вне рабочего диапазона " +
                              std::to_string(FMin) + "-" + std::to_string(FMax)};
        }
        // A local state, as FState and the data files are not needed: this command also works with
        // no Calendar folder.
        CalendarState state;
        state.dateForDayNumber(easterOf(*year));
        const auto line = [&](const char* name, const StyleDate& d) {
            FOut << name << d.day << '.' << d.month << '.' << d.year << '\n';
        };
        line("old: ", state.date(CalendarStyle::Old));
        line("new: ", state.date(CalendarStyle::New));
        FOut << "daynumber: " << state.dayNumber << '\n';
        return kExitDone;
    }

    // The state on date `text` (D.M.Y in the chosen style), with the data
    // files read.
    void GoTo(const std::string& text) {
        // Cuts the text at the first two dots and gives the rest to the last part, so 1.1.2000.5
        // sends "2000.5" to ParseInt. With too few dots, as in 1.1, find returns npos and the date
        // is refused.
        int parts[3] = {0, 0, 0};
        std::size_t start = 0;
        for (int i = 0; i < 3; ++i) {
            const std::size_t end = i < 2 ? text.find('.', start) : text.size();
            const auto value = end == std::string::npos
                                   ? std::nullopt
                                   : ParseInt(std::string_view(text).substr(start, end - start));
            if (!value) throw TUsageError{"Дата задается как Д.М.Г: " + text};
            parts[i] = *value;
            start = end + 1;
        }
        // World years are 5508 higher: January 2000 is in 7508. The year is tested before the day,
        // so monthLengthOf is asked only about years within these bounds.
        const int shift = FStyle == CalendarStyle::World ? 5508 : 0;
        if (parts[2] < FMin + shift - (FStyle == CalendarStyle::World ? 1 : 0) ||
            parts[2] > FMax + shift) {
            // The range in the years of the style the date was given in.
            const int low = FMin + shift - (FStyle == CalendarStyle::World ? 1 : 0);
            throw TUsageError{"Год " + std::to_string(parts[2]) + " вне рабочего диапазона " +
                              std::to_string(low) + "-" + std::to_string(FMax + shift)};
        }
        // The month goes first because || stops at the first true part: monthLengthOf never sees
        // month 13. For 31.2.2000 it is asked, and the day is past its end.
        if (parts[1] < 1 || parts[1] > 12 || parts[0] < 1 ||
            parts[0] > monthLengthOf(FStyle, parts[1], parts[2])) {
            throw TUsageError{"Нет такого дня: " + text};
        }
        // Files are read only after the text has passed, so a mistyped date is reported without
        // them. LoadData must come before inRange, because it sets the range that inRange tests
        // against.
        LoadData();
        FState.goToDate(FStyle, parts[0], parts[1], parts[2]);
        // The checks above compare the typed year; this one tests the day itself, whichever style
        // it was given in.
        if (!FState.inRange(FState.dayNumber))
            throw TUsageError{"Дата " + text + " вне рабочего диапазона"};
    }

    void LoadData() {
        const std::string folder = FData.empty() ? ProgramFolder() + "/Calendar" : FData;
        FBases.loadDataFiles(folder);
        // Only a folder with no data file at all is refused; with some of them missing the run
        // goes on.
        if (FBases.FilesFound() == 0)
            throw TUsageError{"Данные календаря не найдены в папке " + folder};
        FState.setRange(FMin, FMax);
        // Done here and not in the constructor, since --indiction and --all-styles may still
        // change FSettings while Run reads the arguments.
        FReports.SetSettings(FSettings);
    }

    int Ics(const std::vector<std::string>& words) {
        ExpectArguments(words, 1, "Команде ics нужен год");
        const std::optional<int> year = Year(words[1]);
        LoadData();
        // YearAsIcs tests the range itself and returns nothing for a year outside it, so a missing
        // data folder is reported before a wrong year.
        const std::optional<std::string> ics = YearAsIcs(FBases, FMin, FMax, FSettings, *year);
        if (!ics) {
            throw TUsageError{"Год " + words[1] + " вне рабочего диапазона " +
                              std::to_string(FMin) + "-" + std::to_string(FMax)};
        }
        FOut << *ics;
        return kExitDone;
    }

    int Date(const std::vector<std::string>& words) {
        ExpectArguments(words, 1, "Команде date нужна дата Д.М.Г");
        GoTo(words[1]);
        const auto line = [&](const char* name, CalendarStyle style) {
            const StyleDate& d = FState.date(style);
            FOut << name << d.day << '.' << d.month << '.' << d.year << '\n';
        };
        FOut << "daynumber: " << FState.dayNumber << "\nweekday: " << FState.weekday << '\n';
        line("world: ", CalendarStyle::World);
        line("old: ", CalendarStyle::Old);
        line("new: ", CalendarStyle::New);
        // The result is dropped: the day is built for what it leaves in FReports, and Red() below
        // reports on it. Keep this call ahead of Red().
        FReports.DayBlock(false, false, false);
        const TIndiction indiction = FState.indiction();
        FOut << "week: " << FState.dayWeekName() << "\ntone: " << FState.toneOfDay()
             << "\nindiction: " << indiction.YearInCycle << '/' << indiction.Cycle
             << "\nred: " << (FReports.Red() ? 1 : 0) << '\n';
        return kExitDone;
    }

    int Report(const std::vector<std::string>& words) {
        ExpectArguments(words, 2, "Команде report нужны вид и дата");
        static const std::pair<const char*, TReportView> kViews[] = {
            {"day", TReportView::Day},
            {"week", TReportView::Week},
            {"month", TReportView::Month},
            {"year", TReportView::Year},
            {"feasts", TReportView::Feasts}};
        // Looked up before GoTo, so an unknown view is refused without reading any data.
        const auto view = std::find_if(std::begin(kViews), std::end(kViews),
                                       [&](const auto& v) { return words[1] == v.first; });
        if (view == std::end(kViews)) throw TUsageError{"Неизвестный вид отчета: " + words[1]};
        GoTo(words[2]);
        Print(FReports.BuildCurrentReport(view->second));
        return kExitDone;
    }

    int Search(const std::vector<std::string>& words) {
        ExpectArguments(words, 2, "Команде search нужны строка и дата");
        // Refuses an empty string and one of spaces only. A phrase has to come as one argument,
        // since an extra word is refused above.
        if (words[1].find_first_not_of(' ') == std::string::npos)
            throw TUsageError{"Строка поиска пуста"};
        GoTo(words[2]);
        Print(FReports.RunSelection(words[1], FWholeWord));
        return kExitDone;
    }

    // A document as RTF, or as plain text (one line per paragraph).
    void Print(const std::string& rtf) { FOut << (FRtf ? rtf : PlainTextOfReport(rtf)); }

    std::ostream& FOut;
    // Years from Р.Х., both ends included; --range keeps them within 1..3000.
    int FMin;
    int FMax;
    CalendarStyle FStyle;
    // Empty unless --data names a folder; LoadData then takes the Calendar folder beside the
    // program.
    std::string FData;
    bool FWholeWord = false;
    bool FRtf = false;
    TReportSettings FSettings;
    CalendarState FState;
    TCalendarBases FBases;
    // Declared after FState and FBases, since members are constructed in this order and it is
    // built from them.
    TReportBuilder FReports{FState, FBases};
};

}  // namespace

int RunNestrelCli(const std::vector<std::string>& args, const TCalendarSettings& settings,
                  std::ostream& out, std::ostream& err) {
    // TCli is made inside the guarded call, so an exception from its constructor is handled like
    // one from Run, and no option carries over to the next call.
    return RunGuarded("nestrel-cli", err, [&] { return TCli(settings, out).Run(args); });
}
