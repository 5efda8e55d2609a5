#pragma once
// The pieces of a full-text search that the dictionary and its callers see:
// a parsed search word, and how a search run ended (SearchRun.h runs it).

#include <string>

// One element of a search word: a literal ('#'), a group ('(' or '['), or a
// wildcard ('*', '?').
struct TSearchPart {
    std::string Text;
    char Kind = '#';
};

// One parsed search word.
struct TSearchParm {
    static constexpr int kMaxParts = 20;
    bool IsGreek = false;
    bool Exact = false;  // the word began with '!'
    TSearchPart Parts[kMaxParts];
    int Count = 0;
    int Longest = -1;  // the longest literal part, -1 for none
};

// What ended a run.
enum class TSearchStop {
    EndOfDictionary,  // every article from the first was scanned
    ListFull,         // the hits reached the list's size
    Cancelled,        // the user's Cancel
};

// How a run ended and where the next one continues.
struct TSearchOutcome {
    TSearchStop Stop = TSearchStop::EndOfDictionary;
    // The article of the last hit when the list filled up; -1 otherwise
    // (nothing left: the next run starts from the top).
    int LastFound = -1;
};
