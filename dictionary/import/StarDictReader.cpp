/*
 * Joins the files of a StarDict dictionary into entries for the sink. The .ifo gives the layout,
 * the .idx gives words with the place of their data in the .dict, and an optional .syn adds more
 * words. The index is walked twice: CheckIndex first validates every record and groups words that
 * share data, then ReadStarDict walks it again, builds one entry for each group and hands it over.
 * Words and data travel as views into the loaded files, which must therefore outlive both walks.
 */
#include "dictionary/import/StarDictReader.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "dictionary/import/Gzip.h"
#include "dictionary/import/HtmlBody.h"
#include "dictionary/import/StarDictData.h"
#include "dictionary/import/StarDictIfo.h"
#include "platform/Utf8.h"
#include "platform/WholeFile.h"

namespace {

struct TFile {
    std::string Name;
    std::string Bytes;  // inflated when the file is gzip
};

// The first of `names` that can be read.
std::optional<TFile> ReadFirstOf(std::initializer_list<std::string> names) {
    // The order of `names` is the preference, and a name that cannot be read is passed over.
    // Compression is judged by the bytes and not by the name, so a gzip file called ".dict" is
    // inflated too.
    for (const std::string& name : names) {
        std::optional<std::string> bytes = ReadWholeFile(name);
        if (!bytes) continue;
        if (IsGzip(*bytes)) return TFile{name, Gunzip(*bytes, name)};
        return TFile{name, std::move(*bytes)};
    }
    return std::nullopt;
}

// Takes up to 8 bytes, the most the result can hold: 00 00 01 02 gives 258. Without the cast a
// byte from 0x80 up could be sign-extended and set all the higher bits.
std::uint64_t BigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) value = (value << 8) | static_cast<unsigned char>(byte);
    return value;
}

// Records of the .idx and the .syn alike: a NUL-terminated UTF-8 word and a
// tail of numbers of a fixed size.
class TWordRecords {
public:
    TWordRecords(const TFile& file, std::size_t tailSize) : FFile(file), FTailSize(tailSize) {}

    // Reads the next record; false at the end of the file.
    bool Next(std::string_view& word, std::string_view& tail) {
        const std::string_view bytes = FFile.Bytes;
        if (FPos >= bytes.size()) return false;
        // Counted before the checks, so that Where() names the very record that fails; once Next
        // has answered false, the number is the total of records.
        ++FNumber;
        const auto end = bytes.find('\0', FPos);
        if (end == std::string_view::npos)
            throw TImportError(Where() + ": запись обрезана: слово не кончается нулевым байтом");
        word = bytes.substr(FPos, end - FPos);
        // `end` is an index inside `bytes`, so the subtraction cannot wrap below zero.
        if (bytes.size() - end - 1 < FTailSize)
            throw TImportError(Where() + ": запись «" + std::string(word) +
                               "» обрезана: " + std::to_string(bytes.size() - end - 1) +
                               " байт вместо " + std::to_string(FTailSize) + " после слова");
        if (word.empty()) throw TImportError(Where() + ": пустое слово");
        if (!IsUtf8(word)) throw TImportError(Where() + ": слово не в UTF-8");
        tail = bytes.substr(end + 1, FTailSize);
        FPos = end + 1 + FTailSize;
        return true;
    }
    // The number of the last record read, from 1.
    std::uint64_t Number() const { return FNumber; }
    std::string Where() const { return FFile.Name + ":" + std::to_string(FNumber); }

private:
    const TFile& FFile;
    std::size_t FTailSize;
    std::size_t FPos = 0;
    std::uint64_t FNumber = 0;
};

// Where several .idx words share their data: the first of them (the entry)
// and the others' words, and for those others the entry they belong to.
struct TSharedData {
    std::unordered_map<std::uint64_t, std::vector<std::string_view>> MoreWords;
    std::unordered_map<std::uint64_t, std::uint64_t> EntryOf;
};

