// Headword lookup on a dictionary of the largest size the program supports:
// 10,000 typed keys, half of them words of the dictionary, half random.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/engine/TestDictionary.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/tools/SyntheticDictionary.h"

namespace {

constexpr int kArticles = 70540;
constexpr int kKeys = 10000;

struct TBenchDictionary {
    TTempFolder Folder;
    TTempFolder ColdFolder;  // the same dictionary without its letter table
    TMainDictionary Dictionary;
    std::vector<std::string> Keys;

    TBenchDictionary() {
        const TDictionaryImage image = BuildDictionaryImage(MakeSyntheticDictionary(kArticles, 1).Articles);
        const std::string dic = Folder.File("vorda.dic");
        WriteDictionaryImage(dic, image);
        WriteDictionaryImage(ColdFolder.File("vorda.dic"), image);
        std::remove(ColdFolder.File("vorda.idz").c_str());
        Dictionary.Open(dic);
        Dictionary.LoadIndex();
        std::mt19937 random(7);
        const std::string letters = "abcdeghiklmnopqstuvwxy";
        for (int i = 0; i < kKeys; ++i) {
            if (i % 2 == 0) {
                // A word of the dictionary as typed, whole or begun.
                const std::string typed = GreekDisplayText(Dictionary.HeadwordText(random() % kArticles));
                const std::string key = TMainDictionary::NormalizeKey(GlyphTextToGreek(typed));
                Keys.push_back(key.substr(0, 1 + random() % std::max<std::size_t>(key.size(), 1)));
            } else {
                std::string key;
                for (int j = 1 + random() % 8; j > 0; --j) key.push_back(letters[random() % letters.size()]);
                Keys.push_back(key);
            }
        }
    }
};

TBenchDictionary& Bench() {
    static TBenchDictionary bench;
    return bench;
}

// Each lookup timed on its own, so that the median and the 99th percentile
// can be reported besides the mean.
void BM_FindNearest(benchmark::State& state) {
    TBenchDictionary& bench = Bench();
    std::vector<double> nanoseconds;
    nanoseconds.reserve(kKeys);
    for (auto _ : state) {
        nanoseconds.clear();
        for (const std::string& key : bench.Keys) {
            const auto start = std::chrono::steady_clock::now();
            const TNearest nearest = bench.Dictionary.FindNearest(key);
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
    TBenchDictionary& bench = Bench();
    for (auto _ : state) {
        state.PauseTiming();
        TMainDictionary fresh;
        fresh.Open(bench.ColdFolder.File("vorda.dic"));
        fresh.LoadIndex();
        state.ResumeTiming();
        for (const std::string& key : bench.Keys) benchmark::DoNotOptimize(fresh.FindNearest(key));
    }
    state.counters["lookups"] = kKeys;
}
BENCHMARK(BM_FindNearestColdHints)->Unit(benchmark::kMillisecond);

void BM_LoadIndex(benchmark::State& state) {
    TBenchDictionary& bench = Bench();
    for (auto _ : state) {
        TMainDictionary fresh;
        fresh.Open(bench.Dictionary.FileName());
        fresh.LoadIndex();
        benchmark::DoNotOptimize(fresh.ArticleCount());
    }
}
BENCHMARK(BM_LoadIndex)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
