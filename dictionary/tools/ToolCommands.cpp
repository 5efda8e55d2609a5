/*
 * Runs the two tools as functions that return an exit status. Each parses its words into a
 * TToolLine, answers help or version, and throws TUsageError for a wrong command line or
 * TException for failed work, all inside RunGuarded. A build then takes one of three ways:
 * refreshing the manifest, importing dictionaries of other programs, or compiling Vorda sources
 * into an image and writing the folder. In the last two, writing comes after all input has been
 * read and converted, so bad input stops the run before the folder is touched.
 */
#include "dictionary/tools/ToolCommands.h"

#include <chrono>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <utility>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/engine/ReleaseManifest.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/tools/ArticleCompiler.h"
#include "dictionary/tools/DictionarySource.h"
#include "dictionary/tools/ForeignImport.h"
#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/Terminal.h"
#include "platform/WholeFile.h"

namespace {

constexpr const char* kBuildUsage =
    "Использование: vorda-build [--from ФОРМАТ] [--strict] ФАЙЛ... -o ПАПКА\n"
    "       vorda-build --manifest -o ПАПКА\n"
    "Собирает словарь (vorda.dic, vorda.idx, vorda.idz, vorda.wrd) в ПАПКЕ и\n"
    "записывает рядом vorda.manifest — размеры файлов для проверки при запуске\n"
    "vorda; с --manifest только обновляет его.\n"
    "ФАЙЛ — исходник словаря («-» — стандартный ввод; формат описан в\n"
    "dictionary/data/README.md) или словарь другой программы: DSL (.dsl,\n"
    ".dsl.dz), StarDict (.ifo), dictd (.index), TEI или XDXF (.xml). Формат\n"
    "узнаётся по содержимому файла; --from dsl|stardict|dictd|tei|xdxf|vorda\n"
    "задаёт его. Знаки, которых нет в формате словаря, записываются ближайшими\n"
    "и перечисляются; с --strict сборка от них отказывается. Что становится\n"
    "из каждого формата и каждого знака, описано в dictionary/data/README.md,\n"
    "раздел «Importing dictionaries of other programs».\n";

constexpr const char* kDumpUsage =
    "Использование: vorda-dump ПАПКА -o ИСХОДНИК\n"
    "Записывает словарь из ПАПКИ (vorda.dic и соседние файлы) как исходник\n"
    "для vorda-build; «-o -» выводит его на стандартный вывод.\n";

// A tool's command line: the words before and after "-o".
struct TToolLine {
    // Words that no option claims, in the order given. For a build they are files or "-"; for a
    // dump, the one dictionary folder.
    std::vector<std::string> Inputs;
    // Empty until "-o" is read, which both tools take as a missing "-o"; a repeated "-o" replaces
    // the earlier value.
    std::string Output;
    bool ManifestOnly = false;
    bool Strict = false;
    // Without a value, the format of each input is detected from the input itself.
    std::optional<TDictionaryFormat> Format;
};

// Shared by both tools, so it checks just the form of single options; whether inputs and output
// suit the tool is for the caller to check.
TToolLine ParseToolLine(const std::vector<std::string>& args) {
    TToolLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h" || args[i] == "--version") {
            continue;  // answered before
        } else if (args[i] == "--manifest") {
            line.ManifestOnly = true;
        } else if (args[i] == "--strict") {
            line.Strict = true;
        } else if (args[i] == "--from") {
            // The bound is checked before ++i below steps onto the value. Stepping over it also
            // keeps the loop from taking the value for an input file.
            if (i + 1 >= args.size()) throw TUsageError{"После --from нужен формат"};
            line.Format = DictionaryFormatByName(args[++i]);
            // By now i points at the value, so args[i] in the message is the unknown name, not
            // "--from".
            if (!line.Format)
                throw TUsageError{"Неизвестный формат «" + args[i] +
                                  "»: нужен dsl, stardict, dictd, tei, xdxf или vorda"};
        } else if (args[i] == "-o") {
            if (i + 1 >= args.size()) throw TUsageError{"После -o нужен путь"};
            line.Output = args[++i];
        } else {
            line.Inputs.push_back(args[i]);
        }
    }
    return line;
}

// A progress line on the error stream, for imports that take a while:
// nothing in the first second, then at most twice a second.
class TProgressLine {
public:
    explicit TProgressLine(std::ostream& err) : FErr(err) {}
    // The progress row is rewritten in place and has no line end of its own. This adds one, but
    // only if a row was shown, so a quick import leaves no blank line.
    ~TProgressLine() {
        if (FShown) FErr << "\n";
    }

    // Calls may come as often as the importer likes, since the clock decides which are shown. With
    // calls at 0.9, 1.1, 1.4 and 1.7 seconds, rows appear at 1.1 and 1.7: the first is too early,
    // and 1.4 is only 0.3 after the last row.
    void operator()(std::size_t entries, double part) {
        const auto now = std::chrono::steady_clock::now();
        if (now - FStart < std::chrono::seconds(1) || now - FLast < std::chrono::milliseconds(500))
            return;
        FLast = now;
        FShown = true;
        // "\r" returns to the start of the row to overwrite it, and without a line end the flush
        // is what makes it appear. The cast drops the fraction, so a part of 0.999 shows as 99%.
        FErr << "\rvorda-build: прочитано статей: " << entries << " ("
             << static_cast<int>(part * 100) << "%)" << std::flush;
    }

private:
    std::ostream& FErr;
    std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point FLast{};
    bool FShown = false;
};

