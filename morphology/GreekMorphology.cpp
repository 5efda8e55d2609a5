#include "morphology/GreekMorphology.h"

#include <algorithm>
#include <deque>
#include <span>
#include <string_view>

#include "morphology/GreekKey.h"

namespace {

// Scores: a whole form of a closed paradigm first, then an irregular stem,
// then the rules by the length of the ending they take off (a longer ending
// is the likelier analysis); a prefix or augment taken off costs a little.
constexpr int kFormScore = 1000;
constexpr int kStemScore = 900;
constexpr int kRuleScore = 100;
constexpr int kPeelCost = 2;

// The shortest stem a rule may leave: one letter would let every short
// form reach unrelated words.
constexpr std::size_t kShortestStem = 2;

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Calls `each` with the rules of `byLast` that may end `form`: those whose
// ending ends in its last letter, then those with no ending, each in the
// tables' order.
template <typename TRule, typename F>
void ForRulesEnding(const std::array<std::vector<const TRule*>, 256>& byLast, std::string_view form,
                    F each) {
    if (!form.empty())
        for (const TRule* rule : byLast[static_cast<unsigned char>(form.back())]) each(*rule);
    for (const TRule* rule : byLast[0]) each(*rule);
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool IsVowel(char c) {
    return std::string_view("aegiouy").find(c) != std::string_view::npos;  // α ε η ι ο υ ω
}

// The case endings after which an irregular noun stem stands bare.
const char* const kCaseEndings[] = {"",   "ος", "ι", "α",  "ες", "ων", "σι", "σιν", "ας",  "ε",
                                    "ον", "ου", "ω", "ην", "ης", "η",  "ει", "ν",   "εως", "ως"};

// Further case endings for the stems of the irregular table that are long
// enough not to meet unrelated words: the second and first declensions,
// the dual and Homer's -εσσι, -φι (πολλ-οῖς, πᾶσ-αι, ἄνδρ-εσσι).
const char* const kLongStemEndings[] = {"οι",  "οις",  "ους",   "αι",  "αις",  "αν", "ιν",
                                        "οιν", "εσσι", "εσσιν", "εσι", "εσιν", "φι", "φιν",
                                        "οιο", "οισι", "ησι",   "αων", "εος",  "εα", "εων"};

// The endings of comparatives in -ων (μείζων, μείζονος, μείζω, μείζους).
const char* const kComparativeEndings[] = {"ων",  "ον",   "ονος", "ονι", "ονα", "ονες", "ονων",
                                           "οσι", "οσιν", "ονας", "ω",   "ους", "ονε",  "ονοιν"};

// The endings of adjectives in -ος, -η/-α, -ον, after a degree's stem.
const char* const kAdjectiveEndings[] = {"ος", "ου", "ω",  "ον",  "οι", "ων", "οις", "ους", "η",
                                         "ης", "ην", "αι", "αις", "ας", "α",  "αν",  "ε",   "οιν"};

// Present endings that no aorist stem takes: the indicative's primary ones.
const char* const kPresentOnly[] = {"ει", "εις", "ομαι", "εται", "ονται", "ομεθα"};

// Letters that only middle and passive endings hold, as keys: μαι ται μην
// σθε σθα μεθα μενο.
const char* const kMiddleMarks[] = {"lai", "tai", "lgm", "she", "sha", "leha", "lemo"};

}  // namespace

// One key's proposals, each with its best score, in the order first found.

class TGreekMorphology::TCandidates {
public:
    // A long form brings a few hundred proposals before the headwords, most
    // of them twice or more: each lemma is kept once, found by a hash.
    void Add(int score, std::string lemma) {
        if (lemma.empty()) return;
        const auto known = FIndex.find(lemma);
        if (known != FIndex.end()) {
            FItems[known->second].Score = std::max(FItems[known->second].Score, score);
            return;
        }
        // A deque keeps its items in place, so the index may view their text.
        FItems.push_back({score, std::move(lemma)});
        FIndex.emplace(FItems.back().Lemma, FItems.size() - 1);
    }
    // Another spelling's proposals, each `cost` lower.
    void Merge(const TCandidates& other, int cost) {
        for (const TItem& item : other.FItems) Add(item.Score - cost, item.Lemma);
    }
    std::vector<std::string> Sorted() {
        std::vector<std::size_t> order(FItems.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // The best score first; among equals, the order first found.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return FItems[a].Score > FItems[b].Score;
        });
        std::vector<std::string> lemmas;
        lemmas.reserve(order.size());
        for (const std::size_t i : order) lemmas.push_back(DictionaryForm(FItems[i].Lemma));
        return lemmas;
    }

private:
    struct TItem {
        int Score;
        std::string Lemma;
    };
    std::deque<TItem> FItems;
    std::unordered_map<std::string_view, std::size_t> FIndex;
};

