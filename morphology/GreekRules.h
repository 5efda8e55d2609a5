#pragma once
// The grammar the driver knows, as tables written in Greek (plain lower-case
// letters): endings and what they replace, the verbal
// prefixes, and the stems and forms that no rule derives. Each row says what
// a grammar says of it.

#include <span>

// A form's ending and the dictionary form's ending that replaces it.
struct TEndingRule {
    const char* Ending;
    const char* Lemma;
    const char* What;
};

// An ending that leaves a verbal stem, and what kind of stem it leaves.
enum class TStemKind {
    Present,        // present or second-aorist stem: the lemma adds -ω / -ομαι
    Contract,       // present stem of a contract verb in -έω or -όω
    ContractA,      // present stem of a contract verb in -άω
    Sigmatic,       // future or first-aorist stem before -σ-: consonants to restore
    Passive,        // aorist passive stem before -θη-
    Perfect,        // perfect active stem before -κ-
    PerfectMiddle,  // perfect middle stem
    Root,           // root-aorist stem: only the irregular table knows it
    Athematic,      // present stem of a -μι verb: its vowel lengthens in the lemma
    Liquid,  // liquid aorist stem (ἔμεινα, ἀπέστειλα): no -σ-, a lengthened vowel
    SecondPassive  // second aorist passive stem before -η-: only its own table changes it
};

struct TVerbalEnding {
    const char* Ending;
    TStemKind Kind;
    const char* What;
};

// A prefix in each spelling it takes (before a consonant first).
struct TPrefix {
    const char* Spellings[5];
};

// A stem or form the rules cannot reach, and its dictionary form.
struct TIrregular {
    const char* Form;
    const char* Lemma;
    const char* What;
};

// NounEndings.cpp: the case endings of the three declensions.
std::span<const TEndingRule> NominalEndings();
// GreekRules.cpp: the verbs' endings, prefixes, forms and stems.
std::span<const TVerbalEnding> VerbalEndings();
std::span<const TPrefix> VerbalPrefixes();
// Whole forms of closed paradigms (εἰμί, εἶμι, οἶδα ...).
std::span<const TIrregular> IrregularForms();
// Stems of suppletive and irregular verbs, as the verbal endings leave them.
std::span<const TIrregular> IrregularStems();
// NounEndings.cpp: stems of irregular nouns and adjectives, as the case
// endings leave them.
std::span<const TIrregular> IrregularNounStems();

// PronounForms.cpp: the article, the pronouns and the first numerals, whole
// forms that stand alone (no prefix compounds with them).
std::span<const TIrregular> PronounForms();

// VerbStems.cpp. Second-aorist stems: they never take a present ending.
std::span<const TIrregular> SecondAoristStems();
// Stems that change before -θη- or take the second passive's -η-.
std::span<const TIrregular> PassiveStems();
// The aorist and perfect stems of the -μι verbs.
std::span<const TIrregular> AthematicStems();
// Other stems of verbs whose principal parts change (ἐπυθόμην, ἀφικόμην).
std::span<const TIrregular> PrincipalParts();
// Whole verb forms that compound with prefixes (δοῦναι, ἀπο-δοῦναι).
std::span<const TIrregular> IrregularVerbForms();

// Comparison.cpp. The end of a regular comparative or superlative stem.
std::span<const TEndingRule> DegreeSuffixes();
// Stems of comparatives in -ων, without the -ων.
std::span<const TIrregular> ComparativeStems();
// Stems of superlatives in -ος, without the -ος.
std::span<const TIrregular> SuperlativeStems();

// EpicAndDualEndings.cpp: endings of the dual and of Homer, tried with the
// Attic ones.
std::span<const TEndingRule> EpicAndDualNominalEndings();
std::span<const TVerbalEnding> EpicAndDualVerbalEndings();
