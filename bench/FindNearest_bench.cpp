// Headword lookup on a dictionary of the largest size the program supports:
// 10,000 typed keys, half of them words of the dictionary, half random.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "bench/BenchDictionary.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/text/UnitVorda000Greek.h"

namespace {

constexpr int kArticles = TBenchDictionary::kArticles;
constexpr int kKeys = 10000;

// 10,000 typed keys: half of them words of the dictionary, whole or begun,
// half random letters.
const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        TMainDictionary& dictionary = BenchDictionary().Dictionary;
        std::vector<std::string> result;
        std::mt19937 random(7);
        const std::string letters = "abcdeghiklmnopqstuvwxy";
        for (int i = 0; i < kKeys; ++i) {
            if (i % 2 == 0) {
                const std::string typed = GreekDisplayText(
                    dictionary.HeadwordText(static_cast<int>(random() % kArticles)));
                const std::string key = TMainDictionary::NormalizeKey(GlyphTextToGreek(typed));
                result.push_back(
                    key.substr(0, 1 + random() % std::max<std::size_t>(key.size(), 1)));
            } else {
                std::string key;
                for (int j = 1 + static_cast<int>(random() % 8); j > 0; --j)
                    key.push_back(letters[random() % letters.size()]);
                result.push_back(key);
            }
        }
        return result;
    }();
    return keys;
}

// Each lookup timed on its own, so that the median and the 99th percentile
// can be reported besides the mean.
void BM_FindNearest(benchmark::State& state) {
    TMainDictionary& dictionary = BenchDictionary().Dictionary;
    const std::vector<std::string>& keys = Keys();
    std::vector<double> nanoseconds;
    nanoseconds.reserve(kKeys);
    for (auto _ : state) {
        nanoseconds.clear();
        for (const std::string& key : keys) {
            const auto start = std::chrono::steady_clock::now();
            const TNearest nearest = dictionary.FindNearest(key);
            const auto stop = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(nearest);
            nanoseconds.push_back(std::chrono::duration<double, std::nano>(stop - start).count());
        }
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    state.counters["lookups"] = kKeys;
    state.counters["median_ns"] = nanoseconds[nanoseconds.size() / 2];
    state.counters["p99_ns"] = nanoseconds[nanoseconds.size() * 99 / 100];
    state.counters["max_ns"] = nanoseconds.back();
}
BENCHMARK(BM_FindNearest)->Unit(benchmark::kMillisecond);

// The first lookups of a session, before the letter table has learned
// anything: a dictionary without its .idz file.
void BM_FindNearestColdHints(benchmark::State& state) {
    TBenchDictionary& bench = BenchDictionary();
    const std::vector<std::string>& keys = Keys();
    for (auto _ : state) {
        state.PauseTiming();
        TMainDictionary fresh;
        fresh.Open(bench.ColdFolder.File("vorda.dic"));
        fresh.LoadIndex();
        state.ResumeTiming();
        for (const std::string& key : keys) benchmark::DoNotOptimize(fresh.FindNearest(key));
    }
    state.counters["lookups"] = kKeys;
}
BENCHMARK(BM_FindNearestColdHints)->Unit(benchmark::kMillisecond);

void BM_LoadIndex(benchmark::State& state) {
    TBenchDictionary& bench = BenchDictionary();
    for (auto _ : state) {
        TMainDictionary fresh;
        fresh.Open(bench.FileName());
        fresh.LoadIndex();
        benchmark::DoNotOptimize(fresh.ArticleCount());
    }
}
BENCHMARK(BM_LoadIndex)->Unit(benchmark::kMillisecond);

}  // namespace
