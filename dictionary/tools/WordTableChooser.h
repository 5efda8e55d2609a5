#pragma once
// Choosing the rows of the word table for a dictionary being built: the rows
// the program carries stay where they are; the other rows go to the Russian
// words that save the most bytes (occurrences x (length - 2)), most first,
// ties in byte order; rows left over hold "№<row>", which no word matches.

#include <map>
#include <string>
#include <vector>

// The 2,161 rows (Windows-1251) for words counted as `counts`.
std::vector<std::string> ChooseWordRows(const std::map<std::string, int>& counts);

// `rows` with every empty row replaced by its "№<row>" filler.
std::vector<std::string> FillEmptyWordRows(std::vector<std::string> rows);
