#include "dictionary/tools/ToolCommands.h"

#include <filesystem>
#include <iterator>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/engine/ReleaseManifest.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/tools/ArticleCompiler.h"
#include "dictionary/tools/DictionarySource.h"
#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/Terminal.h"
#include "platform/WholeFile.h"

namespace {

constexpr const char* kBuildUsage =
    "Использование: vorda-build ИСХОДНИК... -o ПАПКА   (ИСХОДНИК «-» — стандартный ввод)\n"
    "       vorda-build --manifest -o ПАПКА\n"
    "Собирает словарь (vorda.dic, vorda.idx, vorda.idz, vorda.wrd) в ПАПКЕ и\n"
    "записывает рядом vorda.manifest — размеры файлов для проверки при запуске\n"
    "vorda; с --manifest только обновляет его.\n"
    "Формат исходника описан в dictionary/data/README.md.\n";

constexpr const char* kDumpUsage =
    "Использование: vorda-dump ПАПКА -o ИСХОДНИК\n"
    "Записывает словарь из ПАПКИ (vorda.dic и соседние файлы) как исходник\n"
    "для vorda-build; «-o -» выводит его на стандартный вывод.\n";

// A tool's command line: the words before and after "-o".
struct TToolLine {
    std::vector<std::string> Inputs;
    std::string Output;
    bool ManifestOnly = false;
};

TToolLine ParseToolLine(const std::vector<std::string>& args) {
    TToolLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h" || args[i] == "--version") {
            continue;  // answered before
        } else if (args[i] == "--manifest") {
            line.ManifestOnly = true;
        } else if (args[i] == "-o") {
            if (i + 1 >= args.size()) throw TUsageError{"После -o нужен путь"};
            line.Output = args[++i];
        } else {
            line.Inputs.push_back(args[i]);
        }
    }
    return line;
}

}  // namespace

int RunVordaBuild(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    return RunGuarded("vorda-build", err, [&] {
        const TToolLine line = ParseToolLine(args);
        if (const auto answered = AnswerHelpOrVersion(args, "vorda-build", kBuildUsage, out))
            return *answered;
        if (line.ManifestOnly && line.Inputs.empty() && !line.Output.empty()) {
            WriteReleaseManifest(line.Output);
            return kExitDone;
        }
        if (line.Inputs.empty() || line.Output.empty())
            throw TUsageError{"Нужны исходники и -o ПАПКА"};
        std::vector<TSourceText> sources;
        for (const std::string& input : line.Inputs) {
            if (input == "-") {  // the standard input
                sources.push_back({"-", std::string(std::istreambuf_iterator<char>(in),
                                                    std::istreambuf_iterator<char>())});
                continue;
            }
            std::optional<std::string> content = ReadWholeFile(input);
            if (!content) {
                // Why it could not be read, in the words of the user.
                std::error_code error;
                if (std::filesystem::is_directory(input, error))
                    throw TException(input + " — папка, а не исходник словаря");
                if (std::filesystem::exists(input, error))
                    throw TException(input + " — не обычный файл");
                throw TException("Не могу прочитать файл " + input);
            }
            sources.push_back({input, std::move(*content)});
        }
        const TCompiledDictionary compiled = CompileDictionarySources(sources);
        if (compiled.Articles.empty()) {
            std::string names;
            for (const std::string& input : line.Inputs)
                names += (names.empty() ? "" : ", ") + input;
            throw TException("В исходнике нет ни одной статьи: " + names);
        }
        const TDictionaryImage image = BuildDictionaryImage(compiled.Articles);
        std::error_code error;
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
        dictionary.Open(line.Inputs[0] + "/vorda.dic");
        dictionary.LoadIndex();
        const std::string source = DumpDictionary(dictionary);
        if (line.Output == "-") {
            out << source;
        } else {
            TAtomicFileWriter file(line.Output);
            file.Write(source);
            file.Commit();
        }
        return kExitDone;
    });
}
