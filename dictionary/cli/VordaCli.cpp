/*
 * Turns a command line into one run of the dictionary engine: the global options are picked out
 * first, the first remaining word chooses a command method, and that method checks its own
 * arguments, loads the dictionary if it needs one and prints tab-separated fields. Results go to
 * one stream, messages to the other, and the returned number is the exit status. Greek input is
 * read in two steps: TypedWord decodes it before the dictionary is opened, and HeadwordReading may
 * change the reading once the index can be asked. Errors leave the commands as exceptions, which
 * RunVordaCli turns into a message and a status. Nothing passes from one run to the next except
 * the place of the last search, kept in the settings store.
 */
#include "dictionary/cli/VordaCli.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>

#include "dictionary/cli/NoteCommand.h"
#include "dictionary/engine/BookmarksFile.h"
#include "dictionary/engine/ErrorBox.h"
#include "dictionary/engine/SearchProgress.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UnitPreference.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/engine/WordDescriptor.h"
#include "dictionary/text/BetaCode.h"
#include "dictionary/text/GreekUnicode.h"
#include "dictionary/text/TypedText.h"
#include "dictionary/text/UnitVorda000Greek.h"
#include "dictionary/text/UnitVorda000Render.h"
#include "dictionary/text/UnitVorda000Text.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/Terminal.h"
#include "platform/Utf8.h"
#include "richtext/RtfReader.h"

