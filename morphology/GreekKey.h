#pragma once
// The letters the morphology works on: headword keys, the dictionary's
// lower-case internal Greek without diacritics, one byte per letter in the
// order of the Greek alphabet ('a' α ... 'q' ρ, 'r' ς, 's' σ ... 'y' ω).
// The rules are written in Greek and turned into this form once.

#include <string>
#include <string_view>

// The analysis form of plain lower-case Greek (UTF-8, no diacritics): ς and
// σ both 's'; letters outside α-ω are dropped.
std::string KeyOfGreek(std::string_view greek);

// A key as the analysis reads it: every sigma the same letter ('s').
std::string AnalysisForm(std::string_view key);

// A proposal as the dictionary's keys have it: a final sigma is 'r'.
std::string DictionaryForm(std::string proposal);
