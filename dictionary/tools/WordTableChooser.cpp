/*
 * Fills the word table in two passes: the most profitable words go into the rows the built-in
 * table leaves empty, then fillers into what remains.
 */
#include "dictionary/tools/WordTableChooser.h"

#include <algorithm>
#include <set>

#include "dictionary/text/UnitConst.h"

namespace {

std::string Filler(int row) {
    return "\xB9" + std::to_string(row);
}  // "№" in Windows-1251

}  // namespace

std::vector<std::string> FillEmptyWordRows(std::vector<std::string> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].empty()) rows[i] = Filler(static_cast<int>(i));
    }
    return rows;
}

std::vector<std::string> ChooseWordRows(const std::map<std::string, int>& counts) {
    TRussianWordTable builtIn;
    std::vector<std::string> rows(TRussianWordTable::kRows);
    std::set<std::string> taken;
    for (int i = 0; i < TRussianWordTable::kRows; ++i) {
        rows[i] = std::string(builtIn.Row(i));
        // Remembered so that a word with a built-in row is not given a second one.
        if (!rows[i].empty()) taken.insert(rows[i]);
    }
    struct TCandidate {
        long long Saving;
        std::string Word;
    };
    std::vector<TCandidate> candidates;
    for (const auto& [word, count] : counts) {
        // A 5-byte word seen 10 times saves 10 x 3 = 30. The size is made signed first, so a
        // 1-byte word gives a negative saving instead of wrapping round; words of up to 2 bytes
        // are dropped.
        const long long saving =
            static_cast<long long>(count) * (static_cast<long long>(word.size()) - 2);
        if (saving > 0 && taken.count(word) == 0) candidates.push_back({saving, word});
    }
    // std::sort does not keep the order of equals; comparing the words makes the result
    // repeatable.
    std::sort(candidates.begin(), candidates.end(), [](const TCandidate& a, const TCandidate& b) {
        return a.Saving != b.Saving ? a.Saving > b.Saving : a.Word < b.Word;
    });
    std::size_t next = 0;
    for (int i = 0; i < TRussianWordTable::kRows && next < candidates.size(); ++i) {
        if (rows[i].empty()) rows[i] = candidates[next++].Word;
    }
    return FillEmptyWordRows(std::move(rows));
}
