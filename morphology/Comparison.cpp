// The degrees of adjectives: the regular -τερος, -τατος on the positive's
// stem, and the comparatives in -ιων and superlatives in -ιστος that a few
// adjectives form from another stem or another root (Smyth 313-323).

#include "morphology/GreekRules.h"

namespace {

// The end of a regular comparative or superlative stem, before the case
// ending of -ος, -α/-η, -ον, and the positive's ending that replaces it.
const TEndingRule kDegreeSuffixes[] = {
    {"οτερ", "ος", "comp. after a long syllable: δεινότερος, δικαιότερος"},
    {"ωτερ", "ος", "comp. after a short syllable: σοφώτερος"},
    {"οτατ", "ος", "sup. δεινότατος"},
    {"ωτατ", "ος", "sup. σοφώτατος"},
    {"εστερ", "ης", "comp. of -ης: ἀληθέστερος"},
    {"εστατ", "ης", "sup. of -ης: ἀληθέστατος"},
    {"υτερ", "υς", "comp. of -υς: βραδύτερος"},
    {"υτατ", "υς", "sup. of -υς: βραδύτατος"},
    {"αιτερ", "ος", "comp. in -αιτερος: παλαίτερος"},
    {"αιτατ", "ος", "sup. in -αιτατος: παλαίτατος"},
    {"εστερ", "ων", "comp. of -ων: σωφρονέστερος"},
};

// Stems of the comparatives in -ων (before -ων, -ονος, -ω, -ους) and of the
// superlatives in -ος, and their positive.
const TIrregular kComparatives[] = {
    {"βελτι", "αγαθος", "βελτίων"},
    {"αμειν", "αγαθος", "ἀμείνων"},
    {"κρειττ", "αγαθος", "κρείττων"},
    {"κρεισσ", "αγαθος", "κρείσσων"},
    {"λωι", "αγαθος", "λῴων"},
    {"κακι", "κακος", "κακίων"},
    {"χειρ", "κακος", "χείρων"},
    {"ηττ", "κακος", "ἥττων"},
    {"ησσ", "κακος", "ἥσσων"},
    {"καλλι", "καλος", "καλλίων"},
    {"αισχι", "αισχρος", "αἰσχίων"},
    {"μειζ", "μεγας", "μείζων"},
    {"πλει", "πολυς", "πλείων"},
    {"πλε", "πολυς", "πλέων, πλέον"},
    {"ελαττ", "μικρος", "ἐλάττων"},
    {"ελασσ", "μικρος", "ἐλάσσων"},
    {"μει", "μικρος", "μείων"},
    {"θαττ", "ταχυς", "θάττων"},
    {"θασσ", "ταχυς", "θάσσων"},
    {"ηδι", "ηδυς", "ἡδίων"},
    {"ρα", "ραδιος", "ῥᾴων (the iota subscript is no letter of the key)"},
    {"εχθι", "εχθρος", "ἐχθίων"},
};
const TIrregular kSuperlatives[] = {
    {"βελτιστ", "αγαθος", "βέλτιστος"}, {"κρατιστ", "αγαθος", "κράτιστος"},
    {"κακιστ", "κακος", "κάκιστος"},    {"χειριστ", "κακος", "χείριστος"},
    {"καλλιστ", "καλος", "κάλλιστος"},  {"αισχιστ", "αισχρος", "αἴσχιστος"},
    {"μεγιστ", "μεγας", "μέγιστος"},    {"πλειστ", "πολυς", "πλεῖστος"},
    {"ελαχιστ", "μικρος", "ἐλάχιστος"}, {"ταχιστ", "ταχυς", "τάχιστος"},
    {"ηδιστ", "ηδυς", "ἥδιστος"},       {"ραστ", "ραδιος", "ῥᾷστος"},
    {"εχθιστ", "εχθρος", "ἔχθιστος"},   {"μαλιστ", "μαλα", "μάλιστα"},
};

}  // namespace

std::span<const TEndingRule> DegreeSuffixes() {
    return kDegreeSuffixes;
}
std::span<const TIrregular> ComparativeStems() {
    return kComparatives;
}
std::span<const TIrregular> SuperlativeStems() {
    return kSuperlatives;
}
