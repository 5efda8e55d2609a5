// Rendering every article of the full-size dictionary to RTF, and reading
// that RTF back into the document model.

#include <benchmark/benchmark.h>

#include "bench/BenchDictionary.h"
#include "dictionary/text/UnitVorda000Render.h"
#include "richtext/RtfReader.h"

namespace {

void BM_RenderArticle(benchmark::State& state) {
    TMainDictionary& dictionary = BenchDictionary().Dictionary;
    const TRenderOptions options;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        // One buffer serves a whole pass: clear() empties it between articles, and its capacity is
        // normally reused rather than allocated again.
        std::string out;
        for (int n = 0; n < dictionary.ArticleCount(); ++n) {
            out.clear();
            RenderArticle(dictionary.ArticleView(n), out, options);
            // Grows in every iteration, so the total needs no multiplying by the iteration count,
            // unlike the size in BM_ReadRenderedRtf.
            bytes += static_cast<std::int64_t>(dictionary.ArticleView(n).size());
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(bytes);  // article bytes rendered
}
BENCHMARK(BM_RenderArticle)->Unit(benchmark::kMillisecond);

void BM_ReadRenderedRtf(benchmark::State& state) {
    TMainDictionary& dictionary = BenchDictionary().Dictionary;
    std::vector<std::string> documents;
    std::int64_t size = 0;
    // Rendered before the timed loop, so that only ReadRtf is measured; the RTF of all articles is
    // held in memory at once.
    for (int n = 0; n < dictionary.ArticleCount(); ++n) {
        documents.emplace_back();
        RenderArticle(dictionary.ArticleView(n), documents.back(), {});
        size += static_cast<std::int64_t>(documents.back().size());
    }
    for (auto _ : state) {
        for (const std::string& rtf : documents) benchmark::DoNotOptimize(ReadRtf(rtf));
    }
    state.SetBytesProcessed(size * state.iterations());  // RTF bytes read
    // The size of one pass, whatever the number of iterations, in decimal megabytes: 5,000,000
    // bytes show as 5.
    state.counters["rtf_MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(BM_ReadRenderedRtf)->Unit(benchmark::kMillisecond);

}  // namespace
