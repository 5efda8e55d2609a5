#pragma once
// Where the reader left off, kept with the window state: the dictionary, the
// article open at the close and the history, as headwords, so that a
// rebuilt dictionary whose article numbers moved still finds them.

#include <optional>
#include <string>
#include <vector>

class TSettingsStore;

struct TStoredHistory {
    std::string Dictionary;              // the dictionary's path
    std::string LastHeadword;            // ArticleText bytes; empty: none
    std::vector<std::string> Headwords;  // the history, most recent first

    bool operator==(const TStoredHistory&) const = default;
};

// Writes `history` under `key`.
void SaveStoredHistory(TSettingsStore& store, const std::string& key,
                       const TStoredHistory& history);

// What SaveStoredHistory wrote under `key`; nullopt when nothing was, or
// when a value is damaged.
std::optional<TStoredHistory> LoadStoredHistory(const TSettingsStore& store,
                                                const std::string& key);
