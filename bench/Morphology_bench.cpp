// The extended-search driver's analysis: every proposal for one key, over the
// forms of data/greek_forms.txt, each analysed many times.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/text/TypedText.h"
#include "morphology/GreekMorphology.h"

int main() {
    std::ifstream file(MORPHOLOGY_FORMS);
    std::vector<std::string> keys;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        for (std::string word; words >> word;)
            keys.push_back(TMainDictionary::NormalizeKey(TypedGreek(word)));
    }
    const TGreekMorphology morphology;
    std::vector<double> times;
    std::size_t proposals = 0;
    for (int round = 0; round < 200; ++round) {
        for (const std::string& key : keys) {
            const auto start = std::chrono::steady_clock::now();
            proposals += morphology.Analyse(key).size();
            times.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("morphology: %zu forms x 200, %.1f proposals per form\n", keys.size(),
                static_cast<double>(proposals) / static_cast<double>(times.size()));
    std::printf("  one analysis: median %.1f us, p99 %.1f us, max %.1f us\n",
                times[times.size() / 2], times[times.size() * 99 / 100], times.back());
    return 0;
}
