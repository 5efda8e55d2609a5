/*
 * Builds an artificial dictionary of random articles in the internal byte format, together with a
 * full word table. One random engine, started from the seed, feeds every choice, so adding,
 * removing or reordering a draw changes everything generated after it. The word table is drawn
 * first, then the articles, each assembled from a headword, optional head details and a run of
 * meanings. Row limits are written as numbers here and must fit the tables the codes refer to.
 */
#include "dictionary/tools/SyntheticDictionary.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "dictionary/text/UnitConst.h"

namespace {

// Letters weighted roughly as in Greek headwords (internal codes).
constexpr const char* kConsonants = "bcddhjkkllmmnppqqsssttvwx";
// A repeated letter is drawn more often: 'a' has 3 chances in 16. Syllable has the lengths 16 and
// 25 written out, so they must change with these strings.
constexpr const char* kVowels = "aaaeeegiiiooouuy";

class TGenerator {
public:
    // The engine's sequence is fixed by the standard, but the distributions are left to the
    // library, so the same seed may give other output with another standard library.
    explicit TGenerator(std::uint32_t seed) : FRandom(seed) {}

    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(FRandom) < p; }
    // Needs n above zero, as it is the divisor. The unsigned remainder keeps the result from 0 to
    // n - 1.
    int Below(int n) { return static_cast<int>(FRandom() % static_cast<std::uint32_t>(n)); }

    // Gives one to three letters and always ends in a vowel, so a word built from at least one
    // syllable is never empty.
    std::string Syllable() {
        std::string s;
        if (Below(4) != 0) s.push_back(kConsonants[Below(25)]);
        if (Below(6) == 0) s.push_back(kConsonants[Below(25)]);
        s.push_back(kVowels[Below(16)]);
        return s;
    }

    std::string GreekWord(int syllables) {
        std::string word;
        for (int i = 0; i < syllables; ++i) word += Syllable();
        static const char* kEndings[] = {"r", "m", "", "or", "gr", "y", "ai", "ei"};
        word += kEndings[Below(8)];
        const std::string vowels = "aegiouy";
        // Picks a place in the second half: 7 letters give 3 to 6. With 6 letters the range is 3
        // to 6 as well, and 6 is past the end, hence the bound check below.
        const std::size_t accent =
            word.size() / 2 +
            static_cast<std::size_t>(Below(static_cast<int>(word.size() / 2) + 1));
        // The mark goes in front of a vowel. Excluding position 0 keeps word[0] a letter for the
        // next test.
        if (accent > 0 && accent < word.size() && vowels.find(word[accent]) != std::string::npos) {
            word.insert(accent, 1, static_cast<char>(0xC0 + Below(3)));
        }
        if (vowels.find(word[0]) != std::string::npos)
            word.insert(word.begin(), static_cast<char>(0xC3 + Below(2)));
        return word;
    }

    std::string Headword() {
        std::string word = GreekWord(2 + Below(3));
        if (Chance(0.04)) {
            // A word may begin with a mark of 0xC0 or above; the capital is then the letter after
            // it. Subtracting 32 works because the letters are lower-case ASCII.
            const std::size_t letter = static_cast<unsigned char>(word[0]) >= 0xC0 ? 1 : 0;
            word[letter] = static_cast<char>(word[letter] - 32);
        }
        return word;
    }

    std::string RussianWord() {
        std::string w;
        // Two to nine letters from 0xE0 to 0xFF, which are а to я in Windows-1251.
        for (int n = 2 + Below(8); n > 0; --n) w.push_back(static_cast<char>(0xE0 + Below(32)));
        return w;
    }

    // A Russian gloss of about `bytes` bytes; a quarter of it in italic
    // remarks, where frequent words stand as codes of the word table.
    void Gloss(std::string& out, std::size_t bytes) {
        // The size is checked only between pieces, so the last piece may run past it.
        const std::size_t end = out.size() + bytes;
        while (out.size() < end) {
            if (Chance(0.25)) {
                out.push_back(static_cast<char>(mkItalic));
                for (int n = 2 + Below(4); n > 0; --n) {
                    if (Chance(0.6)) {
                        // The absolute value of a normal draw favours low rows; the cap keeps the
                        // rare large ones at 2160, encoded as mkWord + 11 and 0x40 + 48.
                        const int row = std::min(
                            2160, static_cast<int>(
                                      std::abs(std::normal_distribution<double>(0, 500)(FRandom))));
                        out.push_back(static_cast<char>(mkWord + row / 192));
                        out.push_back(static_cast<char>(0x40 + row % 192));
                    } else {
                        out += RussianWord();
                    }
                    out.push_back(' ');
                }
                out.push_back(static_cast<char>(mkPlain));
                out.push_back(static_cast<char>(mkRussian));
            } else {
                out += RussianWord();
            }
            out.push_back(Chance(0.15) ? ',' : ' ');
            if (out.back() == ',') out.push_back(' ');
        }
    }

