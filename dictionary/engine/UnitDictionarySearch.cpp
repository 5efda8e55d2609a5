// Searches over the dictionary: headword search, full-text search (the scan
// itself is TSearchRun's), extended search through the outside driver.

#include <algorithm>

#include "dictionary/engine/ExtendedSearch.h"
#include "dictionary/engine/LetterPairCounts.h"
#include "dictionary/engine/SearchProgress.h"
#include "dictionary/engine/SearchRun.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UnitPreference.h"
#include "dictionary/engine/WordDescriptor.h"
#include "platform/Exception.h"

int TMainDictionary::FindHeadword(std::string_view s) {
    return FindHeadwordNearest(s).Article;
}

TNearest TMainDictionary::FindHeadwordNearest(std::string_view s) {
    TSearchParm slot;
    TSearchRun::ParseWord(s, slot);
    if (!slot.IsGreek || slot.Count != 1 || slot.Longest != 0) return {};
    const std::string key = NormalizeKey(slot.Parts[0].Text);
    const TNearest nearest = FindNearest(key);
    // No headword ends in σ: a word typed so means the one that ends in ς,
    // which a longer word sharing its other letters would otherwise hide.
    if (!nearest.Exact && !key.empty() && key.back() == 's') {
        std::string final = key;
        final.back() = 'r';
        if (const TNearest ending = FindNearest(final); ending.Exact) return ending;
    }
    return nearest;
}

void TMainDictionary::ExtendedSearchRun(std::string_view s, TWordList& list,
                                        const TSearchProgress* progress) {
    if (!FExtendedSearch) {
        // Kept even when loading fails: the failure is reported only once.
        FExtendedSearch = std::make_unique<TDllExtendedSearch>();
        FExtendedSearch->Load(DriverFolder);
    }
    TSearchParm slot;
    TSearchRun::ParseWord(s, slot);
    if (!slot.IsGreek || slot.Count != 1 || slot.Longest != 0) return;
    const std::string key = NormalizeKey(slot.Parts[0].Text);
    const auto add = [&](int n) {
        list.Add(std::make_unique<TWordDescriptor>(n, HeadwordText(n)));
    };
    Cancelled = false;
    const TNearest nearest = FindNearest(key);
    if (nearest.Exact) {
        add(nearest.Article);
        return;
    }
    std::string proposal = FExtendedSearch->GetFirstWord(key);
    if (progress != nullptr) progress->ProcessPendingWork();
    while (!Cancelled && !proposal.empty()) {
        const TNearest found = FindNearest(proposal);
        if (found.Exact) add(found.Article);
        if (progress != nullptr) {
            progress->Progress(FExtendedSearch->GetPercent());
            progress->ProcessPendingWork();
        }
        proposal = FExtendedSearch->GetNextWord();
    }
}

const TLetterPairCounts& TMainDictionary::LetterPairs(bool greek) {
    std::unique_ptr<TLetterPairCounts>& pairs = FLetterPairs[greek ? 1 : 0];
    if (!pairs) {
        const auto* begin = FArticleCount > 0 ? FArticles.front().EntryText : nullptr;
        const auto* end = FArticleCount > 0 ? FArticles.back().EntryText : nullptr;
        pairs = std::make_unique<TLetterPairCounts>(
            std::string_view(reinterpret_cast<const char*>(begin),
                             static_cast<std::size_t>(end - begin)),
            TPrefilterScript{greek});
    }
    return *pairs;
}

TSearchOutcome TMainDictionary::FullTextSearch(std::string_view s, TWordList& list,
                                               int continueAfter, const TSearchProgress* progress) {
    TSearchRun run(s);
    if (!run.Valid()) throw TException(kBadSearchStringMessage);
    Cancelled = false;
    // A continuation point outside the dictionary (a stale or damaged one)
    // starts from the top.
    const int first = continueAfter >= 0 && continueAfter <= LastArticle() ? continueAfter + 1 : 0;
    const std::optional<TSearchPrefilter> filter =
        run.BestPrefilter(LetterPairs(run.Slot(0).IsGreek), TSearchPrefilter::kWorthwhileShare);
    return run.Run(*this, first,
                   static_cast<std::size_t>(std::max(1, Preference().ListSearchMaxCount)), list,
                   progress, Cancelled, filter ? &*filter : nullptr);
}
