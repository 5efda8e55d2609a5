// The extended-search driver's analysis: the time of one key over the forms of
// data/greek_forms.txt and data/greek_paradigms.txt, each analysed many times;
// and, per group of the paradigm file, how often the right lemma is among the
// proposals that the program keeps (the headwords of the sample dictionary),
// how often it is first, and how many are kept; and, for forms whose lemma
// is no headword, how often the program answers with another article.
//
//     morphology-bench [paradigms.txt [dictionary.dic]]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/text/TypedText.h"
#include "morphology/GreekMorphology.h"

namespace {

std::string KeyOf(const std::string& greek) {
    return TMainDictionary::NormalizeKey(TypedGreek(greek));
}

struct TParadigmForm {
    std::string Form;  // keys
    std::string Lemma;
    std::string Group;
    std::string Family;
    std::string Text;  // as written, for the list of misses
    std::string LemmaText;
};

// The figures of one group. "Counted" forms have a lemma that is a headword;
// over them the proposals are filtered as the program filters them.
struct TTally {
    int Counted = 0, Found = 0, First = 0, Kept = 0;
    int All = 0, FoundAll = 0;  // every form; a lemma outside the dictionary found when proposed
    // Forms whose lemma is no headword: how many the program still answers
    // with some article, necessarily another word's (or a related one's).
    int Outside = 0, Answered = 0;
    std::vector<std::string> Answers;
    std::vector<std::string> Misses;
};

double Percent(int part, int whole) {
    return whole == 0 ? 0.0 : 100.0 * part / whole;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string paradigmPath = argc > 1 ? argv[1] : MORPHOLOGY_PARADIGMS;
    const std::string dictionaryPath = argc > 2 ? argv[2] : SAMPLE_DICTIONARY;
    std::vector<std::string> keys;
    {
        std::ifstream file(MORPHOLOGY_FORMS);
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            for (std::string word; words >> word;) keys.push_back(KeyOf(word));
        }
    }
    std::vector<TParadigmForm> paradigms;
    {
        std::ifstream file(paradigmPath);
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            TParadigmForm row;
            if (!(words >> row.Text >> row.LemmaText >> row.Group >> row.Family)) continue;
            row.Form = KeyOf(row.Text);
            row.Lemma = KeyOf(row.LemmaText);
            paradigms.push_back(row);
            keys.push_back(row.Form);
        }
    }
    const TGreekMorphology morphology;

    TMainDictionary dictionary;
    dictionary.Open(dictionaryPath);
    dictionary.LoadIndex();
    const auto headword = [&](const std::string& key) { return dictionary.FindNearest(key); };

    std::map<std::string, TTally> groups;
    for (const TParadigmForm& row : paradigms) {
        TTally& tally = groups[row.Group];
        const std::vector<std::string> proposals = morphology.Analyse(row.Form);
        ++tally.All;
        // A form that is its own dictionary form needs no analysis: the
        // lookup finds it as it stands.
        const bool proposed = row.Form == row.Lemma || std::find(proposals.begin(), proposals.end(),
                                                                 row.Lemma) != proposals.end();
        if (proposed) ++tally.FoundAll;
        const TNearest lemma = headword(row.Lemma);
        if (!lemma.Exact) {
            if (!proposed) tally.Misses.push_back(row.Text + "→" + row.LemmaText + "*");
            ++tally.Outside;
            for (const std::string& proposal : proposals) {
                if (!headword(proposal).Exact) continue;
                ++tally.Answered;
                tally.Answers.push_back(row.Text + "→" + proposal);
                break;
            }
            continue;
        }
        // As the program keeps them: a form that is a headword as it stands
        // is that article alone; else the proposals that are headwords, each
        // article once.
        std::vector<int> kept;
        if (const TNearest itself = headword(row.Form); itself.Exact)
            kept.push_back(itself.Article);
        if (kept.empty()) {
            for (const std::string& proposal : proposals) {
                const TNearest found = headword(proposal);
                if (found.Exact && std::find(kept.begin(), kept.end(), found.Article) == kept.end())
                    kept.push_back(found.Article);
            }
        }
        ++tally.Counted;
        tally.Kept += static_cast<int>(kept.size());
        const auto at = std::find(kept.begin(), kept.end(), lemma.Article);
        if (at != kept.end()) ++tally.Found;
        if (at == kept.begin() && at != kept.end()) ++tally.First;
        if (at != kept.begin() || at == kept.end())
            tally.Misses.push_back(row.Text + "→" + row.LemmaText +
                                   (at == kept.end() ? "" : " (not first)"));
    }
    TTally total;
    std::printf("%-7s %6s %7s %7s %10s %9s %8s %8s %7s\n", "group", "forms", "found%", "first%",
                "proposals", "all forms", "found%", "outside", "other%");
    const auto print = [](const char* name, const TTally& t) {
        std::printf("%-7s %6d %7.1f %7.1f %10.2f %9d %8.1f %8d %7.1f\n", name, t.Counted,
                    Percent(t.Found, t.Counted), Percent(t.First, t.Counted),
                    t.Counted == 0 ? 0.0 : static_cast<double>(t.Kept) / t.Counted, t.All,
                    Percent(t.FoundAll, t.All), t.Outside, Percent(t.Answered, t.Outside));
    };
    for (const auto& [name, tally] : groups) {
        print(name.c_str(), tally);
        total.Counted += tally.Counted;
        total.Found += tally.Found;
        total.First += tally.First;
        total.Kept += tally.Kept;
        total.All += tally.All;
        total.FoundAll += tally.FoundAll;
        total.Outside += tally.Outside;
        total.Answered += tally.Answered;
    }
    print("all", total);
    for (const auto& [name, tally] : groups) {
        if (tally.Answers.empty()) continue;
        std::printf("%s, lemma no headword, answered with (keys):", name.c_str());
        for (const std::string& answer : tally.Answers) std::printf(" %s", answer.c_str());
        std::printf("\n");
    }
    for (const auto& [name, tally] : groups) {
        if (tally.Misses.empty()) continue;
        std::printf("%s misses (* lemma not a headword):", name.c_str());
        for (const std::string& miss : tally.Misses) std::printf(" %s", miss.c_str());
        std::printf("\n");
    }

    std::vector<double> times;
    std::size_t proposals = 0;
    for (int round = 0; round < 200; ++round) {
        for (const std::string& key : keys) {
            const auto start = std::chrono::steady_clock::now();
            proposals += morphology.Analyse(key).size();
            times.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("morphology: %zu forms x 200, %.1f proposals per form before the headwords\n",
                keys.size(), static_cast<double>(proposals) / static_cast<double>(times.size()));
    std::printf("  one analysis: median %.1f us, p99 %.1f us, max %.1f us\n",
                times[times.size() / 2], times[times.size() * 99 / 100], times.back());
    return 0;
}
