// The morphology against forms written from the grammar, family by family,
// and through the program's own binding on the sample dictionary.

#include "morphology/GreekMorphology.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/WordDescriptor.h"
#include "dictionary/text/TypedText.h"

namespace {

// A Unicode Greek word as the program hands it to the driver.
std::string KeyOf(const std::string& greek) {
    // Forms and expected lemmas pass through the same two steps, so the tests compare key with
    // key. Analyse hands back a final sigma as 'r', and a lemma such as λόγος can match only if
    // its key ends the same way.
    return TMainDictionary::NormalizeKey(TypedGreek(greek));
}

// One analyser serves every test here. Its constructor turns all the Greek tables into keys, work
// worth doing once; sharing is possible because Analyse is const and keeps its candidates in a
// local object, so no case can influence the next.
const TGreekMorphology& Morphology() {
    static const TGreekMorphology morphology;
    return morphology;
}

// True when the lemma stands at any rank among the raw proposals, before a dictionary has dropped
// those that are no headwords. A pass therefore says nothing about order; the tests that care
// about rank read the front of the list themselves.
bool Proposes(const std::string& form, const std::string& lemma) {
    const std::vector<std::string> proposals = Morphology().Analyse(KeyOf(form));
    return std::find(proposals.begin(), proposals.end(), KeyOf(lemma)) != proposals.end();
}

using TCases = std::vector<std::pair<const char*, const char*>>;

// EXPECT rather than ASSERT, so that a failing pair is reported with its form and lemma and the
// rest of the family still runs.
void ExpectLemmas(const TCases& cases) {
    for (const auto& [form, lemma] : cases)
        EXPECT_TRUE(Proposes(form, lemma)) << form << " -> " << lemma;
}

// Most regular forms here come from AddNominal, which swaps an ending for the lemma's. With a rule
// 'ous' to 'os', λόγους is 'kocous', leaves the stem 'koc' and proposes 'kocos' at 100 + 10 * 3 =
// 130; DictionaryForm then makes the last letter 'r'. Words like νοῦ and βοός would leave a single
// letter, which is accepted only when the ending or the lemma's ending has three letters or more.
TEST(GreekMorphology, TheThreeDeclensions) {
    ExpectLemmas({
        // Second declension.
        {"λόγου", "λόγος"},
        {"λόγῳ", "λόγος"},
        {"λόγους", "λόγος"},
        {"λόγων", "λόγος"},
        {"ἔργα", "ἔργον"},
        {"ἔργοις", "ἔργον"},
        {"νοῦν", "νοῦς"},
        {"νοῦ", "νοῦς"},
        // First declension, and adjectives in -ος, -η, -ον.
        {"τιμῆς", "τιμή"},
        {"τιμάς", "τιμή"},
        {"χώρας", "χώρα"},
        {"πολίτου", "πολίτης"},
        {"ἀγαθή", "ἀγαθός"},
        {"δικαίαν", "δίκαιος"},
        // Third declension.
        {"ὀνόματος", "ὄνομα"},
        {"ὀνόμασιν", "ὄνομα"},
        {"ἄρχοντος", "ἄρχων"},
        {"ἐλπίδος", "ἐλπίς"},
        {"χάριτος", "χάρις"},
        {"κήρυκος", "κῆρυξ"},
        {"ῥήτορος", "ῥήτωρ"},
        {"δαίμονος", "δαίμων"},
        {"ποιμένος", "ποιμήν"},
        {"σωτῆρος", "σωτήρ"},
        {"πόλεως", "πόλις"},
        {"πόλεις", "πόλις"},
        {"νυκτός", "νύξ"},
        {"γαστρός", "γαστήρ"},
        {"ἀστέρος", "ἀστήρ"},
        {"πυρός", "πῦρ"},
        {"μέλιτος", "μέλι"},
        {"ἥρωος", "ἥρως"},
        {"βοός", "βοῦς"},
        // Adverbs and comparison.
        {"καλῶς", "καλός"},
        {"ἀληθῶς", "ἀληθής"},
        {"δεινότερον", "δεινός"},
        {"ἡδύ", "ἡδύς"},
        {"πολύ", "πολύς"},
        {"ἡδεῖα", "ἡδύς"},
        {"βασιλέως", "βασιλεύς"},
        {"βασιλεῖς", "βασιλεύς"},
        {"ἰχθύος", "ἰχθύς"},
        {"γένους", "γένος"},
        {"ἀληθοῦς", "ἀληθής"},
    });
}

// AddVerbal keeps the form as it stands and adds variants without augment or reduplication, then
// takes the endings off each. ἔγραψα is 'ecqaxa'; without its augment it is 'cqaxa' at 98. Against
// a sigmatic ending 'sa' the 'x' stands for a labial and the sigma, so 'cqap', 'cqab', 'cqav' and
// 'cqapt' are all tried. The third gives 'cqavy', γράφω, at 98 + 20 - 1 = 117; the others remain
// as proposals for the dictionary to reject.
TEST(GreekMorphology, TensesAndVoicesOfThematicVerbs) {
    ExpectLemmas({
        // Present and imperfect, with the syllabic and the temporal augment.
        {"λύεις", "λύω"},
        {"λύομεν", "λύω"},
        {"γράφουσιν", "γράφω"},
        {"ἔλυον", "λύω"},
        {"ἐλύετο", "λύω"},
        {"ἤκουον", "ἀκούω"},
        {"ἦγον", "ἄγω"},
        {"ὠνόμαζον", "ὀνομάζω"},
        // Deponents.
        {"ἔρχεται", "ἔρχομαι"},
        {"πορεύονται", "πορεύομαι"},
        // Sigmatic future and aorist, with the stem's consonant restored.
        {"λύσω", "λύω"},
        {"ἔλυσα", "λύω"},
        {"ἐπίστευσαν", "πιστεύω"},
        {"ἔγραψα", "γράφω"},
        {"λείψω", "λείπω"},
        {"ἔπραξα", "πράσσω"},
        {"ἔπεισα", "πείθω"},
        {"ἔσωσα", "σῴζω"},
        // Liquid aorist.
        {"ἔμεινα", "μένω"},
        {"ἀπέστειλεν", "ἀποστέλλω"},
        {"ἤγγειλαν", "ἀγγέλλω"},
        {"ἔκρινα", "κρίνω"},
        {"ἔφηνε", "φαίνω"},
        {"ἔσπειρα", "σπείρω"},
        {"ἀπεκρίνατο", "ἀποκρίνομαι"},
        // Aorist passive.
        {"ἐλύθην", "λύω"},
        {"λυθείς", "λύω"},
        {"ἐπείσθην", "πείθω"},
        {"ἐλείφθη", "λείπω"},
        // Perfect and pluperfect with reduplication.
        {"λέλυκα", "λύω"},
        {"πεπίστευκα", "πιστεύω"},
        {"ἐλελύκειν", "λύω"},
        {"λελυμένος", "λύω"},
        {"πεφίληκα", "φιλέω"},
        // Participles and infinitives.
        {"λύων", "λύω"},
        {"λύσας", "λύω"},
        {"λυθῆναι", "λύω"},
        {"λύειν", "λύω"},
    });
}

// The stem's last vowel is short in some of these forms and long in the lemma, so AddStem replaces
// it: δίδομεν less 'lem' leaves 'dido', whose 'o' gives way to 'yli' for 'didyli'; 'ista' becomes
// 'istgli' in the same way. Only υ is kept, so 'deijmu' simply takes 'li'.
TEST(GreekMorphology, AthematicPresents) {
    ExpectLemmas({
        {"δίδωσι", "δίδωμι"},
        {"δίδομεν", "δίδωμι"},
        {"διδόναι", "δίδωμι"},
        {"τίθησι", "τίθημι"},
        {"τίθεμεν", "τίθημι"},
        {"τιθέναι", "τίθημι"},
        {"ἵστησι", "ἵστημι"},
        {"ἵσταμεν", "ἵστημι"},
        {"δείκνυσι", "δείκνυμι"},
        {"δεικνύναι", "δείκνυμι"},
    });
}

// Before a sigma the contract vowel is long, and η may come from ε or α. ἐτίμησα without augment
// and 'sa' leaves 'tilg', which yields both 'tiley' at 118 and 'tilay' at 117. The true lemma
// ranks second here, so this family can only ask that it be proposed. ἐδήλωσα leaves 'dgky', and ω
// points to -όω alone.
TEST(GreekMorphology, ContractVerbs) {
    ExpectLemmas({
        {"ποιεῖ", "ποιέω"},
        {"ποιοῦσι", "ποιέω"},
        {"ποιῶν", "ποιέω"},
        {"ἐποίησα", "ποιέω"},
        {"ἐποιήθη", "ποιέω"},
        {"πεποίηκα", "ποιέω"},
        {"τιμᾷ", "τιμάω"},
        {"τιμῶμεν", "τιμάω"},
        {"ἐτίμησα", "τιμάω"},
        {"δηλοῦμεν", "δηλόω"},
        {"ἐδήλωσα", "δηλόω"},
        {"ἡγοῦμαι", "ἡγέομαι"},
    });
}

// The augment sits between prefix and stem, so the prefix has to come off first. ἀπέλυσα is
// 'apekusa': without 'ap' the rest 'ekusa' starts at 98, loses its augment for 96, and with 'sa'
// taken off gives 'kuy' at 115. AddLemma then puts back each spelling of the prefix at a cost of
// 2, so 'apokuy' appears at 113 although the form itself shows only 'ap'.
TEST(GreekMorphology, TheAugmentAfterAPrefix) {
    ExpectLemmas({
        {"ἀπέλυσα", "ἀπολύω"},
        {"ἐξῆλθον", "ἐξέρχομαι"},
        {"συνῆγον", "συνάγω"},
        {"προσῆλθον", "προσέρχομαι"},
        {"ἀπέθανεν", "ἀποθνῄσκω"},
        {"κατέβη", "καταβαίνω"},
        {"παρέλαβον", "παραλαμβάνω"},
        {"ἐπέστρεψα", "ἐπιστρέφω"},
    });
}

// These lemmas mostly cannot be reached by changing an ending, so they depend on the tables: a
// whole form scores 1000, an irregular stem before a known ending 900. One table key may hold
// several lemmas, which is why ἐγένετο has to bring both γίνομαι and γίγνομαι, and ἔγνων both
// γινώσκω and γιγνώσκω.
TEST(GreekMorphology, TheIrregularTable) {
    ExpectLemmas({
        {"ἦλθον", "ἔρχομαι"},  {"ἐλθών", "ἔρχομαι"},   {"εἶπεν", "λέγω"},
        {"εἰπεῖν", "λέγω"},    {"εἶδον", "ὁράω"},      {"ἰδών", "ὁράω"},
        {"ὄψομαι", "ὁράω"},    {"ἤνεγκα", "φέρω"},     {"ἔσχον", "ἔχω"},
        {"εἶχον", "ἔχω"},      {"ἐγένετο", "γίνομαι"}, {"ἐγένετο", "γίγνομαι"},
        {"ἔφαγον", "ἐσθίω"},   {"ἔπιον", "πίνω"},      {"ἔπαθον", "πάσχω"},
        {"ἔλαβον", "λαμβάνω"}, {"λαβών", "λαμβάνω"},   {"ἐστίν", "εἰμί"},
        {"ἦσαν", "εἰμί"},      {"εἶναι", "εἰμί"},      {"ἰέναι", "εἶμι"},
        {"εἰδώς", "οἶδα"},     {"ἴσμεν", "οἶδα"},      {"ἔδωκεν", "δίδωμι"},
        {"ἔθηκεν", "τίθημι"},  {"ἔθηκαν", "τίθημι"},   {"ἔγνω", "γινώσκω"},
        {"ἔγνων", "γινώσκω"},  {"ἔβην", "βαίνω"},      {"ἔγνων", "γιγνώσκω"},
        {"ἄξω", "ἄγω"},        {"ἔλαθον", "λανθάνω"},  {"εὕρηκα", "εὑρίσκω"},
        {"πάντων", "πᾶς"},     {"πᾶσα", "πᾶς"},        {"πολλά", "πολύς"},
        {"μεγάλη", "μέγας"},   {"ποδός", "πούς"},      {"γῆς", "γῆ"},
        {"γυναικός", "γυνή"},  {"ἀνδρός", "ἀνήρ"},     {"ἄνδρες", "ἀνήρ"},
        {"πατρός", "πατήρ"},   {"μητρί", "μήτηρ"},     {"θυγατέρα", "θυγάτηρ"},
        {"κυνός", "κύων"},     {"Διός", "Ζεύς"},       {"νεῶν", "ναῦς"},
        {"χειρί", "χείρ"},     {"ὕδατος", "ὕδωρ"},
    });
}

// Each pair is a near miss that a looser rule would let in. ἕξω is 'eny': against an ending 'sy'
// the 'n' could be read as γ plus sigma, giving 'ecy', the key of ἐγώ. AddVerbal asks for two
// letters before the cluster, and 3 is less than 2 + 2, so the reading is dropped.
TEST(GreekMorphology, UnrelatedWordsStayOut) {
    const TCases cases = {
        {"λόγου", "λέγω"},    {"πόλεως", "πόλος"}, {"ἐλπίδος", "ἐλπίζω"},
        {"ἔλαβον", "λάβρος"}, {"ἀνδρός", "ἄνδρα"}, {"ἦλθον", "ἥλιος"},
        {"ἕξω", "ἐγώ"},       {"καλά", "καλέω"},   {"μάθος", "μανθάνω"},
    };
    for (const auto& [form, lemma] : cases)
        EXPECT_FALSE(Proposes(form, lemma)) << form << " -/-> " << lemma;
    // A form of a closed paradigm too short for any rule brings only that.
    EXPECT_EQ(Morphology().Analyse(KeyOf("ἦν")),
              (std::vector<std::string>{KeyOf("εἰμί"), KeyOf("ὅς")}));  // ἦν; the relative ἥν
    // A single letter is looked up only among the whole forms, and the vowel ε at the end calls
    // for no elided vowel to be restored.
    EXPECT_TRUE(Morphology().Analyse(KeyOf("ε")).empty());
    // An empty key must pass through every step without its last letter being read; both the
    // apostrophe test and the elision step check for emptiness first.
    EXPECT_TRUE(Morphology().Analyse("").empty());
}

// Pronouns are matched as whole forms at 1000. ἡ and ᾧ are one letter long as keys, so they are
// found only because the lookup comes before AnalyseSpelling returns for forms under two letters.
// After a prefix AddVerbal consults the verb forms but not the pronouns, which keeps ἀποτοῦ out.
TEST(GreekMorphology, TheArticleAndThePronouns) {
    ExpectLemmas({
        {"τοῦ", "ὁ"},
        {"τῆς", "ὁ"},
        {"τῷ", "ὁ"},
        {"ἡ", "ὁ"},
        {"αἱ", "ὁ"},
        {"τοῖν", "ὁ"},
        {"τοῖσι", "ὁ"},
        {"μου", "ἐγώ"},
        {"ἡμῖν", "ἐγώ"},
        {"ἐμεῖο", "ἐγώ"},
        {"ὑμᾶς", "σύ"},
        {"σέθεν", "σύ"},
        {"αὐτοῦ", "αὐτός"},
        {"αὐτῇ", "αὐτός"},
        {"τούτῳ", "οὗτος"},
        {"ταῦτα", "οὗτος"},
        {"ἐκείνης", "ἐκεῖνος"},
        {"τοῦδε", "ὅδε"},
        {"ᾧ", "ὅς"},
        {"τίνος", "τίς"},
        {"τινα", "τίς"},
        {"ὅτου", "ὅστις"},
    });
    // The article's forms stand alone: no prefix compounds with them.
    EXPECT_FALSE(Proposes("ἀποτοῦ", "ὁ"));
}

// Irregular degrees come from the stem tables at 900, regular ones by taking off two endings.
// σοφωτάτου is 'sovytatou': 'ou' comes off first, and a degree rule 'ytat' to 'os' then leaves
// 'sov' and proposes 'sovos' at 100 + 10 * (4 + 2) = 160.
TEST(GreekMorphology, AdjectivesAndTheirDegrees) {
    ExpectLemmas({
        {"πᾶσαι", "πᾶς"},
        {"πᾶσιν", "πᾶς"},
        {"μεγάλῃ", "μέγας"},
        {"πολλοῖς", "πολύς"},
        {"ταχέων", "ταχύς"},
        {"βραχεῖαν", "βραχύς"},
        {"μείζονα", "μέγας"},
        {"μείζω", "μέγας"},
        {"πλείους", "πολύς"},
        {"βελτίων", "ἀγαθός"},
        {"κρείττους", "ἀγαθός"},
        {"χείρονα", "κακός"},
        {"κάλλιστα", "καλός"},
        {"ἐλάχιστος", "μικρός"},
        {"θᾶττον", "ταχύς"},
        {"σοφωτάτου", "σοφός"},
        {"ἀληθέστατα", "ἀληθής"},
    });
    // χειρῶν is the hand's genitive as well as the comparative's stem.
    EXPECT_TRUE(Proposes("χειρῶν", "χείρ"));
}

// For a -θη- passive the irregular table is asked for the stem with its θ: ηὑρέθη is tried as
// 'euqehg', and with 'hg' taken off the lookup is 'euqeh', not 'euqe'. ἐδίδαξε depends on 'sj'
// being among the gutturals that ξ may hide, so that 'dida' becomes 'didasjy'.
TEST(GreekMorphology, PassivesWhoseStemChanges) {
    ExpectLemmas({
        {"εὑρέθη", "εὑρίσκω"},
        {"ηὑρέθη", "εὑρίσκω"},
        {"ἐφάνη", "φαίνω"},
        {"ἐγενήθη", "γίγνομαι"},
        {"ἐλήμφθη", "λαμβάνω"},
        {"ἠγέρθη", "ἐγείρω"},
        {"ἐβλήθη", "βάλλω"},
        {"ἐκλήθη", "καλέω"},
        {"ἐγράφη", "γράφω"},
        {"σωθήσεται", "σῴζω"},
        {"φανήσεται", "φαίνω"},
        {"κριθήσεσθε", "κρίνω"},
        {"ἐπράχθη", "πράττω"},
        {"ἐδίδαξε", "διδάσκω"},
    });
}

// ἀποδοῦναι is found as the whole form 'doumai' after the prefix, so it scores 1000 - 2 = 998, far
// above what the ending rules give.
TEST(GreekMorphology, AoristsAndPerfectsOfMiVerbs) {
    ExpectLemmas({
        {"ἔθηκα", "τίθημι"},
        {"θεῖναι", "τίθημι"},
        {"τέθεικα", "τίθημι"},
        {"ἔδομεν", "δίδωμι"},
        {"δοῦναι", "δίδωμι"},
        {"ἀποδοῦναι", "ἀποδίδωμι"},
        {"ἕστηκα", "ἵστημι"},
        {"στάς", "ἵστημι"},
        {"ἀφῆκεν", "ἀφίημι"},
        {"ἀφέωνται", "ἀφίημι"},
    });
}

// πέπεισμαι is 'pepeislai'; the reduplication comes off for 98, 'lai' leaves 'peis', and the sigma
// is replaced by each dental, so 'peihy' scores 98 + 30 - 2 = 126. θάλαττα needs no rule: its
// respelling 'hakassa' is itself proposed at 900 and merged at 899.
TEST(GreekMorphology, MiddlesPerfectsNumeralsAndSpellings) {
    ExpectLemmas({
        // Contract verbs in the middle.
        {"ἐποιοῦντο", "ποιέω"},
        {"ποιεῖσθαι", "ποιέω"},
        {"ἐμισεῖτο", "μισέω"},
        {"χρῆσθαι", "χράομαι"},
        {"ἐχρήσαντο", "χράομαι"},
        // The perfect middle, a dental before -σμαι; ῥ doubled after the augment.
        {"πέπεισμαι", "πείθω"},
        {"σέσωσται", "σῴζω"},
        {"γεγραμμένα", "γράφω"},
        {"ἐρρύη", "ῥέω"},
        {"ἔρρει", "ῥέω"},
        {"ἐρρέθη", "λέγω"},
        // Principal parts whose stem changes.
        {"ἐπυθόμην", "πυνθάνομαι"},
        {"ἀφίκοντο", "ἀφικνέομαι"},
        {"ἔδοξε", "δοκέω"},
        {"μαθήσεται", "μανθάνω"},
        {"λήσει", "λανθάνω"},
        {"ἑλών", "αἱρέω"},
        // Nouns and the first numerals.
        {"ὄρνιθες", "ὄρνις"},
        {"αἰδοῦς", "αἰδώς"},
        {"ἄστεως", "ἄστυ"},
        {"γυναιξί", "γυνή"},
        {"πατράσι", "πατήρ"},
        {"ἑνός", "εἷς"},
        {"μιᾶς", "εἷς"},
        {"δυοῖν", "δύο"},
        {"τρισί", "τρεῖς"},
        {"ἱστορίη", "ἱστορία"},
        // Attic -ττ- for -σσ- and the other way.
        {"θάλαττα", "θάλασσα"},
        {"θαλάττης", "θάλασσα"},
        {"πράσσει", "πράττω"},
    });
}

// In a pluperfect the reduplication shows only once the augment is gone. ἐπεπαιδεύκει goes from
// 'epepaideujei' to 'pepaideujei' at 98 and then to 'paideujei' at 96, because the reduplication
// loop also runs over the stems already peeled. φανοῦμαι leaves 'vam', and a contract stem in 'am'
// also proposes 'aimy', hence 'vaimy'.
TEST(GreekMorphology, OptativesPluperfectsAndLiquidFutures) {
    ExpectLemmas({
        // The optative of each stem.
        {"λύοιμι", "λύω"},
        {"λύσαιμι", "λύω"},
        {"λύσειε", "λύω"},
        {"λυθείη", "λύω"},
        {"διδοῖεν", "δίδωμι"},
        {"δοίη", "δίδωμι"},
        {"θείη", "τίθημι"},
        // The pluperfect and the perfect participle.
        {"ἐλέλυντο", "λύω"},
        {"λελυκότες", "λύω"},
        {"ἐπεπαιδεύκει", "παιδεύω"},
        {"γέγραπται", "γράφω"},
        {"ᾔδεσαν", "οἶδα"},
        // The liquid future contracts; passive deponents; -πτω presents.
        {"ἀποκρινοῦμαι", "ἀποκρίνομαι"},
        {"μενεῖ", "μένω"},
        {"ἀγγελεῖ", "ἀγγέλλω"},
        {"φανοῦμαι", "φαίνω"},
        {"ἐφοβήθησαν", "φοβέομαι"},
        {"ἐπορεύθη", "πορεύομαι"},
        {"ἐβλάβη", "βλάπτω"},
        {"ἐκόπη", "κόπτω"},
        {"ἠγγέλθη", "ἀγγέλλω"},
        // The imperfect of -μι verbs, and Homer's infinitives in -μεναι.
        {"ἐδίδοσαν", "δίδωμι"},
        {"ἐτίθεσαν", "τίθημι"},
        {"ἐδείκνυ", "δείκνυμι"},
        {"ὤμοσαν", "ὄμνυμι"},
        {"δόμεναι", "δίδωμι"},
        {"γνώμεναι", "γιγνώσκω"},
        {"οὐρανόθεν", "οὐρανός"},
        {"κυσίν", "κύων"},
        {"ἐβήσετο", "βαίνω"},
        {"ἀληθές", "ἀληθής"},
        {"ἄλλο", "ἄλλος"},
    });
}

// For an elided form Analyse tries ε, ο, α and ι in turn and merges each result one point lower.
// ἔλαβ' loses its 'z' and is read again as 'ekabe', among others; ἔλαβ without the apostrophe
// takes the same path because it ends in β.
TEST(GreekMorphology, DualsOfRootAoristsHomericUncontractedAndElision) {
    ExpectLemmas({
        {"γραφέντα", "γράφω"},
        {"βήτην", "βαίνω"},
        {"νεφέεσσι", "νέφος"},
        {"ἰδέειν", "ὁράω"},
        {"ἀφεθήσεται", "ἀφίημι"},
        {"ἀφέντες", "ἀφίημι"},
        // The vowel elided before an apostrophe, or one typed without it.
        {"γένετ'", "γίγνομαι"},
        {"ἔφατ'", "φημί"},
        {"ἔλαβ'", "λαμβάνω"},
        {"ἔλαβ", "λαμβάνω"},
    });
    // An elided form is a form: the apostrophe itself is no letter of a lemma.
    for (const std::string& proposal : Morphology().Analyse(KeyOf("γένετ'")))
        EXPECT_EQ(proposal.find('z'), std::string::npos) << proposal;
}

// After two prefixes the stem starts at 100 - 4 = 96. Only the inner prefix is respelled:
// συναπέθανον keeps 'sum' and tries it with each spelling of the second prefix, so 'sumapo' is
// among the beginnings offered.
TEST(GreekMorphology, TwoPrefixes) {
    ExpectLemmas({
        {"συναπέθανον", "συναποθνῄσκω"},
        {"συγκατέβη", "συγκαταβαίνω"},
        {"ἐπανέστησαν", "ἐπανίστημι"},
        {"ἐπισυνάγει", "ἐπισυνάγω"},
    });
}

// Homer often leaves the augment off, as in βάλε, so the form as it stands must stay in the list
// beside the peeled ones. ἄνδρεσσι leaves the stem 'amdq' before 'essi', one of the endings an
// irregular noun stem may take.
TEST(GreekMorphology, TheDualAndHomer) {
    ExpectLemmas({
        {"λόγοιν", "λόγος"},   {"τιμαῖν", "τιμή"},         {"πόλεε", "πόλις"},
        {"λύετον", "λύω"},     {"ἐλυσάτην", "λύω"},        {"ἐλυθήτην", "λύω"},
        {"θεοῖο", "θεός"},     {"ἀθανάτοισι", "ἀθάνατος"}, {"θεάων", "θεά"},
        {"θεῇσι", "θεά"},      {"ἄνδρεσσι", "ἀνήρ"},       {"ἔπεσσι", "ἔπος"},
        {"θεόφιν", "θεός"},    {"βίηφι", "βία"},           {"βασιλῆος", "βασιλεύς"},
        {"πόλιος", "πόλις"},   {"κάλεσσε", "καλέω"},       {"ἔχεσκον", "ἔχω"},
        {"φευγέμεν", "φεύγω"}, {"ἐλθέμεναι", "ἔρχομαι"},   {"ἔμμεναι", "εἰμί"},
        {"ἐόντες", "εἰμί"},    {"ἤλυθε", "ἔρχομαι"},       {"βάλε", "βάλλω"},
    });
}

// A present ending on a second-aorist stem is no verb: the grammar has no
// πάθει, γένει, λάβει. The noun is proposed, the verb not at all.
TEST(GreekMorphology, SecondAoristStemsTakeNoPresentEndings) {
    // The verb is barred by the ending, not by the kind of rule: each verbal rule spelled 'ei' is
    // marked PresentOnly, and AddStem then skips the irregular lookup for a stem listed as a
    // second aorist, such as 'pah'.
    for (const auto& [form, noun, verb] :
         {std::tuple{"πάθει", "πάθος", "πάσχω"}, std::tuple{"γένει", "γένος", "γίγνομαι"}}) {
        // The noun must survive the bar: it comes from AddNominal, which never looks at the
        // second-aorist stems.
        EXPECT_TRUE(Proposes(form, noun)) << form;
        EXPECT_FALSE(Proposes(form, verb)) << form;
    }
    EXPECT_FALSE(Proposes("λάβει", "λαμβάνω"));
    // The middle -εται is in the same list of present endings, so it is barred like -ει.
    EXPECT_FALSE(Proposes("πάθεται", "πάσχω"));
    // The aorist's own endings still reach the verb, its subjunctive too.
    ExpectLemmas(
        {{"παθών", "πάσχω"}, {"ἔπαθε", "πάσχω"}, {"γενέσθαι", "γίγνομαι"}, {"λάβῃ", "λαμβάνω"}});
}

// The same lemma is often reached by several routes, for instance with and without a prefix or
// through a respelling. Add keeps one entry with the best score, and a set as large as the list
// proves that no entry is repeated.
TEST(GreekMorphology, TheLikeliestFirstAndNoneTwice) {
    for (const char* form : {"ἔλυσα", "ἀπέλυσα", "λόγους", "ποιοῦσι", "ἦλθον", "πόλεως"}) {
        const std::vector<std::string> proposals = Morphology().Analyse(KeyOf(form));
        EXPECT_EQ(std::set<std::string>(proposals.begin(), proposals.end()).size(),
                  proposals.size())
            << form;
    }
    // A table hit at 900 or 1000 has to outrank the rules, whose longest possible ending on a
    // six-letter form adds only 60 to their 100.
    EXPECT_EQ(Morphology().Analyse(KeyOf("ἦλθον")).front(), KeyOf("ἔρχομαι"));
    // Here rules compete with rules. On equal scores the stable sort keeps the order of discovery,
    // and AddNominal runs before AddVerbal, so a noun wins a tie against a verb ending of the same
    // length.
    EXPECT_EQ(Morphology().Analyse(KeyOf("λόγους")).front(), KeyOf("λόγος"));
}

// The program's binding loads the plug-in beside the programs and keeps
// the proposals that are headwords of the sample dictionary.
TEST(ExtendDriver, TheProgramFindsTheArticlesOfInflectedForms) {
    TMainDictionary dictionary;
    dictionary.Open(SAMPLE_DICTIONARY);
    dictionary.LoadIndex();
    dictionary.DriverFolder = EXTEND_FOLDER;
    const std::pair<const char*, const char*> cases[] = {
        {"λόγου", "λόγος"},  {"εἶπεν", "λέγω"},       {"ἐλύθη", "λύω"},      {"εἶδον", "ὁράω"},
        {"πόλεως", "πόλις"}, {"ἀνδρός", "ἀνήρ"},      {"ἐποίησεν", "ποιέω"}, {"ἔλαβον", "λαμβάνω"},
        {"ἐστίν", "εἰμί"},   {"ἐγένετο", "γίγνομαι"},
    };
    for (const auto& [form, lemma] : cases) {
        // A fresh list for each form, so an article found for an earlier one cannot satisfy this
        // check.
        TWordList found;
        dictionary.ExtendedSearchRun("\x08" + TypedGreek(form), found, nullptr);
        // The comparison is by article index, so the lemma is looked up in the same dictionary
        // instead of being matched as text. Any position in the list will do here; the second loop
        // asks for the first.
        const int article = dictionary.FindNearest(KeyOf(lemma)).Article;
        bool listed = false;
        for (int i = 0; i < found.Count(); ++i)
            listed = listed || found[i].Descriptor->Index == article;
        EXPECT_TRUE(listed) << form << " -> " << lemma << " (" << found.Count() << " found)";
    }
    // Where the grammar allows only one analysis, the program lists that
    // article first: πάθει is the noun's dative, no form of πάσχω.
    for (const auto& [form, lemma] :
         {std::pair{"πάθει", "πάθος"}, std::pair{"τῆς", "ὁ"}, std::pair{"ἡμῖν", "ἐγώ"},
          std::pair{"μείζονα", "μέγας"}, std::pair{"ἐπείσθησαν", "πείθω"}}) {
        TWordList found;
        dictionary.ExtendedSearchRun("\x08" + TypedGreek(form), found, nullptr);
        // ASSERT, because the next check reads found[0], which an empty list does not have.
        ASSERT_GT(found.Count(), 0) << form;
        EXPECT_EQ(found[0].Descriptor->Index, dictionary.FindNearest(KeyOf(lemma)).Article)
            << form << " -> " << lemma;
    }
}

}  // namespace
