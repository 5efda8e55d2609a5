#pragma once
// A synthetic dictionary of realistic size and shape for benchmarks and
// limits, the same for the same seed. What is real: the file formats, the
// markup and its proportions. What is not: the words (Greek-like syllables,
// Russian-like letters).
//
// The distribution (chosen after the shape of large printed Greek-Russian
// dictionaries):
// - article length: log-normal, median about 150 bytes, mean about 330,
//   1% above 2.5 KB, capped at 24 KB;
// - headwords: 2-4 syllables with a breathing on an initial vowel and an
//   accent; 4% capitalised (names); 3% of headwords have a homonym with
//   head marks I, II;
// - after the headword: an ending code (60%) and the article ὁ/ἡ (45%);
// - meanings: one per ~120 bytes of article, a fifth of them sub-meanings;
// - glosses in plain Russian with italic remarks (a quarter of the words),
//   in which 60% of the words are codes of the word table (the renderer shows
//   coded words in italics);
// - an author code in 20% of meanings, a Russian sign in 15%, a Latin sign
//   in 10%, an italic Greek quotation in 15%, a pronoun phrase in 5%.

#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/text/UnitVorda000Markup.h"

struct TSyntheticDictionary {
    std::vector<ArticleText> Articles;
    std::vector<std::string> Words;  // the word table its codes refer to
};

// `count` articles from `seed`.
TSyntheticDictionary MakeSyntheticDictionary(int count, std::uint32_t seed);