namespace {

// Printed both for --help and for a line without a command. The output columns promised here are
// produced by the command methods, so a change to a field there needs the same change in this
// text.
constexpr const char* kHelp =
    "Использование: vorda-cli [--dict ФАЙЛ] КОМАНДА [АРГУМЕНТЫ]\n"
    "\n"
    "Словарь — vorda.dic рядом с программой, если --dict не называет другой\n"
    "(рядом с ним должны лежать vorda.idx и vorda.idz).\n"
    "\n"
    "Команды:\n"
    "  count                 число статей словаря\n"
    "  headword N [--hex]    заглавное слово статьи N по-гречески (--hex — его байты)\n"
    "  find СЛОВО [--raw] [--beta]\n"
    "                        статья, ближайшая к греческому слову (λόγος, в раскладке\n"
    "                        Vorda000: logo~, или в Beta Code: lo/gos, --beta; слово\n"
    "                        с придыханием или прописной, как a)nh/r или *)aqhnai=os,\n"
    "                        и слово, которое заглавное только в Beta Code, узнаются\n"
    "                        и без --beta): «N<TAB>1» — точно, «N<TAB>0» — ближайшая,\n"
    "                        «-1<TAB>0» — нет такой буквы; затем ее заглавное слово\n"
    "                        (без него с --raw)\n"
    "  search [--max N] [--continue] [--raw] [--beta] СЛОВА...\n"
    "                        полнотекстовый поиск по статьям и заметкам (папка User рядом\n"
    "                        со словарем, а если в его папку нельзя писать — папка\n"
    "                        $XDG_DATA_HOME/Quell/Vorda/User): греческие слова в раскладке "
    "Vorda000 или\n"
    "                        по-гречески, русские — по-русски (язык — по первой букве);\n"
    "                        в словах допустимы ! * ? (…) […]; --beta — греческие слова\n"
    "                        в Beta Code (*logos — окончание, *)aqh — прописная Α).\n"
    "                        --max — число находок за один проход (1–99, по умолчанию\n"
    "                        из настроек); --continue продолжает прошлый поиск тех же\n"
    "                        слов (его место хранится в настройках, ключ\n"
    "                        Software\\Quell\\Vorda\\Cli).\n"
    "                        Строка находки: статья, заглавное слово, начало и длина\n"
    "                        выделения, файл заметок и находка в ее словах (без них\n"
    "                        с --raw); после них — есть ли еще находки. Ничего не\n"
    "                        найдено — код выхода 1\n"
    "  article N [--rtf|--text]\n"
    "                        статья N: RTF, как его показывает словарь (с размерами и цветами\n"
    "                        из настроек), или текст (по умолчанию)\n"
    "  extended СЛОВО [--beta]\n"
    "                        расширенный поиск через драйвер extend.so рядом с программой\n"
    "                        (слово — как у find)\n"
    "  notes ФАЙЛ.not [--raw]\n"
    "                        заметки файла: статья, заглавное слово, текст заметки\n"
    "                        (--raw — номер статьи и байты заметки)\n"
    "  bookmarks ФАЙЛ.bmr [--raw]\n"
    "                        закладки: статья, заглавное слово, в заметке ли, файл заметок,\n"
    "                        начало и длина выделения (--raw — заглавное слово байтами)\n"
    "  note ФАЙЛ.rtf [--raw] [--add N --to ИМЯ]\n"
    "                        заметка, написанная в текстовом процессоре по правилам\n"
    "                        редактора заметок: проверка и перевод во внутренний вид,\n"
    "                        вывод как у article --text (--raw — байты); ошибка — сообщение\n"
    "                        редактора и позиция знака, код выхода 1. --add N --to ИМЯ\n"
    "                        сохраняет ее заметкой к статье N в User/ИМЯ.not\n"
    "  --help                эта справка\n";

// Where the terminal front end keeps the place of its last search.
constexpr const char* kCliKey = "Software\\Quell\\Vorda\\Cli";

// Messages the window would show in its message box go to stderr.
class TStderrErrorBox : public IErrorBox {
public:
    explicit TStderrErrorBox(std::ostream& err) : FErr(err) {}
    void ErrorBox(const std::string& message) override {
        // Line ends as the terminal writes them.
        for (std::size_t i = 0; i < message.size(); ++i) {
            // Drops a CR only when an LF follows: "a\r\nb" comes out as "a\nb", while a lone CR
            // stays. The size test comes before the look at the next character, so a CR that ends
            // the message is not compared with anything past it.
            if (message[i] != '\r' || i + 1 >= message.size() || message[i + 1] != '\n')
                FErr << message[i];
        }
        FErr << '\n';
    }

private:
    // Held by reference: the stream has to live as long as the box.
    std::ostream& FErr;
};

// A progress line on a terminal; nothing when stderr is not one.
class TTerminalProgress {
public:
    // Comparing addresses lets only the real std::cerr qualify. A test that passes a string stream
    // gets no progress text even when descriptor 2 is a terminal.
    explicit TTerminalProgress(std::ostream& err)
        : FErr(err), FShown(&err == &std::cerr && isatty(2)) {
        // The callback captures this, so the object must stay where it was built for as long as a
        // search holds its report.
        if (FShown)
            FReport.ShowPercent = [this](int percent) {
                // The leading \r returns to the start of the line, so each percentage overwrites
                // the one before. No newline ends the text, hence the explicit flush.
                FErr << "\rПоиск: " << percent << "%" << std::flush;
            };
    }
    // What the search reports to.
    const TSearchProgress* Report() const { return &FReport; }
    // Wipes the progress line and puts the cursor back at its start; to be called before anything
    // else is printed. The blanks have to cover the longest line, "Поиск: 100%", which takes 11
    // columns.
    void Done() {
        if (FShown) FErr << "\r            \r" << std::flush;
    }

private:
    std::ostream& FErr;
    bool FShown;
    TSearchProgress FReport;
};

// Holds nothing but the two streams. Each command builds its own dictionary and settings objects,
// so no command depends on what another left behind.
class TCli {
public:
    TCli(std::ostream& out, std::ostream& err) : FOut(out), FErr(err) {}

