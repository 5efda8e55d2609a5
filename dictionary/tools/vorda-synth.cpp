// vorda-synth: writes the synthetic full-size dictionary (benchmarks, limits).

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/tools/SyntheticDictionary.h"
#include "platform/Exception.h"

int main(int argc, char** argv) {
    std::string output;
    int count = 70540;
    std::uint32_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "-o")
            output = argv[i + 1];
        else if (option == "--count")
            count = std::stoi(argv[i + 1]);
        else if (option == "--seed")
            seed = static_cast<std::uint32_t>(std::stoul(argv[i + 1]));
    }
    if (output.empty() || count <= 0) {
        std::cerr << "Использование: vorda-synth -o ПАПКА [--count 70540] [--seed 1]\n";
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const TSyntheticDictionary dictionary = MakeSyntheticDictionary(count, seed);
        const TDictionaryImage image = BuildDictionaryImage(dictionary.Articles);
        std::filesystem::create_directories(output);
        WriteDictionaryImage(output + "/vorda.dic", image, &dictionary.Words);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << count << " articles, vorda.dic " << image.Dic.size() << " bytes, vorda.idx "
                  << image.Idx.size() << " bytes, vorda.idz " << image.Idz.size() << " bytes, in "
                  << seconds << " s\n";
        return 0;
    } catch (const TException& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
