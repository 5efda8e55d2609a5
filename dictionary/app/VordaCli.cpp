/*
 * Runs one dictionary command from the command line and writes its answer to the given streams.
 * RunVordaCli passes the arguments to TCli::Run, which takes out the options, picks the command by
 * the first remaining word and hands it the rest. Each command checks its arguments, then opens
 * the dictionary afresh, so a mistyped call is reported even when the dictionary cannot be read.
 * Errors travel as exceptions up to RunVordaCli, which turns them into a message and an exit
 * status.
 */
#include "dictionary/app/VordaCli.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <optional>
#include <ostream>

#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/text/GreekUnicode.h"
#include "dictionary/text/UnitVorda000.h"
#include "platform/Exception.h"
#include "platform/ProgramFolder.h"

namespace {

constexpr const char* kHelp =
    "Использование: vorda-cli [--dict ФАЙЛ] КОМАНДА [АРГУМЕНТЫ]\n"
    "\n"
    "Словарь — vorda.dic рядом с программой, если --dict не называет другой\n"
    "(рядом с ним должны лежать vorda.idx и vorda.idz).\n"
    "\n"
    "Команды:\n"
    "  count                 число статей словаря\n"
    "  headword N [--hex]    заглавное слово статьи N по-гречески (--hex — его байты)\n"
    "  find СЛОВО            статья, ближайшая к греческому слову (λόγος или в раскладке\n"
    "                        Vorda000: logo~): «N<TAB>1» — точно, «N<TAB>0» — ближайшая,\n"
    "                        «-1<TAB>0» — нет такой буквы\n"
    "  --help                эта справка\n";

// Exit statuses.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// Thrown for a wrong command line; RunVordaCli adds the hint about --help to the message and
// returns kUsage, where a TException gives kFailed.
struct TUsageError {
    std::string Message;
};

// Takes the text as a number when from_chars consumes all of it: "12x" stops at the x and gives
// nothing, as do "+5", " 5", empty text and a value too large for int. "-1" is a valid result, so
// the range is for the caller to check.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Without the cast a byte from 0x80 up could be a negative char and index outside kDigits.
        // 0xC0 gives 12 and 0, printed as "C0".
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (i > 0) out.push_back(' ');
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0F]);
    }
    return out;
}

class TCli {
public:
    TCli(std::ostream& out, std::ostream& err) : FOut(out), FErr(err) {}

    // Options may stand before or after the command. Help is answered as soon as it is met,
    // without looking at the later arguments; the word after --dict is taken as a path whatever it
    // looks like.
    int Run(std::vector<std::string> args) {
        std::string dictionary = ProgramFolder() + "/vorda.dic";
        std::vector<std::string> words;
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--help" || args[i] == "-h") {
                FOut << kHelp;
                return kDone;
            }
            if (args[i] == "--dict") {
                if (i + 1 >= args.size()) throw TUsageError{"После --dict нужен путь к словарю"};
                dictionary = args[++i];
                continue;
            }
            // Other options, such as --hex, stay among the words for the command itself to accept
            // or refuse.
            words.push_back(args[i]);
        }
        // The same text as for --help, but the status tells a calling script that no command was
        // run.
        if (words.empty()) {
            FOut << kHelp;
            return kUsage;
        }
        const std::string command = words[0];
        words.erase(words.begin());
        if (command == "count") return Count(dictionary, words);
        if (command == "headword") return Headword(dictionary, words);
        if (command == "find") return Find(dictionary, words);
        throw TUsageError{"Неизвестная команда: " + command};
    }

private:
    // Opens the files before the index is read; the commands ask for articles after both steps.
    // Failures leave as exceptions.
    void Load(TMainDictionary& dictionary, const std::string& fileName) {
        dictionary.Open(fileName);
        dictionary.LoadIndex();
    }

    int Count(const std::string& fileName, const std::vector<std::string>& words) {
        if (!words.empty()) throw TUsageError{"Команда count не принимает аргументов"};
        TMainDictionary dictionary;
        Load(dictionary, fileName);
        FOut << dictionary.ArticleCount() << '\n';
        return kDone;
    }

    int Headword(const std::string& fileName, const std::vector<std::string>& words) {
        bool hex = false;
        std::optional<int> number;
        // The number and --hex come in either order. A second number fails the `!number` test and
        // is refused as a wrong argument.
        for (const std::string& w : words) {
            if (w == "--hex") {
                hex = true;
            } else if (!number && ParseInt(w)) {
                number = ParseInt(w);
            } else {
                throw TUsageError{"Неверный аргумент: " + w};
            }
        }
        if (!number) throw TUsageError{"Команде headword нужен номер статьи"};
        TMainDictionary dictionary;
        Load(dictionary, fileName);
        // Articles are numbered from 0, so with four of them 3 is the last and 4 fails. Negative
        // numbers get past ParseInt and are stopped here.
        if (*number < 0 || *number >= dictionary.ArticleCount()) {
            FErr << "Нет статьи с номером " << *number << " (статьи: 0–" << dictionary.LastArticle() << ")\n";
            return kFailed;
        }
        const std::string headword = dictionary.HeadwordText(*number);
        FOut << (hex ? Hex(headword) : GreekToUnicode(headword)) << '\n';
        return kDone;
    }

    int Find(const std::string& fileName, const std::vector<std::string>& words) {
        if (words.size() != 1) throw TUsageError{"Команде find нужно одно слово"};
        const std::string greek = TypedGreek(words[0]);
        TMainDictionary dictionary;
        Load(dictionary, fileName);
        // The typed word is normalized before the search, which is how "bjo~" finds a headword
        // written with accents.
        const std::string key = TMainDictionary::NormalizeKey(greek);
        const TNearest nearest = dictionary.FindNearest(key);
        // A word without an exact match is still an answer: the status stays kDone, and the second
        // column, or -1 in the first, tells the cases apart.
        FOut << nearest.Article << '\t' << (nearest.Exact ? 1 : 0) << '\n';
        return kDone;
    }

    // A word in Unicode Greek, or typed in the Vorda000 transcription.
    static std::string TypedGreek(const std::string& word) {
        // One byte from 0x80 up makes the whole word Unicode, so a word mixing Latin and Greek
        // letters is not read as transcription.
        const bool ascii = std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii) return GlyphTextToGreek(word);
        std::string internal;
        std::size_t offset = 0;
        // On failure `offset` is the byte where conversion stopped; the message quotes the word
        // from there to its end.
        if (!UnicodeToGreek(word, internal, offset)) {
            throw TUsageError{"В слове «" + word + "» не греческий знак: «" + word.substr(offset) + "»"};
        }
        return internal;
    }

    std::ostream& FOut;
    std::ostream& FErr;
};

}  // namespace

// Exceptions of other types pass through to the caller.
int RunVordaCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        return TCli(out, err).Run(args);
    } catch (const TUsageError& e) {
        err << e.Message << "\nСправка: vorda-cli --help\n";
        return kUsage;
    } catch (const TException& e) {
        err << e.what() << '\n';
        return kFailed;
    }
}