    // Scans the whole line before choosing a command, so "count --dict X" and "--dict X count" do
    // the same. The scan goes left to right and --help or --version answers at once, whatever
    // follows it. Words it does not know are handed on untouched for the command to judge.
    int Run(std::vector<std::string> args) {
        std::string dictionary = ProgramFolder() + "/vorda.dic";
        std::vector<std::string> words;
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--help" || args[i] == "-h") {
                FOut << kHelp;
                return kExitDone;
            }
            // The answer is dereferenced without a test because the one argument passed is already
            // known to be --version.
            if (args[i] == "--version")
                return *AnswerHelpOrVersion({args[i]}, "vorda-cli", kHelp, FOut);
            if (args[i] == "--dict") {
                if (i + 1 >= args.size()) throw TUsageError{"После --dict нужен путь к словарю"};
                // Steps over the value so that it is not taken for a command. With several --dict
                // options the last one wins.
                dictionary = args[++i];
                // The dictionary's folder names its vorda.dic.
                std::error_code error;
                // The overload with an error code does not throw for a missing path: it answers
                // false, the path stays as given, and CheckReadable later reports it by that name.
                if (std::filesystem::is_directory(dictionary, error)) dictionary += "/vorda.dic";
                continue;
            }
            words.push_back(args[i]);
        }
        // The same help as --help, but the status tells a script that the line was incomplete.
        if (words.empty()) {
            FOut << kHelp;
            return kExitUsage;
        }
        // Copied, not referenced: the erase below moves the remaining words down over the first
        // one.
        const std::string command = words[0];
        words.erase(words.begin());
        if (command == "count") return Count(dictionary, words);
        if (command == "headword") return Headword(dictionary, words);
        if (command == "find") return Find(dictionary, words);
        if (command == "search") return Search(dictionary, words);
        if (command == "article") return Article(dictionary, words);
        if (command == "extended") return Extended(dictionary, words);
        if (command == "notes") return Notes(dictionary, words);
        // The one command that is not given the dictionary path, since a bookmarks file carries
        // its own headwords.
        if (command == "bookmarks") return Bookmarks(words);
        if (command == "note") return RunNoteCommand(dictionary, words, FOut, FErr);
        throw TUsageError{"Неизвестная команда: " + command};
    }

