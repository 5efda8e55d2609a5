// The endings of the dual and of Homer's dialect, apart from the Attic
// tables so that each can be read against its own chapter of the grammar
// (Smyth 195-212 for the dual, Monro's and Smyth's Homeric dialect).

#include "morphology/GreekRules.h"

namespace {

const TEndingRule kNominal[] = {
    // The dual of the first two declensions.
    {"οιν", "ος", "2 decl. dual gen./dat. λόγοιν"},
    {"οιν", "ον", "2 decl. n. dual gen./dat. ἔργοιν"},
    {"οιιν", "ος", "Hom. 2 decl. dual gen./dat. ἵπποιιν"},
    {"αιν", "η", "1 decl. dual gen./dat. τιμαῖν"},
    {"αιν", "α", "1 decl. dual gen./dat. χώραιν"},
    {"αιν", "ης", "1 decl. masc. dual gen./dat. πολίταιν"},
    // The dual of the third declension: -ε, -οιν on the stem.
    {"εε", "ις", "3 decl. -ι- dual πόλεε"},
    {"εοιν", "ις", "3 decl. -ι- dual gen./dat. πολέοιν"},
    {"ορε", "ωρ", "3 decl. -ορ- dual ῥήτορε"},
    {"ονε", "ων", "3 decl. -ον- dual δαίμονε"},
    {"οντε", "ων", "3 decl. -οντ- dual ἄρχοντε"},
    {"δε", "ς", "3 decl. -δ- dual ἐλπίδε"},
    {"κε", "ξ", "3 decl. -κ- dual κήρυκε"},
    {"ματοιν", "μα", "3 decl. -ματ- dual gen./dat. ὀνομάτοιν"},
    // Homer's second declension: gen. -οιο, dat. pl. -οισι.
    {"οιο", "ος", "Hom. gen. sg. θεοῖο"},
    {"οιο", "ον", "Hom. n. gen. sg. ἔργοιο"},
    {"οισι", "ος", "Hom. dat. pl. θεοῖσι"},
    {"οισιν", "ος", "Hom. dat. pl. θεοῖσιν"},
    {"οισι", "ον", "Hom. n. dat. pl. ἔργοισι"},
    {"οισιν", "ον", "Hom. n. dat. pl. ἔργοισιν"},
    // Homer's first declension: Ionic η for α, gen. pl. -άων, masc. gen. -ᾱο.
    {"ησι", "η", "Hom. dat. pl. ψυχῇσι"},
    {"ησιν", "η", "Hom. dat. pl. ψυχῇσιν"},
    {"ησι", "α", "Hom. dat. pl. of an α-stem, η for ᾱ: θεῇσι"},
    {"ησιν", "α", "Hom. dat. pl. θεῇσιν"},
    {"η", "α", "Ionic and Hom. η for ᾱ: ἱστορίη, θεή"},
    {"ης", "α", "Hom. gen. sg. of an α-stem, η for ᾱ: θεῆς"},
    {"ην", "α", "Hom. acc. sg. of an α-stem: θεήν"},
    {"αων", "α", "Hom. gen. pl. θεάων"},
    {"αων", "η", "Hom. gen. pl. ψυχάων"},
    {"αων", "ης", "Hom. masc. gen. pl. Ἀτρειδάων"},
    {"αο", "ης", "Hom. masc. gen. sg. Ἀτρείδαο"},
    {"εω", "ης", "Hom. masc. gen. sg. Ἀτρείδεω"},
    // -φι(ν), for gen. and dat. of any declension.
    {"οφι", "ος", "Hom. -φι θεόφι"},
    {"οφιν", "ος", "Hom. -φι θεόφιν"},
    {"ηφι", "η", "Hom. -φι κεφαλῆφι"},
    {"ηφιν", "η", "Hom. -φι κεφαλῆφιν"},
    {"ηφι", "α", "Hom. -φι of an α-stem, η for ᾱ: βίηφι"},
    {"ηφιν", "α", "Hom. -φι βίηφιν"},
    {"εσφι", "ος", "Hom. -φι of an -εσ- neuter: ὄρεσφι"},
    {"εσφιν", "ος", "Hom. -φι ὄρεσφιν"},
    // -θεν, whence (οὐρανόθεν, Διόθεν).
    {"οθεν", "ος", "Hom. -θεν οὐρανόθεν"},
    {"ηθεν", "η", "Hom. -θεν κλισίηθεν"},
    {"ηθεν", "α", "Hom. -θεν of an α-stem"},
    // Homer's third declension: uncontracted -εσ- neuters, dat. pl. -εσσι,
    // the -ευ- stems with η (βασιλῆος), the -ι- stems with ι (πόλιος).
    {"εος", "ος", "Hom. -εσ- n. gen. sg. uncontracted γένεος"},
    {"εα", "ος", "Hom. -εσ- n. pl. uncontracted ἔπεα"},
    {"εων", "ος", "Hom. -εσ- n. gen. pl. uncontracted ἐπέων"},
    {"εσσι", "ος", "Hom. -εσ- n. dat. pl. ἔπεσσι"},
    {"εσσιν", "ος", "Hom. -εσ- n. dat. pl. ἔπεσσιν"},
    {"εεσσι", "ος", "Hom. -εσ- n. dat. pl. on the full stem νεφέεσσι"},
    {"εεσσιν", "ος", "Hom. -εσ- n. dat. pl. νεφέεσσιν"},
    {"εσιν", "ος", "-εσ- n. dat. pl. ὄρεσιν"},
    {"εος", "ης", "Hom. -εσ- adj. gen. sg. uncontracted"},
    {"ηος", "ευς", "Hom. -ευ- gen. sg. βασιλῆος"},
    {"ηι", "ευς", "Hom. -ευ- dat. sg. βασιλῆι"},
    {"ηα", "ευς", "Hom. -ευ- acc. sg. βασιλῆα"},
    {"ηες", "ευς", "Hom. -ευ- nom. pl. βασιλῆες"},
    {"ηων", "ευς", "Hom. -ευ- gen. pl. βασιλήων"},
    {"ηας", "ευς", "Hom. -ευ- acc. pl. βασιλῆας"},
    {"ιος", "ις", "Hom. -ι- gen. sg. πόλιος"},
    {"ιες", "ις", "Hom. -ι- nom. pl. πόλιες"},
    {"ιας", "ις", "Hom. -ι- acc. pl. πόλιας"},
    {"δεσσι", "ς", "Hom. -δ- dat. pl. ἐλπίδεσσι"},
    {"κεσσι", "ξ", "Hom. -κ- dat. pl. κήρυκεσσι"},
    {"ντεσσι", "ς", "Hom. -ντ- dat. pl. πάντεσσι"},
    {"ονεσσι", "ων", "Hom. -ον- dat. pl. δαιμόνεσσι"},
    {"ορεσσι", "ωρ", "Hom. -ορ- dat. pl. ῥητόρεσσι"},
};

const TVerbalEnding kVerbal[] = {
    // The dual of the verb.
    {"ετον", TStemKind::Present, "pres. act. dual 2/3 λύετον"},
    {"ετην", TStemKind::Present, "impf./2 aor. act. dual 3 ἐλυέτην"},
    {"εσθον", TStemKind::Present, "pres. mid. dual 2/3 λύεσθον"},
    {"εσθην", TStemKind::Present, "impf. mid. dual 3 ἐλυέσθην"},
    {"ητον", TStemKind::Present, "subj. dual λύητον"},
    {"ειτον", TStemKind::Contract, "-έω pres. dual ποιεῖτον"},
    {"σατον", TStemKind::Sigmatic, "1 aor. act. dual 2 ἐλύσατον"},
    {"σατην", TStemKind::Sigmatic, "1 aor. act. dual 3 ἐλυσάτην"},
    {"σασθην", TStemKind::Sigmatic, "1 aor. mid. dual 3 ἐλυσάσθην"},
    {"θητον", TStemKind::Passive, "aor. pass. dual 2 ἐλύθητον"},
    {"θητην", TStemKind::Passive, "aor. pass. dual 3 ἐλυθήτην"},
    {"κατον", TStemKind::Perfect, "pf. act. dual λελύκατον"},
    // Homer: the infinitives in -μεν(αι), the iteratives in -σκ-, the
    // uncontracted 2 sg. middle, the long subjunctives.
    {"εμεν", TStemKind::Present, "Hom. inf. φευγέμεν"},
    {"εειν", TStemKind::Present, "Hom. 2 aor. inf. uncontracted ἰδέειν"},
    {"εμεναι", TStemKind::Present, "Hom. inf. φευγέμεναι, ἐλθέμεναι"},
    {"εσκον", TStemKind::Present, "Hom. iterative ἔχεσκον"},
    {"εσκε", TStemKind::Present, "Hom. iterative φεύγεσκε"},
    {"εσκεν", TStemKind::Present, "Hom. iterative φεύγεσκεν"},
    {"εσκετο", TStemKind::Present, "Hom. iterative mid. βουλέσκετο"},
    {"εαι", TStemKind::Present, "Hom. pres. mid. 2 sg. βούλεαι"},
    {"ηαι", TStemKind::Present, "Hom. subj. mid. 2 sg. βούληαι"},
    {"ησι", TStemKind::Present, "Hom. subj. 3 sg. ἐθέλῃσι"},
    {"ησιν", TStemKind::Present, "Hom. subj. 3 sg. ἐθέλῃσιν"},
    {"ωμι", TStemKind::Present, "Hom. subj. 1 sg. ἐθέλωμι"},
    {"οισα", TStemKind::Present, "Aeolic ptc. fem. ἔχοισα"},
    {"οιατο", TStemKind::Present, "Hom. opt. mid. 3 pl. βουλοίατο"},
    {"θεν", TStemKind::Passive, "Hom. aor. pass. 3 pl. ἐμίχθεν"},
    // Homer's -άω verbs, contracted and then drawn out again (diectasis).
    {"οων", TStemKind::ContractA, "Hom. -άω ptc. ὁρόων"},
    {"οωντες", TStemKind::ContractA, "Hom. -άω ptc. nom. pl. ὁρόωντες"},
    {"οωντα", TStemKind::ContractA, "Hom. -άω ptc. acc. ὁρόωντα"},
    {"οωσα", TStemKind::ContractA, "Hom. -άω ptc. fem. ὁρόωσα"},
    {"οωσι", TStemKind::ContractA, "Hom. -άω pres. 3 pl. ὁρόωσι"},
    {"οωσιν", TStemKind::ContractA, "Hom. -άω pres. 3 pl. ὁρόωσιν"},
    {"οωνται", TStemKind::ContractA, "Hom. -άω pres. mid. 3 pl. ὁρόωνται"},
    {"αασθαι", TStemKind::ContractA, "Hom. -άω mid. inf. ὁράασθαι"},
    {"σσα", TStemKind::Sigmatic, "Hom. aor. with -σσ- after a short vowel: κάλεσσα"},
    {"σσε", TStemKind::Sigmatic, "Hom. aor. 3 sg. κάλεσσε"},
    {"σσεν", TStemKind::Sigmatic, "Hom. aor. 3 sg. κάλεσσεν"},
    {"σσαν", TStemKind::Sigmatic, "Hom. aor. 3 pl. ἐτέλεσσαν"},
    {"σσαι", TStemKind::Sigmatic, "Hom. aor. inf. καλέσσαι"},
    {"σσας", TStemKind::Sigmatic, "Hom. aor. ptc. καλέσσας"},
    {"σσεται", TStemKind::Sigmatic, "Hom. fut. 3 sg. τελέσσεται"},
    {"σσατο", TStemKind::Sigmatic, "Hom. aor. mid. 3 sg. καλέσσατο"},
    {"εο", TStemKind::Present, "Hom. mid. 2 sg. uncontracted, imper. πείθεο"},
};

}  // namespace

std::span<const TEndingRule> EpicAndDualNominalEndings() {
    return kNominal;
}
std::span<const TVerbalEnding> EpicAndDualVerbalEndings() {
    return kVerbal;
}
