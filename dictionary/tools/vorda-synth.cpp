// vorda-synth: writes the synthetic full-size dictionary (benchmarks, limits).

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/tools/SyntheticDictionary.h"
#include "platform/Exception.h"
#include "platform/Terminal.h"

// Reads the options, then generates the articles, builds the image in memory and writes it. The
// same seed and count give the same dictionary, so measurements can be repeated.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    constexpr const char* kHelp =
        "Использование: vorda-synth -o ПАПКА [--count 70540] [--seed 1]\n"
        "Пишет в ПАПКУ синтетический словарь полного размера (для замеров).\n";
    if (const auto answered = AnswerHelpOrVersion(args, "vorda-synth", kHelp, std::cout))
        return *answered;
    return RunGuarded("vorda-synth", std::cerr, [&] {
        std::string output;
        int count = 70540;
        int seed = 1;
        for (std::size_t i = 0; i < args.size(); ++i) {
            // An option standing last has no value, fails both tests below and is reported as a
            // wrong argument.
            const bool hasValue = i + 1 < args.size();
            if (args[i] == "-o" && hasValue) {
                output = args[++i];
            } else if ((args[i] == "--count" || args[i] == "--seed") && hasValue) {
                // Reads ahead without moving i, because args[i] must still name the option for the
                // message and for choosing between count and seed; ++i follows afterwards.
                const std::optional<int> value = ParseInt(args[i + 1]);
                // Zero and negative numbers are refused for both options, so the later cast of the
                // seed to unsigned keeps its value.
                if (!value || *value <= 0)
                    throw TUsageError{"После " + args[i] + " нужно целое число больше 0"};
                (args[i] == "--count" ? count : seed) = *value;
                ++i;
            } else {
                throw TUsageError{"Неверный аргумент: " + args[i]};
            }
        }
        if (output.empty())
            throw TUsageError{"Использование: vorda-synth -o ПАПКА [--count 70540] [--seed 1]"};
        // The time covers generating, building and writing together, not the parsing of options.
        const auto start = std::chrono::steady_clock::now();
        const TSyntheticDictionary dictionary =
            MakeSyntheticDictionary(count, static_cast<std::uint32_t>(seed));
        const TDictionaryImage image = BuildDictionaryImage(dictionary.Articles);
        std::error_code error;
        std::filesystem::create_directories(output, error);
        if (error) throw TException("Не могу создать папку " + output + ": " + error.message());
        // The word table is passed along with the image because the articles contain codes that
        // refer to its rows.
        WriteDictionaryImage(output + "/vorda.dic", image, &dictionary.Words);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << count << " articles, vorda.dic " << image.Dic.size() << " bytes, vorda.idx "
                  << image.Idx.size() << " bytes, vorda.idz " << image.Idz.size() << " bytes, in "
                  << seconds << " s\n";
        return kExitDone;
    });
}
