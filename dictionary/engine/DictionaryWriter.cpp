/*
 * Turns article texts into the bytes of a dictionary and puts them on disk as one set. Articles
 * are ordered by headword key, and their positions in that order fill both the offset index and
 * the letter table, so the three parts of an image belong together. Writing first gathers file
 * names with views of their bytes, then passes the list to a journaled commit; the strings behind
 * the views must live until that commit returns. The folder form adds a manifest computed from the
 * same bytes.
 */
#include "dictionary/engine/DictionaryWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>
#include <utility>

#include "dictionary/engine/HeadwordKey.h"
#include "dictionary/engine/ReleaseManifest.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/text/UnitConst.h"
#include "platform/FileSetCommit.h"
#include "platform/ProgramFolder.h"

namespace {

// Lowest byte first, whatever the machine's own byte order: 0x0102 is stored as 02 01 00 00.
void PutUint32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A key may also contain 'z', which fails this test and so gets no place in the letter table.
bool IsKeyLetter(int b) {
    return b >= 'a' && b <= 'y';
}

}  // namespace

TDictionaryImage BuildDictionaryImage(std::vector<ArticleText> articles) {
    struct TKeyed {
        std::string Key;
        std::size_t Index;
    };
    // Keys are built once and these small records are sorted in place of the texts; Index leads
    // back to the article.
    std::vector<TKeyed> order;
    order.reserve(articles.size());
    for (std::size_t i = 0; i < articles.size(); ++i) {
        order.push_back({KeyOf(SkipHeadMark(articles[i]), TKeyRule::Headword), i});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const TKeyed& a, const TKeyed& b) { return a.Key < b.Key; });

    TDictionaryImage image;
    std::size_t dicSize = 0;
    // Two more bytes per article, for the 0x01 before it and the 0x02 after it.
    for (const ArticleText& article : articles) dicSize += article.size() + 2;
    image.Dic.reserve(dicSize);
    std::array<std::array<std::int32_t, TMainDictionary::kLetterColumns>, TMainDictionary::kLetters>
        letters;
    // -1 marks a letter or pair that no article starts with; it is written as four 0xFF bytes.
    for (auto& row : letters) row.fill(-1);

    for (std::size_t n = 0; n < order.size(); ++n) {
        // Taken before the 0x01 is added, so the offset points at that mark. Articles of 5 and 3
        // bytes start at 0 and 7.
        PutUint32(image.Idx, static_cast<std::uint32_t>(image.Dic.size()));
        image.Dic.push_back('\x01');
        image.Dic += articles[order[n].Index];
        image.Dic.push_back('\x02');

        // An article whose key is empty or starts with 'r' or 'z' is still stored and indexed; it
        // only makes no entry in the letter table.
        const std::string& key = order[n].Key;
        if (key.empty() || !IsKeyLetter(static_cast<unsigned char>(key[0])) || key[0] == 'r')
            continue;
        auto& row = letters[static_cast<unsigned char>(key[0]) - 'a'];
        // Articles arrive in key order, so the first to reach an entry has the lowest number and
        // later ones must not replace it.
        if (row[0] < 0) row[0] = static_cast<std::int32_t>(n);
        if (key.size() >= 2 && IsKeyLetter(static_cast<unsigned char>(key[1]))) {
            // Column 0 belongs to the first letter alone, hence the 1. The key "kocor" uses row
            // 10, column 0 and column 15.
            auto& pair = row[1 + static_cast<unsigned char>(key[1]) - 'a'];
            if (pair < 0) pair = static_cast<std::int32_t>(n);
        }
    }
    // One offset more than there are articles: it marks where the last one ends, 12 in the example
    // of 5 and 3 bytes.
    PutUint32(image.Idx, static_cast<std::uint32_t>(image.Dic.size()));
    for (const auto& row : letters) {
        for (const std::int32_t value : row)
            PutUint32(image.Idz, static_cast<std::uint32_t>(value));
    }
    return image;
}

namespace {

// A file of a dictionary: its name and its bytes, which stay where they are
// (the image of a big dictionary is not copied to be written).
using TFileBytes = std::pair<std::string, std::string_view>;

// The files of an image; the word table's bytes are formatted into
// `wordTable`, which must outlive the list.
std::vector<TFileBytes> ImageFiles(const std::string& dicFileName, const TDictionaryImage& image,
                                   const std::vector<std::string>* words, std::string& wordTable) {
    std::vector<TFileBytes> files = {{dicFileName, image.Dic},
                                     {ChangeFileExt(dicFileName, ".idx"), image.Idx},
                                     {ChangeFileExt(dicFileName, ".idz"), image.Idz}};
    if (words != nullptr) {
        wordTable = TRussianWordTable::Format(*words);
        files.emplace_back(ChangeFileExt(dicFileName, ".wrd"), wordTable);
    }
    return files;
}

void CommitFiles(const std::string& dicFileName, const std::vector<TFileBytes>& files,
                 IFileOps& ops) {
    TFileSetWriter writer(DictionaryJournal(dicFileName), ops);
    for (const auto& [name, bytes] : files) writer.Add(name, bytes);
    writer.Commit();
}

}  // namespace

void WriteDictionaryImage(const std::string& dicFileName, const TDictionaryImage& image,
                          const std::vector<std::string>* words, IFileOps& ops) {
    std::string wordTable;
    CommitFiles(dicFileName, ImageFiles(dicFileName, image, words, wordTable), ops);
}

void WriteDictionaryFolder(const std::string& folder, const TDictionaryImage& image,
                           const std::vector<std::string>& words, IFileOps& ops) {
    WriteDictionaryFolder(folder, image, words, {}, ops);
}

void WriteDictionaryFolder(const std::string& folder, const TDictionaryImage& image,
                           const std::vector<std::string>& words,
                           const std::vector<std::pair<std::string, std::string>>& extraFiles,
                           IFileOps& ops) {
    const std::string dicFileName = folder + "/vorda.dic";
    std::string wordTable;
    auto files = ImageFiles(dicFileName, image, &words, wordTable);
    for (const auto& [name, bytes] : extraFiles) files.emplace_back(folder + "/" + name, bytes);
    // Sizes come from the bytes about to be written, since the folder may still hold the previous
    // files. The manifest is keyed by bare file names, so the folder part is dropped.
    std::map<std::string, std::uint64_t> sizes;
    for (const auto& [name, bytes] : files)
        sizes[std::filesystem::path(name).filename().string()] = bytes.size();
    const std::string manifest = FormatReleaseManifest(folder, sizes);
    // Added after the sizes were collected, so the manifest does not count itself. The list only
    // views `manifest`, which therefore has to outlive the commit.
    files.emplace_back(folder + "/" + kReleaseManifestName, manifest);
    CommitFiles(dicFileName, files, ops);
}

std::string DictionaryJournal(const std::string& dicFileName) {
    return ChangeFileExt(dicFileName, ".commit");
}

bool CompleteDictionaryWrite(const std::string& dicFileName) {
    return CompleteFileSetCommit(DictionaryJournal(dicFileName));
}
