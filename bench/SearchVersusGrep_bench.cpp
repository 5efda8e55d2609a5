// Full-text search against grep: for each kind of search string, the CPU
// time of the search over a whole dictionary and that of `grep -c -F` of the
// string's longest literal over the same vorda.dic (LC_ALL=C, the fastest
// grep there is), measured in turns in one loop; the medians and their
// ratio. The dictionaries: the full-size synthetic one, FreeDict
// Greek–Russian imported by vorda-build (when the Debian package is
// installed), and a synthetic DSL lexicon of 120,000 cards imported by
// vorda-build, the size of the big Greek ones.
//
// Goals: at most grep's time (1.0x) for a search that reads the whole
// dictionary, at most 1.5x for one whose list fills up with 99 hits. The
// search strings are made from each dictionary's own words. Exits 1 when a
// goal is missed.
//   search-bench [CARDS]   (the lexicon's size; default 120000)

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchDictionary.h"
#include "bench/ChildProcess.h"
#include "bench/ImportInputs.h"
#include "dictionary/engine/SearchRun.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UnitPreference.h"
#include "dictionary/engine/WordDescriptor.h"

namespace {

constexpr const char* kFreeDict = "/usr/share/dictd/freedict-ell-rus.index";
constexpr int kPairs = 11;

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct TQuery {
    std::string Kind;
    std::string Search;  // the search string
    double Goal = 1.0;   // the ratio to grep
};

// The longest literal of any word of `search`, as grep is given it.
std::string LongestLiteral(const std::string& search) {
    const TSearchRun run(search);
    std::string longest;
    for (int i = 0; i < run.WordCount(); ++i) {
        const TSearchParm& slot = run.Slot(i);
        if (slot.Parts[slot.Longest].Text.size() > longest.size())
            longest = slot.Parts[slot.Longest].Text;
    }
    return longest;
}

// Lower-case Russian words (runs of 0xE0-0xFF between other bytes) and how
// often each stands in the dictionary, with phrases of two of them.
struct TRussianWords {
    std::map<std::string, int> Counts;
    std::vector<std::string> Phrases;
};

TRussianWords CountRussianWords(const TMainDictionary& dictionary) {
    TRussianWords words;
    for (int n = 0; n < dictionary.ArticleCount(); ++n) {
        const std::string_view text = dictionary.ArticleView(n);
        std::string previous;
        std::size_t i = 0;
        while (i < text.size()) {
            if (static_cast<unsigned char>(text[i]) < 0xE0) {
                if (text[i] != ' ') previous.clear();
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0xE0) ++end;
            const std::string word(text.substr(i, end - i));
            if (word.size() >= 4) {
                ++words.Counts[word];
                if (words.Phrases.size() < 100 && n > dictionary.ArticleCount() / 2 &&
                    previous.size() >= 4)
                    words.Phrases.push_back(previous + " " + word);
            }
            previous = word;
            i = end;
        }
    }
    return words;
}

int Hits(TMainDictionary& dictionary, const std::string& search) {
    TWordList list;
    dictionary.FullTextSearch(search, list, -1, nullptr);
    return list.Count();
}

// The search strings for `dictionary`, each of the kind its name says.
std::vector<TQuery> MakeQueries(TMainDictionary& dictionary) {
    const TRussianWords words = CountRussianWords(dictionary);
    std::vector<std::pair<int, std::string>> byCount;
    for (const auto& [word, count] : words.Counts) byCount.emplace_back(count, word);
    std::sort(byCount.rbegin(), byCount.rend());
    const std::string russian = "\x07", greek = "\x08";
    // One of middling frequency, and the rarest word that fills the list
    // (many stand only where no search looks, in italics).
    std::string middling = byCount.front().second, common;
    for (const auto& [count, word] : byCount)
        if (count >= 20) middling = word;
    for (auto w = byCount.rbegin(); w != byCount.rend() && common.empty(); ++w)
        if (w->first >= 99 && Hits(dictionary, russian + w->second) >= 99) common = w->second;
    // Or the beginning of a frequent one.
    for (std::size_t letters = 4; letters >= 2 && common.empty(); --letters) {
        for (std::size_t w = 0; w < byCount.size() && w < 50 && common.empty(); ++w) {
            const std::string start = byCount[w].second.substr(0, letters) + "*";
            if (Hits(dictionary, russian + start) >= 99) common = start;
        }
    }
    std::vector<TQuery> queries;
    // Found nowhere: the halves of two frequent words glued together.
    for (std::size_t a = 0, b = 1; b < byCount.size() && b < 40; ++b) {
        const std::string& x = byCount[a].second;
        const std::string& y = byCount[b].second;
        const std::string glued = x.substr(0, x.size() / 2 + 1) + y.substr(y.size() / 2);
        if (Hits(dictionary, russian + glued) == 0) {
            queries.push_back({"Russian word found nowhere", russian + glued});
            break;
        }
    }
    const int last = dictionary.LastArticle();
    for (int step = 1; step < 500; ++step) {
        const std::string x = dictionary.HeadwordKey(last / 2 + step);
        const std::string y = dictionary.HeadwordKey(last / 3 - step);
        if (x.size() < 4 || y.size() < 4) continue;
        const std::string glued = x.substr(0, x.size() / 2) + y.substr(y.size() / 2);
        if (Hits(dictionary, greek + glued) == 0) {
            queries.push_back({"Greek word found nowhere", greek + glued});
            break;
        }
    }
    std::string key = dictionary.HeadwordKey(last / 2);
    for (int n = last / 2; key.size() < 6 && n < last; ++n) key = dictionary.HeadwordKey(n);
    queries.push_back({"Greek *ending", greek + "*" + key.substr(key.size() - 5)});
    queries.push_back({"Greek (optional)word", greek + "(e)" + key});
    queries.push_back({"Russian w?rd", russian + middling.substr(0, 1) + "?" + middling.substr(2)});
    queries.push_back({"Russian wo[rl]d", russian + middling.substr(0, 2) + "[" + middling[2] +
                                              "\xFF]" + middling.substr(3)});
    for (const std::string& phrase : words.Phrases) {
        if (Hits(dictionary, russian + phrase) > 0) {
            queries.push_back({"Russian phrase", russian + phrase});
            break;
        }
    }
    if (!common.empty()) queries.push_back({"Russian, list full at 99", russian + common, 1.5});
    return queries;
}

// Measures every query on `dictionary` (its file `file`) and prints a row
// for each; false when a goal is missed.
bool MeasureDictionary(const char* name, TMainDictionary& dictionary, const std::string& file) {
    TPreference preference;
    preference.ListSearchMaxCount = 99;
    dictionary.SetPreference(&preference);
    const double megabytes = static_cast<double>(dictionary.Size()) / (1024.0 * 1024.0);
    std::printf("\n%s: %d articles, %.1f MB\n", name, dictionary.ArticleCount(), megabytes);
    bool met = true;
    for (const TQuery& query : MakeQueries(dictionary)) {
        const std::string literal = LongestLiteral(query.Search);
        std::vector<double> ours, greps;
        int hits = Hits(dictionary, query.Search);  // once before: the letter counts are made
        for (int pair = 0; pair < kPairs; ++pair) {
            const double before = ProcessCpuMs();
            hits = Hits(dictionary, query.Search);
            ours.push_back(ProcessCpuMs() - before);
            const TChildRun grep = RunChild({"grep", "-c", "-F", literal, file}, "/dev/null",
                                            "/dev/null", {"LC_ALL=C"});
            greps.push_back(grep.CpuSeconds * 1e3);
        }
        const double ratio = Median(ours) / Median(greps);
        const bool ok = ratio <= query.Goal;
        met &= ok;
        std::printf(
            "  %-32s %5d hits  search %7.2f ms  grep %7.2f ms  ratio %5.2f  (goal <= %.1f) %s\n",
            query.Kind.c_str(), hits, Median(ours), Median(greps), ratio, query.Goal,
            ok ? "ok" : "MISSED");
    }
    dictionary.SetPreference(nullptr);
    return met;
}

// Imports `input` with vorda-build into `folder`/name and opens it.
bool Import(const std::string& input, const TTempFolder& folder, const std::string& name,
            TMainDictionary& dictionary) {
    const std::string output = folder.File(name);
    const TChildRun run = RunChild({VORDA_BUILD_BINARY, input, "-o", output}, "/dev/null",
                                   folder.File(name + ".err"));
    if (!run.Exited) {
        std::printf("vorda-build failed on %s:\n%s\n", input.c_str(),
                    folder.Read(name + ".err").c_str());
        return false;
    }
    dictionary.Open(output + "/vorda.dic");
    dictionary.LoadIndex();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t cards = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 120000;
    std::printf(
        "Full-text search against grep -c -F of its longest literal (LC_ALL=C): CPU time,\n"
        "medians of %d turns each\n",
        kPairs);
    bool met = MeasureDictionary("synthetic dictionary", BenchDictionary().Dictionary,
                                 BenchDictionary().FileName());

    TTempFolder folder;
    if (std::filesystem::exists(kFreeDict)) {
        TMainDictionary freeDict;
        met &= Import(kFreeDict, folder, "freedict", freeDict) &&
               MeasureDictionary("FreeDict ell-rus, imported", freeDict,
                                 folder.File("freedict/vorda.dic"));
    } else {
        std::printf("%s: not installed (apt install dict-freedict-ell-rus)\n", kFreeDict);
    }

    const std::string dsl = folder.File("lexicon.dsl");
    WriteSyntheticDsl(dsl, cards);
    TMainDictionary lexicon;
    const std::string name =
        "synthetic DSL lexicon of " + std::to_string(cards) + " cards, imported";
    met &= Import(dsl, folder, "lexicon", lexicon) &&
           MeasureDictionary(name.c_str(), lexicon, folder.File("lexicon/vorda.dic"));
    return met ? 0 : 1;
}
