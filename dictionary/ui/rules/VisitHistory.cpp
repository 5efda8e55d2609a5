/*
 * Keeps visited articles in a vector with the newest at the front, so a visit shifts the entries
 * behind it and the oldest drops off the back.
 */
#include "dictionary/ui/rules/VisitHistory.h"

#include <algorithm>

void TVisitHistory::Add(int article, const std::string& headword, int limit) {
    const auto held = std::find_if(FEntries.begin(), FEntries.end(),
                                   [article](const TEntry& e) { return e.Article == article; });
    if (held != FEntries.end()) {
        // Copied out first, because erase invalidates `held`.
        TEntry entry = *held;
        FEntries.erase(held);
        FEntries.insert(FEntries.begin(), std::move(entry));
        return;
    }
    if (Count() > 3 && Count() > limit) FEntries.pop_back();
    FEntries.insert(FEntries.begin(), TEntry{article, headword});
}
