/*
 * Builds random dictionary articles from one mt19937 that the helpers draw from in turn.
 * SyntheticArticles takes a word from Headword, which is made of Syllable pieces, and joins it to
 * text from Gloss. The order of the draws decides the output, so an added, dropped or moved draw
 * changes what follows it.
 */
#include "bench/SyntheticHeadwords.h"

#include <random>

namespace {

// Letters weighted roughly as in Greek headwords (internal codes).
constexpr const char* kConsonants = "bcddhjkkllmmnppqqsssttvwx";
constexpr const char* kVowels = "aaaeeegiiiooouuy";

// Zero to two consonants and then one vowel, so a syllable is never empty. The moduli 25 and 16
// are the lengths of the two letter strings and must change with them.
std::string Syllable(std::mt19937& random) {
    std::string s;
    if (random() % 4 != 0) s.push_back(kConsonants[random() % 25]);
    if (random() % 6 == 0) s.push_back(kConsonants[random() % 25]);
    s.push_back(kVowels[random() % 16]);
    return s;
}

std::string Headword(std::mt19937& random) {
    std::string word;
    const int syllables = 2 + static_cast<int>(random() % 3);
    for (int i = 0; i < syllables; ++i) word += Syllable(random);
    static const char* kEndings[] = {"r", "m", "", "or", "gr", "y"};
    word += kEndings[random() % 6];
    // A breathing on an initial vowel, an accent somewhere.
    const std::string vowels = "aegiouy";
    if (vowels.find(word[0]) != std::string::npos) word.insert(word.begin(), static_cast<char>(0xC3 + random() % 2));
    // The index falls in the second half: 7 bytes give 3 + 0..2. Two syllables make at least 2
    // bytes, so the modulus is never zero. A consonant at that place means no accent.
    const std::size_t accent = word.size() / 2 + random() % (word.size() / 2);
    if (vowels.find(word[accent]) != std::string::npos) word.insert(accent, 1, static_cast<char>(0xC0 + random() % 3));
    if (random() % 25 == 0) word[word[0] >= 'a' ? 0 : 1] -= 32;  // a proper name
    return word;
}

std::string Gloss(std::mt19937& random) {
    std::string gloss = "\x07";
    const int words = 8 + static_cast<int>(random() % 40);
    for (int i = 0; i < words; ++i) {
        const int length = 2 + static_cast<int>(random() % 8);
        for (int j = 0; j < length; ++j) gloss.push_back(static_cast<char>(0xE0 + random() % 32));
        gloss.push_back(random() % 7 == 0 ? ',' : ' ');
    }
    return gloss;
}

}  // namespace

std::vector<ArticleText> SyntheticArticles(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<ArticleText> articles;
    articles.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(articles.size()) < count) {
        const std::string headword = Headword(random);
        const int homonyms = random() % 30 == 0 ? 2 : 1;
        // The second test on the size keeps a homonym pair from overshooting `count`; the pair's
        // second article is then dropped.
        for (int h = 0; h < homonyms && static_cast<int>(articles.size()) < count; ++h) {
            std::string text = homonyms > 1 ? std::string{'\x80', static_cast<char>(0x41 + h)} : std::string();
            articles.push_back(text + headword + " " + Gloss(random));
        }
    }
    return articles;
}