private:
    // Leaves the dictionary opened and indexed, ready for lookups, or throws. Both files are
    // tested before the engine touches either, so a missing index is reported under its own name.
    void Load(TMainDictionary& dictionary, const std::string& fileName) {
        // The terminal names the file it could not read and why; the
        // dictionary's own messages are the window's.
        CheckReadable(fileName);
        // The index is found by extension next to the dictionary: "x/vorda.dic" gives
        // "x/vorda.idx".
        CheckReadable(ChangeFileExt(fileName, ".idx"));
        dictionary.Open(fileName);
        dictionary.LoadIndex();
    }

    // Throws a TException naming the path unless it is a regular file this user may read. The file
    // is examined without being opened, which matters for a named pipe: opening one for reading
    // would wait for a writer.
    static void CheckReadable(const std::string& path) {
        // Takes the error number by value, so the calls that build the message cannot change it on
        // the way.
        const auto fail = [&path](int error) {
            const std::string why = error == ENOENT   ? "нет такого файла"
                                    : error == EACCES ? "нет доступа"
                                                      : std::strerror(error);
            throw TException("Не могу открыть файл " + path + ": " + why);
        };
        // The word struct is needed because stat is also the name of the function called next.
        struct stat st {};
        // stat follows symbolic links, so a link to a regular file passes the checks below.
        if (::stat(path.c_str(), &st) != 0) fail(errno);
        if (S_ISDIR(st.st_mode)) throw TException(path + " — папка, а не файл словаря");
        if (!S_ISREG(st.st_mode)) throw TException(path + " — не обычный файл");
        if (::access(path.c_str(), R_OK) != 0) fail(errno);
    }

    // Whether the dictionary has article `number`; says so on stderr when not.
    bool HasArticle(const TMainDictionary& dictionary, int number) {
        // Numbers start at 0, so the count itself is already outside: with four articles 4 is
        // refused and the message gives 0–3. Callers answer this with the failure status, not the
        // one for bad arguments.
        if (number >= 0 && number < dictionary.ArticleCount()) return true;
        FErr << "Нет статьи с номером " << number << " (статьи: 0–" << dictionary.LastArticle()
             << ")\n";
        return false;
    }

    int Count(const std::string& fileName, const std::vector<std::string>& words) {
        // Tested before loading, so a wrong command line is reported as such even when the
        // dictionary is absent.
        if (!words.empty()) throw TUsageError{"Команда count не принимает аргументов"};
        TMainDictionary dictionary;
        Load(dictionary, fileName);
        FOut << dictionary.ArticleCount() << '\n';
        return kExitDone;
    }

    int Headword(const std::string& fileName, const std::vector<std::string>& words) {
        bool hex = false;
        std::optional<int> number;
        // The flag may stand before or after the number. A second number is refused, because the
        // branch that reads one is closed once number is set.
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
        if (!HasArticle(dictionary, *number)) return kExitFailed;
        const std::string headword = dictionary.HeadwordText(*number);
        // The headword comes in the dictionary's own bytes. In the tests "61 C0 67 72" with --hex
        // is the same headword that is shown as αής without it.
        FOut << (hex ? HexBytes(headword) : GreekToUnicode(headword)) << '\n';
        return kExitDone;
    }

    int Find(const std::string& fileName, const std::vector<std::string>& arguments) {
        bool raw = false, beta = false;
        const std::vector<std::string> words =
            WithoutFlag(WithoutRaw(arguments, raw), "--beta", beta);
        if (words.size() != 1) throw TUsageError{"Команде find нужно одно слово"};
        // Decoded before the dictionary is opened: a word typed wrong fails at once, whatever the
        // state of the files.
        const std::string typed = TypedWord(words[0], beta);
        TMainDictionary dictionary;
        Load(dictionary, fileName);
        // The reading is settled first and normalized after. The normalized key ignores accents
        // and capitals, which is why both "Λόγος" and "bjo~" find their articles exactly.
        const std::string key =
            TMainDictionary::NormalizeKey(HeadwordReading(dictionary, words[0], beta, typed));
        const TNearest nearest = dictionary.FindNearest(key);
        // The article is -1 when nothing is near, printed as "-1" and "0" with the failure status.
        // An inexact neighbour still counts as success: "a/" gives 0 and 0 in the tests, with
        // status 0.
        FOut << nearest.Article << '\t' << (nearest.Exact ? 1 : 0);
        // For people the headword follows; the first two fields keep their places.
        if (!raw)
            FOut << '\t'
                 << (nearest.Article >= 0 ? ShownHeadword(dictionary.HeadwordText(nearest.Article))
                                          : std::string());
        FOut << '\n';
        return nearest.Article >= 0 ? kExitDone : kExitFailed;  // nothing found, like grep
    }

    // Runs one pass of the full-text search, prints its hits, then records where it stopped. The
    // settings store is used at both ends: the old place is read before the search and the new one
    // is written after it.
    int Search(const std::string& fileName, const std::vector<std::string>& arguments) {
        // WithoutFlag and WithoutRaw only ever set their flag to true, so both have to start as
        // false.
        bool raw = false, beta = false;
        const std::vector<std::string> words =
            WithoutFlag(WithoutRaw(arguments, raw), "--beta", beta);
        bool continueSearch = false;
        std::optional<int> maxCount;
        std::vector<std::string> pattern;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] == "--continue") {
                continueSearch = true;
            } else if (words[i] == "--max") {
                // A missing value and one that is not a number both leave maxCount empty, so the
                // single test below refuses them together with numbers out of range.
                maxCount = i + 1 < words.size() ? ParseInt(words[++i]) : std::nullopt;
                if (!maxCount || *maxCount < 1 || *maxCount > 99)
                    throw TUsageError{"После --max нужно число от 1 до 99"};
            } else {
                pattern.push_back(words[i]);
            }
        }
        if (pattern.empty()) throw TUsageError{"Команде search нужны слова для поиска"};
        const std::string searchString = SearchString(pattern, beta);

        TSettingsStore store;
        TPreference preference;
        preference.LoadFromRegistry(store);
        // Overrides the stored limit for this run only; the preference object is not written back
        // here.
        if (maxCount) preference.ListSearchMaxCount = *maxCount;
        TMainDictionary dictionary;
        TStderrErrorBox box(FErr);
        // Set before the note files are loaded, so a notes file that cannot be read is named on
        // stderr. The dictionary is given the addresses of the box and the preference, which
        // therefore have to stay alive while it works.
        dictionary.SetErrorBox(&box);
        dictionary.SetPreference(&preference);
        Load(dictionary, fileName);
        // The folder has to be set before LoadNoteFiles is called.
        dictionary.NotesFolder = UserFolderOfDictionary(fileName, ProgramFolder());
        dictionary.LoadNoteFiles();
        // Where the last search of the same words stopped; a stored value
        // outside the dictionary makes the search start from the top.
        int continueAfter = -1;
        // The place counts only for the same search. The encoded search string is compared, not
        // the typed words, so two spellings that encode alike continue each other. It is kept as
        // hex because it may hold control bytes such as \x08.
        if (continueSearch && store.ReadString(kCliKey, "SearchText") == HexBytes(searchString)) {
            // The store holds unsigned numbers. A stored -1 is 0xFFFFFFFF and the cast brings it
            // back to -1; a missing value becomes ~0u and gives the same -1, the start of the
            // dictionary.
            continueAfter =
                static_cast<std::int32_t>(store.ReadNumber(kCliKey, "LastFound").value_or(~0u));
        }
        TWordList list;
        TTerminalProgress progress(FErr);
        // The pass may return more hits than the limit, as an article's hits come together: in the
        // tests a continued search for "речь" with --max 1 prints both hits of article 1.
        const TSearchOutcome outcome =
            dictionary.FullTextSearch(searchString, list, continueAfter, progress.Report());
        // The progress line has to be gone before the hits are printed, as both streams may share
        // the terminal.
        progress.Done();
        for (int i = 0; i < list.Count(); ++i) {
            const TWordDescriptor& hit = *list[i].Descriptor;
            // The selection is counted in bytes of the stored text, markers included. In "kocor
            // \x07речь" the word takes six bytes with its space and the marker is at 6, so the hit
            // is at 7 with length 4. The notes file field stays empty for a hit in the article
            // itself.
            FOut << hit.Index << '\t' << ShownHeadword(hit.Headword) << '\t' << hit.SelStart << '\t'
                 << hit.SelLength << '\t' << Windows1251ToUtf8(hit.NoteFile);
            // A search string that begins with \x08 is a Greek one, and the hit's bytes are
            // decoded accordingly.
            if (!raw) FOut << '\t' << HitContext(dictionary, hit, searchString[0] == '\x08');
            FOut << '\n';
        }
        // A list that filled with the last hit of the dictionary is no
        // promise of more: one more hit is looked for before saying so.
        bool more = outcome.Stop == TSearchStop::ListFull;
        if (more) {
            // A copy, so that the limit of one does not touch the preference used by the main
            // search. The probe fills a list of its own, and outcome keeps the place where the
            // printed hits ended.
            TPreference probe = preference;
            probe.ListSearchMaxCount = 1;
            dictionary.SetPreference(&probe);
            TWordList next;
            dictionary.FullTextSearch(searchString, next, outcome.LastFound, nullptr);
            // The dictionary must not keep pointing at probe, which ends with this block.
            dictionary.SetPreference(&preference);
            more = next.Count() > 0;
        }
        // Goes to the message stream, so the output holds hits and nothing else.
        FErr << (more ? "Есть еще находки: vorda-cli search --continue покажет следующие.\n"
                      : "Поиск дошел до конца словаря.\n");
        // Written after every search, with or without --continue, so that any search can be
        // continued next time. These two values are what the check before the search reads back.
        store.WriteString(kCliKey, "SearchText", HexBytes(searchString));
        store.WriteNumber(kCliKey, "LastFound", static_cast<std::uint32_t>(outcome.LastFound));
        // The place to continue from is kept; a save that failed says so,
        // and is a failure: --continue would not go on from here.
        const bool saved = store.Save();
        // Printed whether or not the save succeeded, as the store may have something to say in
        // both cases.
        if (!store.Notice().empty()) FErr << store.Notice() << '\n';
        if (!saved) return kExitFailed;
        return list.Count() > 0 ? kExitDone : kExitFailed;  // nothing found, like grep
    }

    // Text output is made by rendering the article to RTF and reading that RTF back, so both forms
    // come from one renderer. When --rtf and --text are both given, the later one wins.
    int Article(const std::string& fileName, const std::vector<std::string>& words) {
        bool rtfWanted = false;
        std::optional<int> number;
        for (const std::string& w : words) {
            if (w == "--rtf")
                rtfWanted = true;
            else if (w == "--text")
                rtfWanted = false;
            else if (!number && ParseInt(w))
                number = ParseInt(w);
            else
                throw TUsageError{"Неверный аргумент: " + w};
        }
        if (!number) throw TUsageError{"Команде article нужен номер статьи"};
        TSettingsStore store;
        TPreference preference;
        preference.LoadFromRegistry(store);
        TMainDictionary dictionary;
        Load(dictionary, fileName);
        if (!HasArticle(dictionary, *number)) return kExitFailed;
        std::string rtf;
        TRenderOptions options = preference.RenderOptions();
        // Lets the renderer write out words stored as codes. The options hold only a pointer to
        // the dictionary's table, so the dictionary has to outlive them.
        options.Words = &dictionary.Words();
        RenderArticle(dictionary.ArticleView(*number), rtf, options);
        FOut << (rtfWanted ? rtf : RichTextToUnicode(ReadRtf(rtf)));
        return kExitDone;
    }

    int Extended(const std::string& fileName, const std::vector<std::string>& arguments) {
        bool beta = false;
        const std::vector<std::string> words = WithoutFlag(arguments, "--beta", beta);
        if (words.size() != 1) throw TUsageError{"Команде extended нужно одно слово"};
        const std::string typed = TypedWord(words[0], beta);
        TMainDictionary dictionary;
        Load(dictionary, fileName);
        // Needs the loaded index, so it cannot be joined with the TypedWord call above.
        const std::string greek = HeadwordReading(dictionary, words[0], beta, typed);
        TWordList list;
        // The search string starts with a byte marking what follows as Greek; TypedWord's result
        // does not carry that marker in this form of call.
        dictionary.ExtendedSearchRun(std::string(1, static_cast<char>(mkGreek)) + greek, list,
                                     nullptr);
        for (int i = 0; i < list.Count(); ++i) {
            FOut << list[i].Descriptor->Index << '\t' << ShownHeadword(list[i].Descriptor->Headword)
                 << '\n';
        }
        return list.Count() > 0 ? kExitDone : kExitFailed;  // nothing found, like grep
    }

    // A Greek word typed in Unicode, in the transcription or in Beta Code:
    // Beta Code when `beta` says so or the word holds a breathing or a
    // capital sign. Throws TTypedTextException.
    static std::string TypedWord(const std::string& word, bool beta) {
        // "a)h/s" is taken as Beta Code without the flag because of its breathing. "bi/os" has no
        // such sign and is read as the transcription first; HeadwordReading gives it its second
        // chance.
        return beta || IsSurelyBetaCode(word) ? TypedBetaGreek(word) : TypedGreek(word);
    }

    // `typed`, the word as TypedWord read it, or its Beta Code reading when
    // only that one is a headword.
    static std::string HeadwordReading(TMainDictionary& dictionary, const std::string& word,
                                       bool beta, const std::string& typed) {
        // Exactness is judged on normalized keys, the same way Find looks a word up.
        const auto exact = [&dictionary](const std::string& greek) {
            return dictionary.FindNearest(TMainDictionary::NormalizeKey(greek)).Exact;
        };
        // Keeps the first reading when there is nothing to reconsider: it already was Beta Code,
        // the word is empty or starts with a non-ASCII byte, or it is a headword as it stands. The
        // empty test has to come before word[0]. The lookup stands last, so the index is asked
        // only when the cheaper tests have not decided.
        if (beta || IsSurelyBetaCode(word) || word.empty() ||
            static_cast<unsigned char>(word[0]) >= 0x80 || exact(typed))
            return typed;
        try {
            const std::string asBeta = TypedBetaGreek(word);
            // Only an exact headword changes the reading. Otherwise the nearest article is still
            // sought by the transcription.
            if (exact(asBeta)) return asBeta;
        } catch (const TTypedTextException&) {
            // Not Beta Code either: the transcription it is.
        }
        return typed;
    }

    // The words without `flag`; sets `found` when there was one.
    static std::vector<std::string> WithoutFlag(const std::vector<std::string>& words,
                                                const char* flag, bool& found) {
        // Removes the flag wherever it stands and however often, keeping the order of the rest.
        // `found` is not reset when the flag is absent.
        std::vector<std::string> rest;
        for (const std::string& word : words) {
            if (word == flag)
                found = true;
            else
                rest.push_back(word);
        }
        return rest;
    }

    // The words without a "--raw"; sets `raw` when there was one.
    static std::vector<std::string> WithoutRaw(const std::vector<std::string>& words, bool& raw) {
        std::vector<std::string> rest;
        for (const std::string& word : words) {
            if (word == "--raw")
                raw = true;
            else
                rest.push_back(word);
        }
        return rest;
    }

    // A hit in the few words around it, as people read its text.
    static std::string HitContext(const TMainDictionary& dictionary, const TWordDescriptor& hit,
                                  bool greek) {
        // Copied because a hit in a note replaces it below. The selection counts in the text where
        // the hit was made, so the right text must be chosen before the cut.
        std::string text(dictionary.ArticleView(hit.Index));
        if (!hit.NoteFile.empty()) {
            for (const TUserDictionary* file : dictionary.NoteFiles) {
                if (file->Name() != hit.NoteFile) continue;
                if (const TUserArticle* note = file->FindNote(hit.Index)) text = note->Text();
            }
        }
        // A negative start would turn into a huge number in the cast, and substr throws when the
        // start lies past the end; both are brought into range. A length that is too long is cut
        // by substr itself.
        const auto start = static_cast<std::size_t>(std::max(hit.SelStart, 0));
        std::string bytes = text.substr(std::min(start, text.size()),
                                        static_cast<std::size_t>(std::max(hit.SelLength, 0)));
        // Control bytes inside the selection do not appear in the rendered text, so the word could
        // not be found there with them. The cast keeps Cyrillic bytes, negative where char is
        // signed, from passing as smaller than 0x20.
        bytes.erase(std::remove_if(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                    bytes.end());
        const std::string word = greek ? GreekToUnicode(bytes) : Windows1251ToUtf8(bytes);
        const std::string plain = NoteAsText(text, &dictionary.Words());
        const std::size_t at = plain.find(word);
        // The empty test matters because find reports an empty word at position 0, which would
        // give the start of the text as context.
        if (word.empty() || at == std::string::npos) return word;
        // Three words on either side, cut at spaces so no letter is split.
        std::size_t from = at;
        // Walks back to the fourth space, counting the one right before the word. In "a b c d
        // word" the spaces at 7, 5, 3 and 1 are counted, from stops at 1 and the step below makes
        // it 2, leaving "b c d word".
        for (int words = 0; from > 0 && words < 4;) {
            --from;
            if (plain[from] == ' ') ++words;
        }
        if (from > 0) ++from;
        std::size_t to = at + word.size();
        // The same to the right, but to ends one past the fourth space: in "word b c d e" it stops
        // at 11.
        for (int words = 0; to < plain.size() && words < 4; ++to) {
            if (plain[to] == ' ') ++words;
        }
        // Steps back onto that space to leave it out, so 11 becomes 10 and "word b c d" remains.
        // The fourth space cannot be the last character, since NoteAsText strips trailing spaces;
        // reaching the end therefore means nothing was cut.
        if (to < plain.size()) --to;
        // The ellipsis marks only a side where text was left out.
        return (from > 0 ? "…" : "") + plain.substr(from, to - from) +
               (to < plain.size() ? "…" : "");
    }

    // A note's text as people read it, on one line; the words coded in
    // `words` (a dictionary's table) written out.
    static std::string NoteAsText(const std::string& text,
                                  const TRussianWordTable* words = nullptr) {
        std::string rtf;
        TRenderOptions options;
        options.Words = words;
        RenderArticle(text, rtf, options);
        std::string plain = RichTextToUnicode(ReadRtf(rtf));
        for (char& c : plain) {
            // Tabs separate the fields and newlines the records of the output, so neither may
            // remain inside a text.
            if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        }
        while (!plain.empty() && plain.back() == ' ') plain.pop_back();
        return plain;
    }

    int Notes(const std::string& fileName, const std::vector<std::string>& arguments) {
        bool raw = false;
        const std::vector<std::string> words = WithoutRaw(arguments, raw);
        if (words.empty()) throw TUsageError{"Команде notes нужен файл заметок"};
        if (words.size() > 1) throw TUsageError{"Лишний аргумент: " + words[1]};
        const std::string& path = words[0];
        // The length is tested first, so the subtraction cannot wrap around, and a bare ".not" is
        // refused too.
        if (path.size() <= 4 || path.compare(path.size() - 4, 4, ".not") != 0) {
            throw TUsageError{"Файл заметок должен называться *.not: " + path};
        }
        const std::string name = ExtractFileName(path);
        // The dictionary, when there is one, gives the notes their headwords.
        TMainDictionary dictionary;
        // Raw output prints numbers and bytes alone, so it does not need a dictionary at all.
        bool withDictionary = !raw;
        if (withDictionary) {
            try {
                Load(dictionary, fileName);
            } catch (const TException&) {
                // A dictionary that cannot be loaded does not stop the listing: the notes are read
                // without one, and no message is printed about it.
                withDictionary = false;
            }
        }
        // The name is passed without its four-character extension and in Windows-1251, as the
        // engine keeps names.
        TUserDictionary file(withDictionary ? &dictionary : nullptr,
                             Utf8ToWindows1251(name.substr(0, name.size() - 4)), true,
                             FolderOf(path));
        file.SetPath(path);  // opened as named, whatever its name's characters
        try {
            file.Load();
        } catch (const TException& e) {
            throw TException(Naming(path, e.what()));
        }
        // Printed after the load has succeeded, so a broken file leaves no partial output.
        FOut << "version: " << file.LoadedVersion() << "\nattached: " << (file.Attached() ? 1 : 0)
             << '\n';
        for (int i = 0; i < file.Count(); ++i) {
            const TUserArticle& note = *file.Note(i);
            if (raw) {
                FOut << note.Index() << '\t' << HexBytes(note.Text()) << '\n';
            } else {
                FOut << note.Index() << '\t' << ShownHeadword(note.HeadwordText()) << '\t'
                     << NoteAsText(note.Text()) << '\n';
            }
        }
        return kExitDone;
    }

    int Bookmarks(const std::vector<std::string>& arguments) {
        bool raw = false;
        const std::vector<std::string> words = WithoutRaw(arguments, raw);
        if (words.empty()) throw TUsageError{"Команде bookmarks нужен файл закладок"};
        if (words.size() > 1) throw TUsageError{"Лишний аргумент: " + words[1]};
        TBookmarks bookmarks;
        try {
            bookmarks = ReadBookmarksFile(words[0]);
        } catch (const TException& e) {
            throw TException(Naming(words[0], e.what()));
        }
        FOut << "version: " << bookmarks.Version << '\n';
        // The headword comes from the bookmark itself, so the listing works without any
        // dictionary. In the tests --raw shows "6D 61 69" where the plain form shows ναι.
        for (const auto& b : bookmarks.Items) {
            FOut << b->Index << '\t' << (raw ? HexBytes(b->Headword) : ShownHeadword(b->Headword))
                 << '\t' << (b->InNote ? 1 : 0) << '\t' << Windows1251ToUtf8(b->NoteFile) << '\t'
                 << b->SelStart << '\t' << b->SelLength << '\n';
        }
        return kExitDone;
    }

    // A file's message that names the file.
    static std::string Naming(const std::string& path, const std::string& message) {
        // Avoids naming the file twice: "Cannot open file X" stays as it is, while "Нарушена
        // структура файла" gets the path in front.
        return message.find(path) != std::string::npos ? message : path + ": " + message;
    }

    // The folder part of a path, with the two cases a plain cut would leave empty: "a.not" gives
    // "." and "/a.not" gives "/". "User/a.not" gives "User".
    static std::string FolderOf(const std::string& path) {
        const auto slash = path.rfind('/');
        if (slash == std::string::npos) return ".";
        return slash == 0 ? "/" : path.substr(0, slash);
    }

    // Both streams belong to the caller and have to outlive this object.
    std::ostream& FOut;
    std::ostream& FErr;
};

}  // namespace

// Runs the commands inside RunGuarded, which turns exceptions into a message and an exit status. A
// word that cannot be decoded is rethrown as a usage error first, so it ends with status 2 like
// any other bad argument, not with 1 like a file that cannot be read.
int RunVordaCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunGuarded("vorda-cli", err, [&] {
        try {
            return TCli(out, err).Run(args);
        } catch (const TTypedTextException& e) {
            throw TUsageError{e.what()};  // a word typed wrong
        }
    });
}
