// Full-text search over the whole full-size dictionary, and grep -c -F over
// the same file as a yardstick. Every pattern is rare enough that a run
// covers all articles (fewer hits than ListSearchMaxCount = 99).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/BenchDictionary.h"
#include "dictionary/engine/UnitPreference.h"
#include "dictionary/engine/WordDescriptor.h"

extern char** environ;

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

// grep -c -F of the Russian word on the same vorda.dic: the yardstick.
void BM_GrepRussianWord(benchmark::State& state) {
    const std::string file = BenchDictionary().FileName();
    const std::string word = Patterns().RussianWord;
    for (auto _ : state) {
        std::vector<char*> argv = {const_cast<char*>("grep"),       const_cast<char*>("-c"),
                                   const_cast<char*>("-F"),         const_cast<char*>(word.c_str()),
                                   const_cast<char*>(file.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawnp(&pid, "grep", &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("grep cannot be started");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            BenchDictionary().Dictionary.Size());
}
BENCHMARK(BM_GrepRussianWord)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
