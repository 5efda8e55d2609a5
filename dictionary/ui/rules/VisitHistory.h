#pragma once
// The history of visited articles, most recent first. It lives as long as
// the window and is never saved.

#include <string>
#include <vector>

class TVisitHistory {
public:
    struct TEntry {
        int Article = 0;
        std::string Headword;  // ArticleText bytes
    };

    // Puts article `article` at the top. An entry already held for it moves
    // there (keeping its headword); otherwise, when the history holds more
    // than 3 entries and more than `limit`, its oldest entry goes first. The
    // history thus holds at most limit + 1 entries.
    void Add(int article, const std::string& headword, int limit);

    const std::vector<TEntry>& Entries() const { return FEntries; }
    int Count() const { return static_cast<int>(FEntries.size()); }

private:
    std::vector<TEntry> FEntries;
};