// Checks every record of the .idx against the .dict and wordcount, and finds
// the records that share data. Record numbers here count from 0.
TSharedData CheckIndex(const TFile& idx, std::size_t offsetBytes, const TFile& dict,
                       const TStarDictIfo& ifo, const std::string& ifoFile) {
    struct TPlace {
        std::uint64_t Offset;
        std::uint64_t Size;
        std::uint64_t Number;
        std::string_view Word;
    };
    std::vector<TPlace> places;
    TWordRecords records(idx, offsetBytes + 4);
    std::string_view word, tail;
    while (records.Next(word, tail)) {
        const std::uint64_t offset = BigEndian(tail.substr(0, offsetBytes));
        const std::uint64_t size = BigEndian(tail.substr(offsetBytes));
        // Compares with what is left after `offset`, since offset + size could overflow with
        // 64-bit offsets. In a .dict of 100 bytes, offset 90 with size 20 is refused (20 > 10),
        // while offset 100 with size 0 passes.
        if (offset > dict.Bytes.size() || size > dict.Bytes.size() - offset)
            throw TImportError(records.Where() + ": статья «" + std::string(word) +
                               "» выходит за конец файла " + dict.Name + " (смещение " +
                               std::to_string(offset) + ", размер " + std::to_string(size) +
                               ", в файле " + std::to_string(dict.Bytes.size()) + " байт)");
        places.push_back({offset, size, records.Number() - 1, word});
    }
    // Later steps rely on this equality: ReadSynonyms takes wordcount as the bound of entry
    // numbers, and the progress is divided by it.
    if (records.Number() != ifo.WordCount)
        throw TImportError(idx.Name + ": записей в файле: " + std::to_string(records.Number()) +
                           ", а в " + ifoFile +
                           " указано wordcount=" + std::to_string(ifo.WordCount));
    // Brings equal places together. The record number comes last in the key, so that the earliest
    // record leads its group and the other words follow in .idx order.
    std::sort(places.begin(), places.end(), [](const TPlace& a, const TPlace& b) {
        return std::tie(a.Offset, a.Size, a.Number) < std::tie(b.Offset, b.Size, b.Number);
    });
    TSharedData shared;
    // Each turn takes one group of equal offset and size. If records 2 and 7 both point to offset
    // 100, size 20, then MoreWords[2] gets the word of 7 and EntryOf[7] becomes 2. A record alone
    // in its place enters neither map.
    for (std::size_t first = 0, next; first < places.size(); first = next) {
        for (next = first + 1;
             next < places.size() && places[next].Offset == places[first].Offset &&
             places[next].Size == places[first].Size;
             ++next) {
            shared.MoreWords[places[first].Number].push_back(places[next].Word);
            shared.EntryOf[places[next].Number] = places[first].Number;
        }
    }
    return shared;
}

// The .syn words by the entry (numbered from 0) they lead to.
std::map<std::uint64_t, std::vector<std::string_view>> ReadSynonyms(const std::optional<TFile>& syn,
                                                                    const TSharedData& shared,
                                                                    const TStarDictIfo& ifo,
                                                                    const std::string& idxFile,
                                                                    const std::string& ifoFile) {
    std::map<std::uint64_t, std::vector<std::string_view>> synonyms;
    if (!syn) return synonyms;
    TWordRecords records(*syn, 4);
    std::string_view word, tail;
    while (records.Next(word, tail)) {
        std::uint64_t entry = BigEndian(tail);
        // Entry numbers count from 0, so with 10 words 9 is the last one accepted; the message
        // counts from 1.
        if (entry >= ifo.WordCount)
            throw TImportError(records.Where() + ": синоним «" + std::string(word) +
                               "» ведёт к записи № " + std::to_string(entry + 1) + ", а в " +
                               idxFile + " их всего " + std::to_string(ifo.WordCount));
        // A synonym of a record that shares its data moves to the group's first record. The main
        // loop passes the others over, and the word would be lost with them.
        if (const auto owner = shared.EntryOf.find(entry); owner != shared.EntryOf.end())
            entry = owner->second;
        synonyms[entry].push_back(word);
    }
    if (ifo.SynWordCount && records.Number() != *ifo.SynWordCount)
        throw TImportError(syn->Name + ": записей в файле: " + std::to_string(records.Number()) +
                           ", а в " + ifoFile +
                           " указано synwordcount=" + std::to_string(*ifo.SynWordCount));
    return synonyms;
}

std::string InfoOf(const TStarDictIfo& ifo) {
    std::string info = HtmlPlainText(ifo.Description);
    const std::pair<const char*, const std::string*> more[] = {
        {"Автор: ", &ifo.Author},
        {"Эл. почта: ", &ifo.Email},
        {"Сайт: ", &ifo.Website},
        {"Дата: ", &ifo.Date},
    };
    for (const auto& [label, value] : more) {
        if (value->empty()) continue;
        if (!info.empty()) info += '\n';
        info += label + *value;
    }
    return info;
}

