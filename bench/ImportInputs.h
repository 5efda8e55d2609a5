#pragma once
// Synthetic lexica of the size of the big Greek ones, in the formats of other
// programs, for the import benchmark. Each is written as it is made, card by
// card, so that the benchmark's own memory stays small: the memory of a child
// started from it counts what the parent held at the fork.

#include <cstddef>
#include <string>

// A Greek–Russian DSL dictionary of `cards` cards in UTF-16LE with its mark:
// polytonic headwords, bodies of 600–1000 bytes (as UTF-8) with [m1], [b],
// [i], [trn], [ex] and [p] markup and Russian text. The same `cards` give the
// same file, and every headword differs from the others.
void WriteSyntheticDsl(const std::string& file, std::size_t cards);

// A TEI P4 lexicon of `entries` <entryFree> in the style of the Perseus
// Greek–English ones: Beta Code keys and <orth>, senses of three levels with
// <tr>, <bibl> and <foreign lang="greek">, a DOCTYPE with an internal subset.
// The same `entries` give the same file.
void WriteSyntheticTei(const std::string& file, std::size_t entries);
