// The article table, the letter table and headword lookup.

#include "dictionary/engine/UnitDictionary.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "dictionary/engine/DictionaryWriter.h"
#include "dictionary/engine/ErrorBox.h"
#include "dictionary/engine/ExtendedSearch.h"
#include "dictionary/engine/HeadwordKey.h"
#include "dictionary/engine/LetterPairCounts.h"
#include "dictionary/engine/UnitPreference.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/text/UnitConst.h"
#include "platform/Exception.h"
#include "platform/ProgramFolder.h"

namespace {

// Assembles the value byte by byte, so neither host byte order nor alignment matters: 28 0A 00 00
// gives 0x0A28, 2600. The casts come before the shifts because a top byte of 0x80 or more would
// not fit a signed int.
std::uint32_t ReadUint32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Column 0 belongs to the letter alone, so 'a' maps to 1 and 'y' to 25, the last column.
int Column(unsigned char second) {
    return 1 + (second - 'a');
}

// Guards the letter table, whose accessors check no bounds: 'y' is row 24 of 25, and 'z' would
// index past the end.
bool IsKeyLetter(unsigned char b) {
    return b >= 'a' && b <= 'y';
}

}  // namespace

TMainDictionary::TMainDictionary()
    : DriverFolder(ProgramFolder()), NotesFolder(UserDataFolder(ProgramFolder())) {
    // Unknown has to be -1, since 0 is a valid article number.
    std::fill(&FLetterTable[0][0], &FLetterTable[0][0] + kLetters * kLetterColumns, -1);
}

// Clearing by hand is needed because members are destroyed in reverse order of declaration:
// FArticles would be gone before NoteFiles, whose notes are chained to its rows.
TMainDictionary::~TMainDictionary() {
    // The notes files take their notes off the article table, so they go first.
    NoteFiles.Clear();
    FExtendedSearch.reset();
    Close();
}

// The error box, the preferences and the two folders stay set. Views from ArticleView point into
// the mapping and must not be used after this.
void TMainDictionary::Unload() {
    // The notes files take their notes off the article table, so they go first.
    NoteFiles.Clear();
    FExtendedSearch.reset();
    Close();
    FArticles.clear();
    FArticleCount = 0;
    for (auto& pairs : FLetterPairs) pairs.reset();
    FWords = TRussianWordTable();
    std::fill(&FLetterTable[0][0], &FLetterTable[0][0] + kLetters * kLetterColumns, -1);
}

const TPreference& TMainDictionary::Preference() const {
    static const TPreference initial;
    return FPreference != nullptr ? *FPreference : initial;
}

void TMainDictionary::Fail(const char* message) {
    if (FErrorBox != nullptr) FErrorBox->ErrorBox(message);
    throw TException(message);
}

void TMainDictionary::Open(const std::string& fileName) {
    // A write of the files cut short after the new ones were all on disk is
    // finished first; one that cannot be finished leaves what is there.
    CompleteDictionaryWrite(fileName);
    struct stat st {};
    if (stat(fileName.c_str(), &st) != 0) Fail(kMissingDictionaryMessage);
    // Qualified because this class's own Open hides the inherited one. An empty file gets through
    // here with no memory mapped, and LoadIndex then refuses it.
    TTvkMapFile::Open(fileName, true, TCreationDisposition::OpenExisting);
    if (!FWords.Load(ChangeFileExt(fileName, ".wrd"))) Fail(kDamagedDataMessage);
}

