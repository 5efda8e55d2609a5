/*
 * Finds dictionaries on disk, gives them titles and keeps the record of which dictionary a user
 * folder's notes belong to. The shelf holds the sample first, then the dictionaries under the
 * program folder, then the reader's, each group sorted by itself. NameOf makes a plain name from a
 * source file, both for new dictionary folders and for the titles of system dictionaries. A folder
 * that does not exist adds nothing to a list.
 */
#include "dictionary/ui/rules/DictionaryShelf.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "dictionary/engine/DictionaryAbout.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "platform/WholeFile.h"

namespace fs = std::filesystem;

namespace {

// The dictionaries in the subfolders of `folder`, by title.
std::vector<TShelfDictionary> DictionariesIn(const std::string& folder, TShelfKind kind) {
    std::vector<TShelfDictionary> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string dic = entry.path().string() + "/vorda.dic";
        if (fs::is_regular_file(dic, error)) found.push_back({DictionaryTitle(dic), dic, kind});
    }
    // Directory iteration has no fixed order, so the sort keeps the list steady from run to run.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.Title < b.Title; });
    return found;
}

// The part of a file name a folder may be named after.
std::string NameOf(const std::string& source) {
    std::string name = fs::path(source).filename().string();
    // Each ending is tried once, in this order, with the compression endings first: greek.dict.dz
    // loses .dz, then .dict, and becomes greek. A name that is nothing but an ending is kept.
    for (const char* ending : {".dz", ".gz", ".dsl", ".index", ".ifo", ".xdxf", ".xml", ".dict"}) {
        const std::string e = ending;
        if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0)
            name.resize(name.size() - e.size());
    }
    for (char& c : name) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
    }
    // A leading dot would hide the folder, and a name of two dots would mean the parent: .dict
    // becomes dictionary.dict.
    if (name.empty() || name[0] == '.') name = "dictionary" + name;
    return name;
}

}  // namespace

std::string ReaderDictionariesFolder() {
    return VordaDataFolder() + "/Dictionaries";
}

std::string DictionaryTitle(const std::string& dicPath) {
    const std::string folder = fs::path(dicPath).parent_path().string();
    const auto about = ReadDictionaryAbout(folder);
    if (about && !about->Title.empty()) return about->Title;
    return fs::path(folder).filename().string();
}

std::string ShelfTitle(const std::string& dicPath, const std::string& programFolder) {
    const std::string folder = fs::path(dicPath).parent_path().string();
    std::error_code error;
    // This compares the folders themselves, so another spelling of the same path matches too. On
    // an error it gives false, and the title is found as for other dictionaries.
    if (!fs::equivalent(folder, programFolder, error)) return DictionaryTitle(dicPath);
    const auto about = ReadDictionaryAbout(programFolder);
    return about && !about->Title.empty() ? about->Title
                                          : "Древнегреческо-русский словарь (образец)";
}

std::vector<TShelfDictionary> ListDictionaries(const std::string& programFolder,
                                               const std::string& readerFolder) {
    std::vector<TShelfDictionary> shelf;
    const std::string sample = programFolder + "/vorda.dic";
    shelf.push_back({ShelfTitle(sample, programFolder), sample, TShelfKind::Sample});
    for (auto& d : DictionariesIn(programFolder + "/Dictionaries", TShelfKind::System))
        shelf.push_back(std::move(d));
    for (auto& d : DictionariesIn(readerFolder, TShelfKind::Reader)) shelf.push_back(std::move(d));
    return shelf;
}

std::string NewDictionaryFolder(const std::string& readerFolder, const std::string& source) {
    const std::string name = NameOf(source);
    std::string folder = readerFolder + "/" + name;
    std::error_code error;
    // With greek and greek-2 present the result is greek-3. The folder is not created here, so the
    // name is free only as of this check.
    for (int n = 2; fs::exists(folder, error); ++n)
        folder = readerFolder + "/" + name + "-" + std::to_string(n);
    return folder;
}

std::vector<TFoundDictionary> FindSystemDictionaries(
    const std::string& dictdFolder, const std::vector<std::string>& stardictFolders) {
    std::vector<TFoundDictionary> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dictdFolder, error)) {
        if (entry.path().extension() == ".index")
            found.push_back({NameOf(entry.path().string()), entry.path().string()});
    }
    for (const std::string& folder : stardictFolders) {
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            // Takes .ifo files lying directly in a listed folder and one level below it, no
            // deeper.
            const auto add = [&](const fs::path& file) {
                if (file.extension() == ".ifo")
                    found.push_back({NameOf(file.string()), file.string()});
            };
            add(entry.path());
            if (entry.is_directory(error)) {
                for (const auto& inner : fs::directory_iterator(entry.path(), error))
                    add(inner.path());
            }
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.Title < b.Title; });
    return found;
}

// Returns nullopt when the record matches this dictionary or there was none to read, otherwise the
// title on record. An existing record is never rewritten.
std::optional<std::string> ClaimUserFolder(const std::string& userFolder, const std::string& title,
                                           int articleCount) {
    const std::string file = userFolder + "/" + kNotesOwnerName;
    const std::string record = "# Заметки и закладки этой папки относятся к словарю:\n" + title +
                               "\n" + std::to_string(articleCount) + "\n";
    if (const auto existing = ReadWholeFile(file)) {
        // Lines: a comment, the title, the number of articles.
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < existing->size()) {
            // Without a final line break find gives npos; the minimum turns it into the size, so
            // the last line is kept and the loop ends.
            const auto end = std::min(existing->find('\n', start), existing->size());
            lines.push_back(existing->substr(start, end - start));
            start = end + 1;
        }
        const std::string owner = lines.size() > 1 ? lines[1] : std::string();
        const std::string count = lines.size() > 2 ? lines[2] : std::string();
        // A negative articleCount leaves the title alone to decide. Otherwise the same title with
        // 100 articles on record and 120 now counts as another dictionary.
        if (owner == title && (articleCount < 0 || count == std::to_string(articleCount)))
            return std::nullopt;
        // A record without a title still has to be reported as a mismatch, so a question mark
        // stands in for it.
        return owner.empty() ? std::string("?") : owner;
    }
    std::error_code error;
    fs::create_directories(userFolder, error);
    try {
        TAtomicFileWriter writer(file);
        writer.Write(record);
        writer.Commit();
    } catch (const std::exception&) {
        // A folder that cannot be written holds no notes to protect.
    }
    return std::nullopt;
}
