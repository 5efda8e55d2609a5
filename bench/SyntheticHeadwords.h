#pragma once
// A deterministic stand-in dictionary of realistic size for benchmarks:
// Greek-like headwords (syllables, accents, breathings, some capitals and
// homonyms) with Russian-like glosses of a few hundred bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/text/UnitVorda000.h"

// `count` article texts, the same for the same `seed`.
std::vector<ArticleText> SyntheticArticles(int count, std::uint32_t seed);