// Adds the `words` not among `headwords` yet; `seen` holds those already
// there (an entry may have thousands of synonyms).
void AddHeadwords(std::vector<std::string>& headwords, std::unordered_set<std::string_view>& seen,
                  const std::vector<std::string_view>& words) {
    // `seen` keeps views into the file bytes and not into `headwords`, whose strings may move when
    // the vector grows. Words keep the order in which they first come.
    for (const std::string_view word : words)
        if (seen.insert(word).second) headwords.emplace_back(word);
}

}  // namespace

bool LooksLikeStarDictIfo(const std::string& /*fileName*/, std::string_view content) {
    return StartsAsStarDictIfo(content);
}

TForeignDictionary ReadStarDict(const std::string& ifoFile, const TEntrySink& sink) {
    const TStarDictIfo ifo = ReadStarDictIfo(ifoFile);
    constexpr std::string_view kIfo = ".ifo";
    // "/d/name.ifo" gives "/d/name". A name without the ending, or one that is nothing but the
    // ending, is used whole.
    const std::string base = ifoFile.size() > kIfo.size() && ifoFile.ends_with(kIfo)
                                 ? ifoFile.substr(0, ifoFile.size() - kIfo.size())
                                 : ifoFile;
    const std::optional<TFile> idx = ReadFirstOf({base + ".idx", base + ".idx.gz"});
    if (!idx)
        throw TImportError("Нет указателя словаря StarDict рядом с " + ifoFile + ": " + base +
                           ".idx или " + base + ".idx.gz");
    const std::optional<TFile> dict = ReadFirstOf({base + ".dict", base + ".dict.dz"});
    if (!dict)
        throw TImportError("Нет файла статей словаря StarDict рядом с " + ifoFile + ": " + base +
                           ".dict или " + base + ".dict.dz");
    const std::optional<TFile> syn = ReadFirstOf({base + ".syn"});

    const std::size_t offsetBytes = ifo.IdxOffsetBits / 8;
    // Both checks run before the first entry goes out, so a damaged .idx or .syn hands nothing to
    // the sink. Bad article data are found only in the loop below, when earlier entries may
    // already have been taken.
    const TSharedData shared = CheckIndex(*idx, offsetBytes, *dict, ifo, ifoFile);
    const auto synonyms = ReadSynonyms(syn, shared, ifo, idx->Name, ifoFile);

    TWordRecords records(*idx, offsetBytes + 4);
    std::string_view word, tail;
    while (records.Next(word, tail)) {
        const std::uint64_t number = records.Number() - 1;
        // This word already went out as a headword of its group's first record, which has a lower
        // number and so came earlier.
        if (shared.EntryOf.contains(number)) continue;
        TForeignEntry entry;
        std::unordered_set<std::string_view> seen;
        AddHeadwords(entry.Headwords, seen, {word});
        if (const auto more = shared.MoreWords.find(number); more != shared.MoreWords.end())
            AddHeadwords(entry.Headwords, seen, more->second);
        if (const auto more = synonyms.find(number); more != synonyms.end())
            AddHeadwords(entry.Headwords, seen, more->second);
        entry.Where = records.Where();
        // substr throws for an offset past the end and silently shortens a size that is too big;
        // CheckIndex has ruled out both for these same records.
        const std::string_view data = std::string_view(dict->Bytes)
                                          .substr(BigEndian(tail.substr(0, offsetBytes)),
                                                  BigEndian(tail.substr(offsetBytes)));
        entry.Body = StarDictBody(data, ifo.SameTypeSequence,
                                  entry.Where + ": статья «" + std::string(word) + "»");
        // Counts index records and not entries, so it jumps over records that were passed over and
        // stays below 1 if the last record is one of them. wordcount is not 0 here, as it equals
        // the number of records.
        entry.Progress = static_cast<double>(records.Number()) / ifo.WordCount;
        sink(std::move(entry));
    }
    TForeignDictionary dictionary;
    dictionary.Title = ifo.BookName;
    dictionary.Info = InfoOf(ifo);
    return dictionary;
}
