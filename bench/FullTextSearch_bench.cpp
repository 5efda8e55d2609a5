// Full-text search over the whole full-size dictionary (search-bench sets
// it against grep). Every pattern is rare enough that a run covers all
// articles (fewer hits than ListSearchMaxCount = 99).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/BenchDictionary.h"
#include "dictionary/engine/UnitPreference.h"
#include "dictionary/engine/WordDescriptor.h"

namespace {

// A Greek headword key and a Russian word that occur in few articles.
struct TPatterns {
    std::string GreekLiteral;  // internal Greek
    std::string GreekSuffix;   // the literal's last letters, for "*suffix"
    std::string RussianWord;   // Windows-1251
};

const TPatterns& Patterns() {
    static const TPatterns patterns = [] {
        TMainDictionary& dictionary = BenchDictionary().Dictionary;
        TPatterns p;
        p.GreekLiteral = dictionary.HeadwordKey(35000);
        p.GreekSuffix =
            p.GreekLiteral.substr(p.GreekLiteral.size() >= 5 ? p.GreekLiteral.size() - 5 : 0);
        // The first word of the first meaning of a late article (plain Russian).
        for (int n = 50000; p.RussianWord.size() < 5; ++n) {
            const std::string_view text = dictionary.ArticleView(n);
            std::size_t start = 0;
            while (start < text.size() && (text[start] < 0x0A || text[start] > 0x0D)) ++start;
            std::size_t end = start + 1;
            while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0xC0) ++end;
            if (start < text.size())
                p.RussianWord = std::string(text.substr(start + 1, end - start - 1));
        }
        return p;
    }();
    return patterns;
}

void Search(benchmark::State& state, const std::string& searchString) {
    TBenchDictionary& bench = BenchDictionary();
    TPreference preference;
    preference.ListSearchMaxCount = 99;
    bench.Dictionary.SetPreference(&preference);
    int hits = 0;
    for (auto _ : state) {
        TWordList list;
        bench.Dictionary.FullTextSearch(searchString, list, -1, nullptr);
        hits = list.Count();
    }
    state.counters["hits"] = hits;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            bench.Dictionary.Size());
    bench.Dictionary.SetPreference(nullptr);
}

void BM_SearchGreekLiteral(benchmark::State& state) {
    Search(state, "\x08" + Patterns().GreekLiteral);
}
BENCHMARK(BM_SearchGreekLiteral)->Unit(benchmark::kMillisecond);

void BM_SearchGreekStar(benchmark::State& state) {
    Search(state, "\x08*" + Patterns().GreekSuffix);
}
BENCHMARK(BM_SearchGreekStar)->Unit(benchmark::kMillisecond);

void BM_SearchRussianWord(benchmark::State& state) {
    Search(state, "\x07" + Patterns().RussianWord);
}
BENCHMARK(BM_SearchRussianWord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
