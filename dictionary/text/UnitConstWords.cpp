// The word table: the rows the program carries, and the dictionary's own
// list read from its word table file.

#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "dictionary/text/UnitConst.h"
#include "platform/CodePage.h"
#include "platform/WholeFile.h"

namespace {

// Generations are unique across every table of the process.
unsigned NextGeneration() {
    // The atomic counter lets tables on different threads draw numbers without getting the same
    // one. The first number handed out is 1.
    static std::atomic<unsigned> last{0};
    return ++last;
}

// Word is UTF-8 as written in the source; Reset converts it to the Windows-1251 of the table.
struct TKnownWord {
    int Row;
    const char* Word;
};

// The rows of the word table the program knows without the dictionary's list.
const TKnownWord kKnownRussianWords[] = {
    {0, "Испании"},    {1, "на"},       {2, "казненный"}, {3, "Каппадокии"}, {4, "только"},
    {5, "из"},         {6, "город"},    {7, "сын"},       {8, "которую"},    {9, "по"},
    {10, "от"},        {11, "для"},     {12, "царь"},     {13, "эпитет"},    {14, "редко"},
    {15, "родом"},     {16, "при"},     {17, "во"},       {18, "река"},      {19, "отец"},
    {20, "реже"},      {21, "его"},     {22, "близ"},     {23, "дочь"},      {24, "как"},
    {25, "племя"},     {26, "один"},    {27, "название"}, {28, "но"},        {29, "область"},
    {30, "побережье"}, {31, "Афинах;"}, {2151, "2-й"},    {2152, "1-й"},     {2153, "Океанид"},
    {2154, "1-ой"},    {2155, "7-й"},   {2156, "2-ая"},   {2157, "3-го"},    {2158, "3-й"},
    {2159, "3-я"},     {2160, "4-й"},
};

}  // namespace

// The view points into FRows, so it must not be kept across a Reset or a successful load.
std::string_view TRussianWordTable::Row(int row) const {
    if (row < 0 || row >= static_cast<int>(FRows.size())) return {};
    return FRows[row];
}

void TRussianWordTable::Reset() {
    FGeneration = NextGeneration();
    // Every row exists afterwards, but those between 31 and 2151 stay empty until a word list is
    // loaded.
    FRows.assign(kRows, std::string());
    for (const TKnownWord& w : kKnownRussianWords) FRows[w.Row] = Utf8ToWindows1251(w.Word);
}

// Rows gather in a local vector and replace FRows only after the last check, so a refusal leaves
// both rows and generation untouched.
bool TRussianWordTable::LoadFromText(std::string_view content) {
    std::vector<std::string> rows;
    rows.reserve(kRows);
    while (!content.empty()) {
        const auto end = content.find('\n');
        std::string_view line = content.substr(0, end);
        // A last line without LF is still taken: the rest of the content is consumed and the loop
        // ends.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // This also refuses a blank line at the end of the file.
        if (line.empty()) return false;
        for (const char c : line) {
            // The cast keeps Cyrillic bytes, 0x80 and above, from counting as negative and so as
            // control bytes. A tab is refused.
            if (static_cast<unsigned char>(c) < 0x20) return false;
        }
        rows.emplace_back(line);
        // Stops at row 2162 instead of reading on through an overlong file.
        if (rows.size() > kRows) return false;
    }
    if (rows.size() != kRows) return false;
    FRows = std::move(rows);
    FGeneration = NextGeneration();
    return true;
}

bool TRussianWordTable::Load(const std::string& fileName) {
    struct stat st {};
    // No file is a normal state, hence true; only a file that is there but unusable gives false.
    if (stat(fileName.c_str(), &st) != 0) {
        Reset();
        return true;
    }
    const std::optional<std::string> content = ReadWholeFile(fileName);
    if (!content || !LoadFromText(*content)) {
        // LoadFromText keeps the old rows on failure, so without this reset the words of a
        // previously loaded list would stay in use.
        Reset();
        return false;
    }
    return true;
}

// Rows are written unchecked; an empty row or one with a control byte gives content that
// LoadFromText refuses.
std::string TRussianWordTable::Format(const std::vector<std::string>& rows) {
    std::string out;
    for (const std::string& row : rows) {
        out += row;
        out.push_back('\n');
    }
    return out;
}

const TRussianWordTable& BuiltInRussianWords() {
    // Built on the first call and kept for the rest of the program, so the reference can be held.
    static const TRussianWordTable table;
    return table;
}
