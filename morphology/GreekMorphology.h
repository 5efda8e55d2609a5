#pragma once
// The analysis of an inflected Ancient Greek form into the dictionary forms
// it may come from, by the tables declared in GreekRules.h: case endings for
// nouns and adjectives and their degrees; for verbs the prefixes (one or
// two), the augment, the reduplication, the tense and person endings with
// the stem changes before -σ-, -θη- and -κ-; the dual and Homer's endings;
// and the tables of what no rule reaches (pronouns, principal parts).

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "morphology/GreekRules.h"

class TGreekMorphology {
public:
    // Turns the Greek tables into keys.
    TGreekMorphology();

    // The dictionary forms (headword keys, final sigma 'r') that the form
    // `key` may come from, the most likely first, none twice; the program
    // keeps those that are headwords.
    std::vector<std::string> Analyse(std::string_view key) const;

private:
    struct TNominal {
        std::string Ending;
        std::string Lemma;
    };
    struct TVerbal {
        std::string Ending;
        TStemKind Kind;
        bool Middle = false;       // only a middle or passive form has it
        bool PresentOnly = false;  // no second-aorist stem takes it
    };
    class TCandidates;

    // Each key's lemmas in the order of the tables: the likelier first.
    using TTable = std::unordered_map<std::string, std::vector<std::string>>;

    // Every analysis of one spelling of the form.
    void AnalyseSpelling(TCandidates& out, const std::string& form) const;
    void AddNominal(TCandidates& out, const std::string& form) const;
    void AddVerbal(TCandidates& out, const std::string& bare, int score,
                   const std::vector<std::string>* prefix) const;
    // `presentOnly`: the ending stands only on a present stem (-ει, -ομαι),
    // so a second-aorist stem is no analysis of it.
    void AddStem(TCandidates& out, const std::string& stem, TStemKind kind, bool middle,
                 bool presentOnly, int score, const std::vector<std::string>* prefix) const;
    // Proposes `lemma`, with each spelling of `prefix` when there is one.
    void AddLemma(TCandidates& out, int score, const std::string& lemma,
                  const std::vector<std::string>* prefix) const;

    std::vector<TNominal> FNominal;
    std::vector<TVerbal> FVerbal;
    // The rules by the last letter of their ending, in the tables' order (an
    // empty ending under 0): a form tries only those that can end it.
    std::array<std::vector<const TNominal*>, 256> FNominalByLast;
    std::array<std::vector<const TVerbal*>, 256> FVerbalByLast;
    std::vector<TNominal> FDegrees;  // regular comparative and superlative stems
    std::vector<std::vector<std::string>> FPrefixes;
    TTable FPronouns;  // whole forms only
    TTable FForms;     // whole verb forms, also after a prefix
    TTable FStems;
    TTable FPassiveStems;
    std::unordered_set<std::string> FSecondAorists;
    TTable FNounStems;
    TTable FComparatives;
    TTable FSuperlatives;
    std::vector<std::string> FCaseEndings;      // after which an irregular noun stem stands bare
    std::vector<std::string> FLongStemEndings;  // the same, only after a stem of 3 letters or more
    std::vector<std::string> FEpicDatives;      // Homer's -εσσι, after any stem (νή-εσσι)
    std::vector<std::string> FComparativeEndings;
    std::vector<std::string> FAdjectiveEndings;
};