TGreekMorphology::TGreekMorphology() {
    for (const auto& rules : {NominalEndings(), EpicAndDualNominalEndings()})
        for (const TEndingRule& rule : rules)
            FNominal.push_back({KeyOfGreek(rule.Ending), KeyOfGreek(rule.Lemma)});
    for (const TEndingRule& rule : DegreeSuffixes())
        FDegrees.push_back({KeyOfGreek(rule.Ending), KeyOfGreek(rule.Lemma)});
    for (const auto& rules : {VerbalEndings(), EpicAndDualVerbalEndings()})
        for (const TVerbalEnding& rule : rules)
            FVerbal.push_back({KeyOfGreek(rule.Ending), rule.Kind});
    // Middle and passive endings: -μαι -ται -μην -σθε -σθαι -μεθα -μενος,
    // and -το, -ντο (ἐλύσατο, ἐχρήσαντο).
    for (TVerbal& rule : FVerbal) {
        rule.Middle =
            rule.Kind == TStemKind::Passive || EndsWith(rule.Ending, "to") ||
            std::any_of(std::begin(kMiddleMarks), std::end(kMiddleMarks), [&](const char* mark) {
                return rule.Ending.find(mark) != std::string::npos;
            });
        rule.PresentOnly =
            std::any_of(std::begin(kPresentOnly), std::end(kPresentOnly),
                        [&](const char* end) { return rule.Ending == KeyOfGreek(end); });
    }
    // Longer endings first: the likelier analysis is tried and scored first.
    std::stable_sort(FVerbal.begin(), FVerbal.end(), [](const TVerbal& a, const TVerbal& b) {
        return a.Ending.size() > b.Ending.size();
    });
    const auto last = [](const std::string& ending) {
        return ending.empty() ? 0 : static_cast<unsigned char>(ending.back());
    };
    for (const TNominal& rule : FNominal) FNominalByLast[last(rule.Ending)].push_back(&rule);
    for (const TVerbal& rule : FVerbal) FVerbalByLast[last(rule.Ending)].push_back(&rule);
    for (const TPrefix& prefix : VerbalPrefixes()) {
        std::vector<std::string> spellings;
        for (const char* spelling : prefix.Spellings)
            if (spelling) spellings.push_back(KeyOfGreek(spelling));
        FPrefixes.push_back(std::move(spellings));
    }
    const auto fill = [](TTable& table, std::span<const TIrregular> rows) {
        for (const TIrregular& row : rows) {
            std::vector<std::string>& lemmas = table[KeyOfGreek(row.Form)];
            const std::string lemma = KeyOfGreek(row.Lemma);
            if (std::find(lemmas.begin(), lemmas.end(), lemma) == lemmas.end())
                lemmas.push_back(lemma);
        }
    };
    fill(FPronouns, PronounForms());
    fill(FForms, IrregularForms());
    fill(FForms, IrregularVerbForms());
    fill(FStems, IrregularStems());
    fill(FStems, SecondAoristStems());
    fill(FStems, PassiveStems());
    fill(FStems, AthematicStems());
    fill(FStems, PrincipalParts());
    fill(FPassiveStems, PassiveStems());
    for (const TIrregular& row : SecondAoristStems()) FSecondAorists.insert(KeyOfGreek(row.Form));
    fill(FNounStems, IrregularNounStems());
    fill(FComparatives, ComparativeStems());
    fill(FSuperlatives, SuperlativeStems());
    for (const char* ending : kCaseEndings) FCaseEndings.push_back(KeyOfGreek(ending));
    for (const char* ending : kLongStemEndings) FLongStemEndings.push_back(KeyOfGreek(ending));
    for (const char* ending : {"εσσι", "εσσιν", "εσι", "εσιν"})
        FEpicDatives.push_back(KeyOfGreek(ending));
    for (const char* ending : kComparativeEndings)
        FComparativeEndings.push_back(KeyOfGreek(ending));
    for (const char* ending : kAdjectiveEndings) FAdjectiveEndings.push_back(KeyOfGreek(ending));
}