// vorda-build on dictionaries of other programs.
int ImportDictionaries(const TToolLine& line, std::ostream& out, std::ostream& err) {
    TImportedDictionary imported;
    {
        // The inner block destroys this object before the report is printed, and an exception does
        // so too, so later messages start on a fresh row. The callback holds it by reference
        // because FLast and FShown must stay in one object.
        TProgressLine progress(err);
        imported = ImportForeignDictionaries(
            line.Inputs, line.Format,
            [&progress](std::size_t entries, double part) { progress(entries, part); });
    }
    // Must stay ahead of WriteImportedDictionary, so that a refused import writes nothing.
    if (line.Strict && imported.Report.HasReplacements())
        throw TException(imported.Report.FirstReplacement() + " (--strict)");
    // The report is split into rows so that each one carries the program's name.
    std::istringstream report(imported.Report.Format());
    for (std::string row; std::getline(report, row);) err << "vorda-build: " << row << "\n";
    // Built before the write because std::move gives `imported` away there, but printed after it,
    // so success is not announced for a write that threw.
    const std::string done = "Словарь «" + imported.About.Title + "»: статей " +
                             std::to_string(imported.Compiled.Articles.size()) + " из " +
                             std::to_string(imported.Entries) + " записей, записан в " +
                             line.Output + "\n";
    WriteImportedDictionary(line.Output, std::move(imported));
    out << done;
    return kExitDone;
}

// A format given with --from decides for all inputs without looking at them. Otherwise each input
// is examined, and "-" counts as a Vorda source without detection. A mixture is a usage error,
// because the two kinds are built by different code.
bool AnyForeign(const TToolLine& line) {
    if (line.Format) return *line.Format != TDictionaryFormat::Vorda;
    bool foreign = false;
    bool ours = false;
    for (const std::string& input : line.Inputs) {
        const bool isForeign =
            input != "-" && DetectDictionaryFormat(input) != TDictionaryFormat::Vorda;
        (isForeign ? foreign : ours) = true;
    }
    if (foreign && ours)
        throw TUsageError{"Исходники Vorda и словари других программ собираются по отдельности"};
    return foreign;
}

}  // namespace

int RunVordaBuild(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    return RunGuarded("vorda-build", err, [&] {
        // Parsing comes first, so "--from" without a value is an error even beside "--help". The
        // parser skips the help words, and AnswerHelpOrVersion finds them in args.
        const TToolLine line = ParseToolLine(args);
        if (const auto answered = AnswerHelpOrVersion(args, "vorda-build", kBuildUsage, out))
            return *answered;
        // Applies only with a folder and no sources. With sources the flag is not looked at again
        // and a build runs; without a folder the next check throws.
        if (line.ManifestOnly && line.Inputs.empty() && !line.Output.empty()) {
            WriteReleaseManifest(line.Output);
            return kExitDone;
        }
        if (line.Inputs.empty() || line.Output.empty())
            throw TUsageError{"Нужны исходники и -o ПАПКА"};
        // --strict matters only on this branch; the compilation below does not consult it.
        if (AnyForeign(line)) return ImportDictionaries(line, out, err);
        std::vector<TSourceText> sources;
        for (const std::string& input : line.Inputs) {
            if (input == "-") {  // the standard input
                // Stream buffer iterators take the bytes as they are, white space included. This
                // reads to the end of the stream, so a second "-" would add an empty source.
                sources.push_back({"-", std::string(std::istreambuf_iterator<char>(in),
                                                    std::istreambuf_iterator<char>())});
                continue;
            }
            std::optional<std::string> content = ReadWholeFile(input);
            if (!content) {
                // Why it could not be read, in the words of the user.
                std::error_code error;
                // The overloads taking an error code do not throw; a query that fails counts as
                // false and falls through to the general message.
                if (std::filesystem::is_directory(input, error))
                    throw TException(input + " — папка, а не исходник словаря");
                if (std::filesystem::exists(input, error))
                    throw TException(input + " — не обычный файл");
                throw TException("Не могу прочитать файл " + input);
            }
            sources.push_back({input, std::move(*content)});
        }
        TCompiledDictionary compiled = CompileDictionarySources(sources);
        // Sources without articles are refused here, before the folder is created. The names are
        // joined as in "a.txt, b.txt".
        if (compiled.Articles.empty()) {
            std::string names;
            for (const std::string& input : line.Inputs)
                names += (names.empty() ? "" : ", ") + input;
            throw TException("В исходнике нет ни одной статьи: " + names);
        }
        // Only Articles is moved out; compiled.Words stays intact for the write below.
        const TDictionaryImage image = BuildDictionaryImage(std::move(compiled.Articles));
        std::error_code error;
        // A folder that already exists is no error, so building again into the same place works.
        std::filesystem::create_directories(line.Output, error);
        if (error)
            throw TException("Не могу создать папку " + line.Output + ": " + error.message());
        WriteDictionaryFolder(line.Output, image, compiled.Words);
        return kExitDone;
    });
}

int RunVordaDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunGuarded("vorda-dump", err, [&] {
        const TToolLine line = ParseToolLine(args);
        if (const auto answered = AnswerHelpOrVersion(args, "vorda-dump", kDumpUsage, out))
            return *answered;
        if (line.Inputs.size() != 1 || line.Output.empty())
            throw TUsageError{"Нужны папка словаря и -o ИСХОДНИК"};
        TMainDictionary dictionary;
        // The input is the folder, not the .dic file; the name is appended here. The index is
        // loaded before the dump is made.
        dictionary.Open(line.Inputs[0] + "/vorda.dic");
        dictionary.LoadIndex();
        const std::string source = DumpDictionary(dictionary);
        if (line.Output == "-") {
            out << source;
        } else {
            // The whole source is already in memory when the file is opened, and Commit comes
            // last, so an exception from Write skips it.
            TAtomicFileWriter file(line.Output);
            file.Write(source);
            file.Commit();
        }
        return kExitDone;
    });
}
