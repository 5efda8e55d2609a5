#pragma once
// The dictionaries a reader can switch between: the sample beside the
// program, those installed with it under Dictionaries/, and the reader's
// own, each in a folder of $XDG_DATA_HOME/Quell/Vorda/Dictionaries; where
// each keeps its notes and bookmarks; and the dictionaries of other
// programs that the system holds, offered for import.

#include <optional>
#include <string>
#include <vector>

enum class TShelfKind { Sample, System, Reader };

struct TShelfDictionary {
    std::string Title;
    std::string DicPath;  // its vorda.dic
    TShelfKind Kind = TShelfKind::Reader;

    bool operator==(const TShelfDictionary&) const = default;
};

// The folder of the reader's own dictionaries: $XDG_DATA_HOME (or
// ~/.local/share)/Quell/Vorda/Dictionaries.
std::string ReaderDictionariesFolder();

// The title of the dictionary whose vorda.dic is `dicPath`: the one its
// vorda.about gives, else its folder's name.
std::string DictionaryTitle(const std::string& dicPath);

// The title the window shows for `dicPath`: DictionaryTitle, or for the
// sample beside the program its own title.
std::string ShelfTitle(const std::string& dicPath, const std::string& programFolder);

// Every dictionary there is: the sample first, then the installed ones and
// the reader's, each group by title.
std::vector<TShelfDictionary> ListDictionaries(const std::string& programFolder,
                                               const std::string& readerFolder);

// A new folder in `readerFolder` for a dictionary imported from `source`:
// named after the file, with a number added when the name is taken.
std::string NewDictionaryFolder(const std::string& readerFolder, const std::string& source);

// A dictionary of another program found on the system.
struct TFoundDictionary {
    std::string Title;  // the file's name without its endings
    std::string File;   // the file to import (.index, .ifo)
};

// The dictd databases and StarDict dictionaries the system holds:
// `dictdFolder`/*.index and the .ifo files under each of `stardictFolders`
// (one level of subfolders), by title.
std::vector<TFoundDictionary> FindSystemDictionaries(
    const std::string& dictdFolder, const std::vector<std::string>& stardictFolders);

// The record beside notes and bookmarks of the dictionary they belong to,
// so that they are never read against another dictionary's articles.
inline constexpr const char* kNotesOwnerName = "vorda.owner";

// Writes the owner record of `userFolder` when it has none. Answers the
// title of the dictionary that owns the folder when that is another one
// (another title, or another number of articles unless `articleCount` is
// negative: the sample keeps its notes across its own versions), nullopt
// when they belong here.
std::optional<std::string> ClaimUserFolder(const std::string& userFolder, const std::string& title,
                                           int articleCount);
