// vorda-build: compiles dictionary source files into vorda.dic, vorda.idx,
// vorda.idz and the word table vorda.wrd.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/tools/ArticleCompiler.h"
#include "dictionary/tools/DictionarySource.h"
#include "platform/Exception.h"

namespace {

constexpr const char* kUsage =
    "Использование: vorda-build ИСХОДНИК... -o ПАПКА\n"
    "Собирает словарь (vorda.dic, vorda.idx, vorda.idz, vorda.wrd) в ПАПКЕ.\n"
    "Формат исходника описан в dictionary/data/README.md.\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> inputs;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "-o") {
            if (i + 1 >= argc) break;
            output = argv[++i];
        } else {
            inputs.push_back(arg);
        }
    }
    if (inputs.empty() || output.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        std::vector<TSourceText> sources;
        for (const std::string& input : inputs) {
            std::ifstream in(input, std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            if (!in) {
                std::cerr << "Не могу прочитать файл " << input << '\n';
                return 1;
            }
            sources.push_back({input, content.str()});
        }
        const TCompiledDictionary compiled = CompileDictionarySources(sources);
        const TDictionaryImage image = BuildDictionaryImage(compiled.Articles);
        std::filesystem::create_directories(output);
        WriteDictionaryImage(output + "/vorda.dic", image, &compiled.Words);
        return 0;
    } catch (const TSourceError& e) {
        std::cerr << e.what() << '\n';
    } catch (const TException& e) {
        std::cerr << e.what() << '\n';
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "Не могу создать папку " << output << ": " << e.code().message() << '\n';
    }
    return 1;
}