void TMainDictionary::LoadIndex() {
    if (Memory() == nullptr) Fail(kDamagedDataMessage);
    for (auto& pairs : FLetterPairs) pairs.reset();

    TTvkMapFile index;
    try {
        index.Open(ChangeFileExt(FileName(), ".idx"), true, TCreationDisposition::OpenExisting);
    } catch (const TException&) {
        // An index that cannot be mapped counts as missing.
    }
    const unsigned char* entries = index.Memory();
    // The smallest index is 8 bytes: one article and the end entry. 12 bytes give 12 / 4 - 1 = 2
    // articles.
    if (entries == nullptr || index.Size() < 8 || index.Size() % 4 != 0) Fail(kDamagedDataMessage);

    const std::uint32_t count = index.Size() / 4 - 1;
    const unsigned char* dictionary = Memory();
    std::vector<TArticleEntry> articles(count + 1);
    std::uint32_t offset = ReadUint32(entries);
    // The articles fill the file from its first byte ...
    if (offset != 0) Fail(kDamagedDataMessage);
    articles[0].EntryText = dictionary + offset;
    for (std::uint32_t n = 0; n < count; ++n) {
        // The order of the tests matters: `next` is known to lie inside the file and not before
        // `offset` before the unsigned subtraction and the two byte reads rely on it. Offsets 0
        // and 5 need 0x01 at byte 0 and 0x02 at byte 4, leaving 3 bytes of text.
        const std::uint32_t next = ReadUint32(entries + 4 * (n + 1));
        // Each article needs room for its two frame bytes, inside the file.
        if (next > Size() || next < offset || next - offset < 2 || dictionary[offset] != 0x01 ||
            dictionary[next - 1] != 0x02) {
            Fail(kDamagedDataMessage);
        }
        articles[n + 1].EntryText = dictionary + next;
        offset = next;
    }
    // ... to its last: an index cut short at an entry would lose articles.
    if (offset != Size()) Fail(kDamagedDataMessage);
    index.Close();

    // The table is replaced only after the whole index has passed. Its rows start with null note
    // chains, so notes are to be attached after this. The count must be set before the letter
    // table loads, which checks its values against it.
    FArticles = std::move(articles);
    FArticleCount = static_cast<int>(count);
    LoadLetterTable(ChangeFileExt(FileName(), ".idz"));
}

void TMainDictionary::LoadLetterTable(const std::string& fileName) {
    std::fill(&FLetterTable[0][0], &FLetterTable[0][0] + kLetters * kLetterColumns, -1);
    struct stat st {};
    if (stat(fileName.c_str(), &st) != 0) return;  // no hints: lookups learn them
    TTvkMapFile table;
    try {
        table.Open(fileName, true, TCreationDisposition::OpenExisting);
    } catch (const TException&) {
        Fail(kDamagedDataMessage);
    }
    if (!table.IsOpen()) return;
    if (table.Size() != kLetterTableBytes) Fail(kDamagedDataMessage);
    for (int letter = 0; letter < kLetters; ++letter) {
        for (int column = 0; column < kLetterColumns; ++column) {
            // Entries lie row by row: 'b' followed by 'a' is 1 * 26 + 1 = 27, at byte 108.
            const auto value = static_cast<std::int32_t>(
                ReadUint32(table.Memory() + 4 * (letter * kLetterColumns + column)));
            FLetterTable[letter][column] = value >= 0 && value < FArticleCount ? value : -1;
        }
    }
}

// The end comes from the next row, which for the last article is the end entry. Dropping both
// frame bytes leaves an empty view for a two-byte article.
std::string_view TMainDictionary::ArticleView(int n) const {
    if (n < 0 || n >= FArticleCount) return {};
    const unsigned char* begin = FArticles[n].EntryText + 1;
    const unsigned char* end = FArticles[n + 1].EntryText - 1;
    return {reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin)};
}

std::string TMainDictionary::HeadwordText(int n) const {
    return HeadwordTextOf(ArticleView(n));
}

std::string TMainDictionary::HeadwordTextOf(std::string_view article) {
    return HeadwordTextOfText(article);
}

std::string TMainDictionary::HeadwordKey(int n) const {
    return KeyOf(SkipHeadMark(ArticleView(n)), TKeyRule::Headword);
}

std::string TMainDictionary::NormalizeKey(std::string_view text) {
    return KeyOf(text, TKeyRule::Typed);
}