namespace {

const std::vector<std::string>* Find(
    const std::unordered_map<std::string, std::vector<std::string>>& table,
    const std::string& key) {
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace

std::vector<std::string> TGreekMorphology::Analyse(std::string_view key) const {
    std::string form = AnalysisForm(key);
    // The apostrophe ('z') of an elided vowel (γένετ', ἔφατ', ἀλλ').
    const bool apostrophe = !form.empty() && form.back() == 'z';
    form.erase(std::remove(form.begin(), form.end(), 'z'), form.end());
    TCandidates out;
    AnalyseSpelling(out, form);
    // An elided form lost its last vowel before another word's; so did one
    // that ends in a stop, λ or μ, where no Greek word ends, typed without
    // its apostrophe.
    if (!form.empty() && (apostrophe || std::string_view("mqsnxaegiouy").find(form.back()) ==
                                            std::string_view::npos)) {
        for (const char vowel : {'e', 'o', 'a', 'i'}) {  // ε ο α ι
            TCandidates elided;
            AnalyseSpelling(elided, form + vowel);
            out.Merge(elided, 1);
        }
    }
    // Attic -ττ- is Ionic and Koine -σσ- (θάλαττα, θάλασσα; πράσσω, πράττω):
    // the dictionary lists one spelling, the text may have the other.
    for (const auto& [from, to] : {std::pair{"tt", "ss"}, std::pair{"ss", "tt"}}) {
        const std::size_t at = form.find(from);
        if (at == std::string::npos) continue;
        std::string other = form;
        other.replace(at, 2, to);
        TCandidates spelled;
        spelled.Add(kStemScore, other);  // the other spelling may be the headword itself
        AnalyseSpelling(spelled, other);
        out.Merge(spelled, 1);
    }
    return out.Sorted();
}

void TGreekMorphology::AnalyseSpelling(TCandidates& out, const std::string& form) const {
    if (form.empty()) return;
    // Verb forms first (ἦν before the relative ἥν), then the article and
    // the pronouns, down to one letter (ἡ, ᾧ).
    if (const auto* lemmas = Find(FForms, form))
        for (const std::string& lemma : *lemmas) out.Add(kFormScore, lemma);
    if (const auto* lemmas = Find(FPronouns, form))
        for (const std::string& lemma : *lemmas) out.Add(kFormScore, lemma);
    if (form.size() < 2) return;

    AddNominal(out, form);

    // Verbs, bare, after each prefix, and after two (συν-απ-έ-θανον): the
    // outer prefix as the form spells it, for the inner one's first letter
    // is the same in each of its spellings.
    AddVerbal(out, form, kRuleScore, nullptr);
    std::vector<std::string> twice;
    for (const std::vector<std::string>& prefix : FPrefixes) {
        for (const std::string& spelling : prefix) {
            if (!StartsWith(form, spelling) || form.size() <= spelling.size() + kShortestStem)
                continue;
            const std::string rest = form.substr(spelling.size());
            AddVerbal(out, rest, kRuleScore - kPeelCost, &prefix);
            for (const std::vector<std::string>& inner : FPrefixes) {
                for (const std::string& second : inner) {
                    if (!StartsWith(rest, second) || rest.size() <= second.size() + kShortestStem)
                        continue;
                    twice.clear();
                    for (const std::string& full : inner) twice.push_back(spelling + full);
                    AddVerbal(out, rest.substr(second.size()), kRuleScore - 2 * kPeelCost, &twice);
                }
            }
        }
    }
}

void TGreekMorphology::AddNominal(TCandidates& out, const std::string& form) const {
    ForRulesEnding(FNominalByLast, form, [&](const TNominal& rule) {
        // A one-letter stem only where the ending or the lemma's is long
        // (βο-ός, βοῦς; ν-οῦ, νοῦς).
        const std::size_t shortest =
            rule.Ending.size() >= 3 || rule.Lemma.size() >= 3 ? 1 : kShortestStem;
        if (!EndsWith(form, rule.Ending) || form.size() - rule.Ending.size() < shortest) return;
        out.Add(kRuleScore + 10 * static_cast<int>(rule.Ending.size()),
                form.substr(0, form.size() - rule.Ending.size()) + rule.Lemma);
    });
    const auto stems = [&](const TTable& table, const std::vector<std::string>& endings,
                           std::size_t shortest) {
        for (const std::string& end : endings) {
            if (!EndsWith(form, end) || form.size() - end.size() < shortest) continue;
            if (const auto* lemmas = Find(table, form.substr(0, form.size() - end.size())))
                for (const std::string& lemma : *lemmas) out.Add(kStemScore, lemma);
        }
    };
    stems(FNounStems, FCaseEndings, 1);
    stems(FNounStems, FLongStemEndings, 3);
    stems(FNounStems, FEpicDatives, 1);
    stems(FComparatives, FComparativeEndings, 2);
    stems(FSuperlatives, FAdjectiveEndings, 3);
    // Regular comparison: -τερ-, -τατ- and the case ending of -ος.
    for (const std::string& end : FAdjectiveEndings) {
        if (!EndsWith(form, end)) continue;
        const std::string stem = form.substr(0, form.size() - end.size());
        for (const TNominal& rule : FDegrees)
            if (EndsWith(stem, rule.Ending) && stem.size() >= rule.Ending.size() + kShortestStem)
                out.Add(kRuleScore + 10 * static_cast<int>(rule.Ending.size() + end.size()),
                        stem.substr(0, stem.size() - rule.Ending.size()) + rule.Lemma);
    }
}

void TGreekMorphology::AddVerbal(TCandidates& out, const std::string& bare, int score,
                                 const std::vector<std::string>* prefix) const {
    // The bare verb with the augment or the reduplication taken off, each
    // way the grammar allows.
    std::vector<std::pair<std::string, int>> stems = {{bare, score}};
    const char e = 'e', h = 'g', o = 'o', w = 'y', a = 'a', i = 'i';
    if (bare.size() > 2) {
        const int peeled = score - kPeelCost;
        if (bare[0] == e && !IsVowel(bare[1]))
            stems.emplace_back(bare.substr(1), peeled);  // ἔ-λυον
        if (bare[0] == e && bare[1] == i)
            stems.emplace_back(std::string(1, e) + bare.substr(2), peeled);  // εἶχον
        if (bare[0] == h) {  // ἤκουον, ἦλθον, ᾔτουν, ηὗρον
            stems.emplace_back(std::string(1, e) + bare.substr(1), peeled);
            stems.emplace_back(std::string(1, a) + bare.substr(1), peeled);
            stems.emplace_back(std::string{a, i} + bare.substr(1), peeled);
        }
        if (bare[0] == e && bare[1] == 'q' && bare[2] == 'q')  // ἔ-ρρει, ἐ-ρρύη: ῥ doubles
            stems.emplace_back(bare.substr(2), peeled);
        if (bare[0] == w) {  // ὤφελον, ᾤκουν
            stems.emplace_back(std::string(1, o) + bare.substr(1), peeled);
            stems.emplace_back(std::string{o, i} + bare.substr(1), peeled);
        }
    }
    // The perfect's reduplication, also after the pluperfect's augment:
    // a consonant, ε, and the same consonant (an aspirate after its plain
    // stop: πε-φ, τε-θ, κε-χ).
    const std::size_t count = stems.size();
    for (std::size_t n = 0; n < count; ++n) {
        const std::string stem = stems[n].first;
        if (stem.size() > 3 && !IsVowel(stem[0]) && stem[1] == e &&
            (stem[2] == stem[0] || (stem[0] == 'p' && stem[2] == 'v') ||
             (stem[0] == 't' && stem[2] == 'h') || (stem[0] == 'j' && stem[2] == 'w')))
            stems.emplace_back(stem.substr(2), stems[n].second - kPeelCost);
    }
    // Whole verb forms after a prefix: ἀπο-δοῦναι, πάρ-εστι.
    if (prefix)
        if (const auto* lemmas = Find(FForms, bare))
            for (const std::string& lemma : *lemmas) AddLemma(out, kFormScore, lemma, prefix);
    for (const auto& [stem, weight] : stems) {
        // A root aorist has no ending of its own: ἔ-βη, ἔ-γνω, ἔ-στη.
        if (const auto* lemmas = Find(FStems, stem))
            for (const std::string& lemma : *lemmas) AddLemma(out, kStemScore, lemma, prefix);
        ForRulesEnding(FVerbalByLast, stem, [&](const TVerbal& rule) {
            if (stem.size() < rule.Ending.size() + 1 || !EndsWith(stem, rule.Ending)) return;
            const std::string rest = stem.substr(0, stem.size() - rule.Ending.size());
            AddStem(out, rest, rule.Kind, rule.Middle, rule.PresentOnly,
                    weight + 10 * static_cast<int>(rule.Ending.size()), prefix);
        });
        // Sigmatic endings with ψ or ξ for σ: λείψω, ἔπραξα.
        for (const TVerbal& rule : FVerbal) {
            // Not the epic -σσ- (κάλεσσα): no cluster stands for its first σ.
            const std::string& ending = rule.Ending;
            if (rule.Kind != TStemKind::Sigmatic || ending.empty() || StartsWith(ending, "ss"))
                continue;
            // At least two letters before the cluster: ἕ-ξω is no ἐγ-ώ.
            if (stem.size() < ending.size() + 2) continue;
            const std::size_t at = stem.size() - ending.size();
            if (stem.compare(at + 1, std::string::npos, ending, 1) != 0) continue;
            for (const char cluster : {'x', 'n'}) {  // ψ, ξ
                if (stem[at] != cluster) continue;
                const std::string rest = stem.substr(0, at);
                // ψ: π β φ (and -πτω presents); ξ: κ γ χ (and -σσω, -ττω, -ζω presents).
                static const char* const kLabials[] = {"p", "b", "v", "pt"};
                static const char* const kGutturals[] = {"j", "c", "w", "ss", "tt", "f", "sj"};
                for (const char* c : cluster == 'x' ? std::span<const char* const>(kLabials)
                                                    : std::span<const char* const>(kGutturals))
                    AddStem(out, rest + c, TStemKind::Present, false, false,
                            weight + 10 * static_cast<int>(ending.size()) - 1, prefix);
            }
        }
    }
}

void TGreekMorphology::AddStem(TCandidates& out, const std::string& stem, TStemKind kind,
                               bool middle, bool presentOnly, int score,
                               const std::vector<std::string>* prefix) const {
    if (stem.size() < 1) return;
    // The dictionary forms of one stem, before the prefix is put back.
    std::vector<std::pair<std::string, int>> lemmas;
    const auto lemma = [&](const std::string& text, int cost) {
        lemmas.emplace_back(text, score - cost);
    };
    const auto irregular = [&](const std::string& text) {
        // A second-aorist stem takes no present ending (πάθει is πάθος's),
        // and no -θη- is built on it (πάθη).
        if ((presentOnly || text != stem) && FSecondAorists.count(text) > 0) return;
        if (const auto* found = Find(FStems, text))
            for (const std::string& lemma : *found) lemmas.emplace_back(lemma, kStemScore);
    };
    const char last = stem.back();
    const std::string before = stem.substr(0, stem.size() - 1);
    const bool liquid = last == 'k' || last == 'l' || last == 'm' || last == 'q';  // λ μ ν ρ
    // Contract verbs lengthen their vowel before -σ-, -θη-, -κ-: ποιη-, τιμη-, δηλω-.
    const auto lengthened = [&](int cost) {
        if (last == 'g') {
            lemma(before + "ey", cost);      // -έω
            lemma(before + "ay", cost + 1);  // -άω
            if (middle) {                    // ἡγήσατο, ἐχρήσαντο
                lemma(before + "eolai", cost + 2);
                lemma(before + "aolai", cost + 3);
            }
            // The future in -ησ- of a second aorist: μαθήσομαι, γενήσομαι.
            if (kind == TStemKind::Sigmatic && FSecondAorists.count(before) > 0)
                if (const auto* found = Find(FStems, before))
                    for (const std::string& text : *found) lemmas.emplace_back(text, kStemScore);
        }
        if (last == 'y') lemma(before + "oy", cost);  // -όω
    };
    // The stem's last consonant put back as each stop it may have been,
    // before -ω: π β φ 'p' 'b' 'v', κ γ χ 'j' 'c' 'w', δ τ θ ζ 'd' 't' 'h' 'f'.
    static const char* const kLabials[] = {"p", "b", "v"};
    static const char* const kGutturals[] = {"j", "c", "w"};
    static const char* const kDentals[] = {"d", "t", "h", "f"};
    const auto restore = [&](const std::string& base, std::span<const char* const> stops,
                             int cost) {
        for (const char* stop : stops) lemma(base + stop + "y", cost);
    };
    // Before -θη- only a stem the table lists with its θ: πεισ-θῆναι is
    // πείθω's, though πεισ- is also πάσχω's future.
    if (kind != TStemKind::Passive) irregular(stem);
    switch (kind) {
        case TStemKind::Present:
            lemma(stem + "y", 0);                  // -ω
            lemma(stem + "olai", middle ? 0 : 3);  // -ομαι, a deponent
            break;
        case TStemKind::Contract:
            lemma(stem + "ey", 0);  // -έω
            lemma(stem + "oy", 2);  // -όω
            lemma(stem + "eolai", 4);
            if (liquid) {  // the liquid future contracts: μενῶ, κρινοῦμαι, ἀγγελεῖ
                lemma(stem + "y", 1);
                lemma(stem + "olai", 3);
                if (last == 'k') lemma(stem + "ky", 1);  // ἀγγελῶ, ἀγγέλλω
                if (last == 'm' && !before.empty() && before.back() == 'a')
                    lemma(before.substr(0, before.size() - 1) + "aimy", 1);  // φανῶ, φαίνω
            }
            break;
        case TStemKind::ContractA:
            lemma(stem + "ay", 0);  // -άω
            lemma(stem + "aolai", 4);
            break;
        case TStemKind::Sigmatic:
            irregular(stem + "s");
            lengthened(0);
            lemma(stem + "y", 1);        // λύ-σω
            restore(stem, kDentals, 3);  // the dental fell: πεί(θ)σω, σώ(ζ)σω
            lemma(stem + "olai", 4);
            break;
        case TStemKind::Passive:
            irregular(stem + "h");
            lengthened(0);
            lemma(stem + "y", 1);
            lemma(stem + "olai", 3);  // a passive deponent: ἐπορεύθην, πορεύομαι
            if (last == 'k') lemma(stem + "ky", 2);         // ἠγγέλθην, ἀγγέλλω
            if (last == 'v') restore(before, kLabials, 2);  // -φθη-
            if (last == 'w') {  // -χθη-, also of -σσω, -ττω presents
                restore(before, kGutturals, 2);
                lemma(before + "ssy", 3);
                lemma(before + "tty", 3);
            }
            if (last == 's') {  // -σθη-: a dental, or nothing
                restore(before, kDentals, 2);
                lemma(before + "y", 3);
            }
            break;
        case TStemKind::Perfect:
            irregular(stem + "j");
            lengthened(0);
            lemma(stem + "y", 1);
            break;
        case TStemKind::Root:
            break;  // the irregular stems above are all it has
        case TStemKind::SecondPassive:
            // Only the passive table, at a rule's score: the -η of a noun
            // (γραφή) is likelier than the passive of its verb.
            lemmas.clear();
            if (const auto* found = Find(FPassiveStems, stem))
                for (const std::string& text : *found) lemma(text, 0);
            lemma(stem + "y", 3);  // ἐγράφη, γράφω
            // A labial before a present in -πτω: ἐκόπη κόπτω, ἐβλάβη βλάπτω.
            if (last == 'p' || last == 'b' || last == 'v') lemma(before + "pty", 3);
            break;
        case TStemKind::Liquid: {
            // λ 'k', μ 'l', ν 'm', ρ 'q'.
            if (last != 'k' && last != 'l' && last != 'm' && last != 'q') break;
            std::string shortened = before;  // the vowel before the liquid, short again
            const std::size_t n = shortened.size();
            if (n >= 2 && shortened.compare(n - 2, 2, "ei") == 0)
                shortened.replace(n - 2, 2, "e");  // ει → ε: ἔμεινα, ἔστειλα
            else if (n >= 1 && shortened[n - 1] == 'g')
                shortened.replace(n - 1, 1, "ai");         // η → αι: ἔφηνα, φαίνω
            lemma(shortened + last + "y", 0);              // μένω, κρίνω, φαίνω
            if (last == 'k') lemma(shortened + "kky", 0);  // στέλλω, ἀγγέλλω
            lemma(stem + "y", 1);  // the long vowel kept in the present: ἔσπειρα, σπείρω
            lemma(shortened + last + "olai", 3);  // ἀποκρίνομαι
            break;
        }
        case TStemKind::Athematic:
            // The long vowel of the lemma: ο, ω → ω; ε, η → η; α → η; υ stays.
            if (last == 'o' || last == 'y') lemma(before + "yli", 0);                 // -ωμι
            if (last == 'e' || last == 'g' || last == 'a') lemma(before + "gli", 0);  // -ημι
            if (last == 'u') lemma(stem + "li", 0);                                   // -υμι
            break;
        case TStemKind::PerfectMiddle:
            lengthened(0);
            lemma(stem + "y", 1);
            if (last == 's') {  // a dental before -σμαι, -σται: πέπεισμαι, σέσωσται
                restore(before, kDentals, 2);
                lemma(before + "y", 3);
            }
            if (last == 'l') restore(before, kLabials, 2);    // -μμαι
            if (last == 'c') restore(before, kGutturals, 2);  // -γμαι
            if (last == 'p') restore(before, kLabials, 2);    // -πται: γέγραπται
            if (last == 'j') {                                // -κται: πέπρακται
                restore(before, kGutturals, 2);
                lemma(before + "tty", 3);
                lemma(before + "ssy", 3);
            }
            break;
    }
    for (const auto& [text, value] : lemmas) AddLemma(out, value, text, prefix);
}

void TGreekMorphology::AddLemma(TCandidates& out, int score, const std::string& lemma,
                                const std::vector<std::string>* prefix) const {
    if (!prefix) {
        out.Add(score, lemma);
        return;
    }
    // Each spelling of the prefix: the program keeps the one the dictionary
    // has (ἀπο-λύω, ἀπ-άγω, ἐξ-έρχομαι, συμ-βαίνω).
    for (const std::string& spelling : *prefix) out.Add(score - kPeelCost, spelling + lemma);
}
