/*
 * Answers a command line with the date of Easter. Run first takes the options out of the
 * arguments, wherever they stand, and only then runs the command, so --range also works after it.
 * A mistake is thrown as TUsageError and becomes a message and status 2 in RunNestrelCli; results
 * go to the output stream.
 */
#include "calendar/app/NestrelCli.h"

#include <charconv>
#include <optional>
#include <ostream>

#include "calendar/core/Calculate.h"

namespace {

constexpr const char* kHelp =
    "Использование: nestrel-cli [--range MIN-MAX] КОМАНДА [АРГУМЕНТЫ]\n"
    "\n"
    "Рабочий диапазон — годы от Р.Х. (по умолчанию 1901-2100, не шире 1-3000).\n"
    "\n"
    "Команды:\n"
    "  easter Y      Пасха года Y от Р.Х.: дата по старому и новому стилю, номер дня\n"
    "  --help        эта справка\n";

struct TUsageError {
    std::string Message;
};

// The whole text must be a number: from_chars stops at the x of "12x", which leaves ptr short of
// the end. A value too big for int sets ec. A minus is accepted, a plus or a leading space is not.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

class TCli {
public:
    TCli(std::ostream& out) : FOut(out) {}

    int Run(const std::vector<std::string>& args) {
        std::vector<std::string> words;
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--help" || args[i] == "-h") {
                FOut << kHelp;
                return 0;
            }
            if (args[i] == "--range") {
                if (i + 1 >= args.size()) throw TUsageError{"После --range нужен диапазон MIN-MAX"};
                Range(args[++i]);
                continue;
            }
            words.push_back(args[i]);
        }
        if (words.empty()) {
            FOut << kHelp;
            return 2;
        }
        if (words[0] == "easter") return Easter(words);
        throw TUsageError{"Неизвестная команда: " + words[0]};
    }

private:
    void Range(const std::string& text) {
        // The search starts at 1 so that a leading minus is not taken for the separator: "-5-10"
        // splits into -5 and 10, and is then refused as below 1.
        const auto dash = text.find('-', 1);
        const auto min = dash == std::string::npos ? std::nullopt : ParseInt(std::string_view(text).substr(0, dash));
        const auto max = dash == std::string::npos ? std::nullopt : ParseInt(std::string_view(text).substr(dash + 1));
        if (!min || !max || *min < 1 || *max > 3000 || *min > *max) {
            throw TUsageError{"Рабочий диапазон задается как MIN-MAX в пределах 1-3000: " + text};
        }
        FMin = *min;
        FMax = *max;
    }

    int Easter(const std::vector<std::string>& words) {
        const auto year = words.size() == 2 ? ParseInt(words[1]) : std::nullopt;
        if (!year) throw TUsageError{"Команде easter нужен год"};
        if (*year < FMin || *year > FMax) {
            throw TUsageError{"Год " + words[1] + " вне рабочего диапазона " + std::to_string(FMin) + "-" +
                              std::to_string(FMax)};
        }
        CalendarState state;
        // easterOf gives a day number, and the state turns it into both dates: 2003 gives 2452757,
        // which is 14.4 old and 27.4 new.
        state.dateForDayNumber(easterOf(*year));
        const auto line = [&](const char* name, const StyleDate& d) {
            FOut << name << d.day << '.' << d.month << '.' << d.year << '\n';
        };
        line("old: ", state.date(Old));
        line("new: ", state.date(New));
        FOut << "daynumber: " << state.dayNumber << '\n';
        return 0;
    }

    std::ostream& FOut;
    int FMin = 1901;
    int FMax = 2100;
};

}  // namespace

int RunNestrelCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        return TCli(out).Run(args);
    } catch (const TUsageError& e) {
        err << e.Message << "\nСправка: nestrel-cli --help\n";
        return 2;
    }
}
