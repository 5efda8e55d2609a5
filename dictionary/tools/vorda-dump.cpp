// vorda-dump: writes a dictionary back as source that vorda-build compiles
// into the same files.

#include <iostream>

#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/tools/DictionarySource.h"
#include "platform/AtomicFile.h"
#include "platform/Exception.h"

namespace {

constexpr const char* kUsage =
    "Использование: vorda-dump ПАПКА -o ИСХОДНИК\n"
    "Записывает словарь из ПАПКИ (vorda.dic и соседние файлы) как исходник\n"
    "для vorda-build; «-o -» выводит его на стандартный вывод.\n";

}  // namespace

int main(int argc, char** argv) {
    std::string folder, output;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "-o" && i + 1 < argc) {
            output = argv[++i];
        } else if (folder.empty()) {
            folder = arg;
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (folder.empty() || output.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        TMainDictionary dictionary;
        dictionary.Open(folder + "/vorda.dic");
        dictionary.LoadIndex();
        const std::string source = DumpDictionary(dictionary);
        if (output == "-") {
            std::cout << source;
        } else {
            TAtomicFileWriter file(output);
            file.Write(source);
            file.Commit();
        }
        return 0;
    } catch (const TException& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