// Keys ascend, so known first articles of neighbouring letters bound the scan: `lo` comes from the
// nearest hint at or below the letter, `hi` from the next one above. With keys a, ab, b, logor and
// no hints, 'l' scans 0 to 3, answers 3 and stores it. A letter that is not found is not
// remembered.
int TMainDictionary::FirstOfLetter(unsigned char letter) {
    if (letter == 'r' || !IsKeyLetter(letter) || FArticleCount == 0) return -1;
    int lo = 0;
    for (int l = letter; l >= 'a'; --l) {
        if (Hint(static_cast<unsigned char>(l), 0) >= 0) {
            lo = Hint(static_cast<unsigned char>(l), 0);
            break;
        }
    }
    int hi = LastArticle();
    for (int l = letter + 1; l <= 'y'; ++l) {
        if (Hint(static_cast<unsigned char>(l), 0) >= 0) {
            hi = Hint(static_cast<unsigned char>(l), 0);
            break;
        }
    }
    for (int i = lo; i <= hi; ++i) {
        THeadwordKeyReader key(SkipHeadMark(ArticleView(i)), TKeyRule::Headword);
        if (key.Next() == letter) {
            Hint(letter, 0) = i;
            return i;
        }
    }
    return -1;
}

int TMainDictionary::FirstOfPair(unsigned char letter, unsigned char second) {
    const int start = FirstOfLetter(letter);
    if (start < 0 || !IsKeyLetter(second)) return start;
    int candidate = start;
    for (int m = second; m >= 'a'; --m) {
        if (Hint(letter, Column(static_cast<unsigned char>(m))) >= 0) {
            candidate = Hint(letter, Column(static_cast<unsigned char>(m)));
            break;
        }
    }
    // The upper bound is the nearest known hint after the pair: first a later second letter, then
    // a later first letter, then the last article.
    int hi = -1;
    for (int m = second + 1; m <= 'y' && hi < 0; ++m)
        hi = Hint(letter, Column(static_cast<unsigned char>(m)));
    for (int l = letter + 1; l <= 'y' && hi < 0; ++l) hi = Hint(static_cast<unsigned char>(l), 0);
    if (hi < 0) hi = LastArticle();
    // Compares only the first key letter, so the answer and the stored hint may lie before the
    // pair's first article. Callers have to scan on from there.
    for (int i = candidate; i <= hi; ++i) {
        THeadwordKeyReader key(SkipHeadMark(ArticleView(i)), TKeyRule::Headword);
        const int first = key.Next();
        if (first < 0) continue;
        if (first != letter) return candidate;
        Hint(letter, Column(second)) = i;
        return i;
    }
    return candidate;
}

TNearest TMainDictionary::FindNearest(std::string_view key) {
    if (key.empty() || !IsKeyLetter(static_cast<unsigned char>(key[0]))) return {};
    const auto letter = static_cast<unsigned char>(key[0]);
    const int start = key.size() >= 2 && IsKeyLetter(static_cast<unsigned char>(key[1]))
                          ? FirstOfPair(letter, static_cast<unsigned char>(key[1]))
                          : FirstOfLetter(letter);
    if (start < 0) return {};
    int best = start;
    std::size_t bestLength = 0;
    // In ascending keys the shared prefix grows and then shrinks, so an equal length neither moves
    // `best` nor ends the scan. For "abd" among a, ab, abc, b the lengths are 1, 2, 2, 0: the
    // answer is ab, the first with 2, and b stops the loop.
    for (int i = start; i < FArticleCount; ++i) {
        const std::size_t d = CommonKeyPrefix(SkipHeadMark(ArticleView(i)), key);
        if (d > bestLength) {
            best = i;
            bestLength = d;
            // No later article shares more than the whole key: the scan
            // would go on only over its longer words.
            if (d == key.size()) break;
        } else if (d < bestLength) {
            break;
        }
    }
    const std::string bestKey = HeadwordKey(best);
    const std::size_t d = CommonKeyPrefix(SkipHeadMark(ArticleView(best)), key);
    // Both lengths must match: "ab" shares 2 letters with "abc", but that key has 3, so the hit is
    // not exact.
    return {best, d != 0 && d == key.size() && d == bestKey.size()};
}
