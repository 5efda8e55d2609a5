// The run that reads only the articles a prefilter points at: the articles
// lie back to back in the mapping, so the prefilter sweeps their bytes a
// thousand articles at a time (one progress report apart) and the exact
// matcher reads an article only when a candidate in it passes the check of
// its word run. Articles with notes are read as a full scan reads them.

#include <algorithm>
#include <optional>

#include "dictionary/engine/LetterPairCounts.h"
#include "dictionary/engine/SearchPrefilter.h"
#include "dictionary/engine/SearchRun.h"
#include "dictionary/engine/UnitDictionary.h"

namespace {

// The articles holding a candidate that passes its run check, in order.
class TCandidateArticles {
public:
    TCandidateArticles(const TMainDictionary& dictionary, const TSearchPrefilter& filter)
        : FDictionary(dictionary), FFilter(filter), FReadEnd(Entry(dictionary.ArticleCount())) {}

    // The first such article in from ... to, or to + 1 when there is none.
    int Next(int from, int to) {
        const unsigned char* end = Entry(to + 1);
        const unsigned char* p = std::max(FScanned, Entry(from));
        while ((p = FFilter.NextCandidate(p, end, FReadEnd)) != end) {
            const int article = ArticleAt(p, from, to);
            const std::string_view text = FDictionary.ArticleView(article);
            const auto* textBegin = reinterpret_cast<const unsigned char*>(text.data());
            if (p >= textBegin && p < textBegin + text.size() &&
                FFilter.RunHoldsLiteral(text, static_cast<std::size_t>(p - textBegin))) {
                FScanned = Entry(article + 1);
                return article;
            }
            ++p;
        }
        FScanned = end;
        return to + 1;
    }

private:
    const unsigned char* Entry(int n) const {
        return FDictionary.Articles()[static_cast<std::size_t>(n)].EntryText;
    }
    // The article whose bytes (frame included) hold p.
    int ArticleAt(const unsigned char* p, int from, int to) const {
        const auto& articles = FDictionary.Articles();
        const auto after = std::upper_bound(
            articles.begin() + from, articles.begin() + to + 1, p,
            [](const unsigned char* q, const TArticleEntry& entry) { return q < entry.EntryText; });
        return static_cast<int>(after - articles.begin()) - 1;
    }

    const TMainDictionary& FDictionary;
    const TSearchPrefilter& FFilter;
    const unsigned char* FReadEnd;
    const unsigned char* FScanned = nullptr;  // no candidate passed before this
};

}  // namespace

std::optional<TSearchPrefilter> TSearchRun::BestPrefilter(const TLetterPairCounts& letters,
                                                          double maxCandidateShare) const {
    // Every hit holds a match of every word, so the word with the fewest
    // candidates is the one to look for.
    std::optional<TSearchPrefilter> best;
    for (int i = 0; i < FWordCount; ++i) {
        std::optional<TSearchPrefilter> filter =
            TSearchPrefilter::For(FSlots[i], letters, maxCandidateShare);
        if (filter && (!best || filter->Candidates() < best->Candidates()))
            best = std::move(filter);
    }
    return best;
}

TSearchOutcome TSearchRun::Run(const TMainDictionary& dictionary, int first, std::size_t maxCount,
                               TWordList& list, const TSearchProgress* progress,
                               const bool& cancelled, const TSearchPrefilter* filter) {
    Begin(dictionary, maxCount);
    if (filter == nullptr || dictionary.ArticleCount() == 0)
        return RunEveryArticle(first, list, progress, cancelled);
    return RunPrefiltered(*filter, first, list, progress, cancelled);
}

TSearchOutcome TSearchRun::RunPrefiltered(const TSearchPrefilter& filter, int first,
                                          TWordList& list, const TSearchProgress* progress,
                                          const bool& cancelled) {
    const auto& articles = FDictionary->Articles();
    const auto hasNotes = [&](int n) {
        return articles[static_cast<std::size_t>(n)].FirstNote != nullptr;
    };
    TCandidateArticles candidates(*FDictionary, filter);
    TSearchOutcome outcome;
    const int last = FDictionary->LastArticle();
    for (int n = std::max(first, 0); n <= last;) {
        // Up to the next article a full scan reports progress after.
        const int blockEnd = std::min(last, (n + 999) / 1000 * 1000);
        int candidate = candidates.Next(n, blockEnd);
        for (int a = n; a <= blockEnd; ++a) {
            if (a > candidate) candidate = candidates.Next(a, blockEnd);
            const bool read = a == candidate || hasNotes(a);
            if (read) ScanArticle(a, list);
            // After an article not read nothing changed that a full scan
            // would stop for; but the block's last one has its report.
            if ((read || a == blockEnd) && StopsAfter(a, progress, cancelled, outcome))
                return outcome;
        }
        n = blockEnd + 1;
    }
    return outcome;
}