    // At most 192 rows fit, since the argument starts at 0x40 and must stay within one byte.
    void Escape(std::string& out, unsigned char code, int rows) {
        out.push_back(static_cast<char>(code));
        out.push_back(static_cast<char>(0x40 + Below(rows)));
        out.push_back(' ');
    }

    ArticleText Article(const std::string& headword, int homonym) {
        std::string out;
        // Zero means a headword without homonyms and writes no mark.
        if (homonym > 0) {
            out.push_back(static_cast<char>(mkHeadMark));
            out.push_back(static_cast<char>(0x40 + homonym));
        }
        out += headword;
        if (Chance(0.6)) {
            out += ", ";
            out.push_back(static_cast<char>(mkEnding));
            out.push_back(static_cast<char>(0x40 + Below(156)));
        }
        if (Chance(0.45)) {
            out.push_back(' ');
            out.push_back(static_cast<char>(Chance(0.5) ? mkArticleHo : mkArticleHe));
        }
        out.push_back(' ');
        // Lengths are log-normal: the median is 150 bytes, about two thirds lie between 50 and
        // 450, and the cap cuts the long tail.
        const double length = std::min(
            24000.0, std::exp(std::normal_distribution<double>(std::log(150.0), 1.1)(FRandom)));
        const std::size_t target = out.size() + static_cast<std::size_t>(length);
        bool sub = false;
        while (out.size() < target) {
            // A lower level opens only from the upper one and closes only from the lower one, so
            // the two codes alternate and the depth never exceeds one.
            const bool down = !sub && Chance(0.2);
            out.push_back(static_cast<char>(down                 ? mkMeaningDown
                                            : sub && Chance(0.3) ? mkMeaningUp
                                                                 : mkMeaning));
            // Must run before anything else is appended, because it reads back the code just
            // written.
            sub = down || (sub && static_cast<unsigned char>(out.back()) != mkMeaningUp);
            if (Chance(0.15)) Escape(out, mkRussianSign, 192);
            if (Chance(0.10)) {
                Escape(out, mkLatinSign, 93);
                out.push_back(static_cast<char>(mkRussian));  // a Latin sign leaves the Latin font
                out.push_back(static_cast<char>(mkPlain));
            }
            Gloss(out, 20 + static_cast<std::size_t>(Below(100)));
            if (Chance(0.05)) Escape(out, mkPhrase, 107);
            if (Chance(0.15)) {
                out.push_back(static_cast<char>(mkItalic));
                out.push_back(static_cast<char>(mkGreek));
                for (int n = 2 + Below(5); n > 0; --n) out += GreekWord(1 + Below(3)) + " ";
                // Restores the style only. The font stays Greek until an author sign or the next
                // meaning code sets its own.
                out.push_back(static_cast<char>(mkPlain));
            }
            if (Chance(0.2)) Escape(out, mkAuthor, 141);
            out.push_back(';');
            out.push_back(' ');
        }
        return out;
    }

    // Keeps the built-in rows and fills the empty ones with random words. All built-in rows enter
    // the set before any filling, so a new word repeats neither a later built-in row nor another
    // new one.
    std::vector<std::string> Words() {
        std::set<std::string> seen;
        TRussianWordTable builtIn;
        std::vector<std::string> rows(TRussianWordTable::kRows);
        for (int i = 0; i < TRussianWordTable::kRows; ++i) {
            rows[i] = std::string(builtIn.Row(i));
            if (!rows[i].empty()) seen.insert(rows[i]);
        }
        for (std::string& row : rows) {
            while (row.empty()) {
                std::string w = RussianWord();
                if (seen.insert(w).second) row = w;
            }
        }
        return rows;
    }

private:
    std::mt19937 FRandom;
};

}  // namespace

// The count must not be negative, as it is converted to an unsigned size for reserve. About 3% of
// headwords yield two articles, numbered 1 and 2; if only one place is left, the second is dropped
// so that the total stays exact.
TSyntheticDictionary MakeSyntheticDictionary(int count, std::uint32_t seed) {
    TGenerator generator(seed);
    TSyntheticDictionary result;
    result.Words = generator.Words();
    result.Articles.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(result.Articles.size()) < count) {
        const std::string headword = generator.Headword();
        const int homonyms = generator.Chance(0.03) ? 2 : 1;
        for (int h = 0; h < homonyms && static_cast<int>(result.Articles.size()) < count; ++h) {
            result.Articles.push_back(generator.Article(headword, homonyms > 1 ? h + 1 : 0));
        }
    }
    return result;
}
