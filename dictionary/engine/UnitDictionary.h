#pragma once
// The dictionary: the mapped article file, the article table built from the
// index, the letter table of lookup hints, and headword lookup.
//
// Format: doc/dictionary_format.md, doc/index_format.md, doc/hints_format.md,
//         doc/word_table_format.md. In short (all integers little-endian):
//
//   vorda.dic  articles back to back, no header; each is 0x01, the article
//              text (an ArticleText), 0x02. Articles stand in ascending order
//              of their headword keys; homonyms (equal keys) stand together.
//   vorda.idx  uint32 offsets: entry n is where article n's 0x01 lies; one
//              final entry holds the length of vorda.dic. Articles = entries-1.
//   vorda.idz  25 records, one per first key letter 'a'..'y', of 26 int32:
//              [0] the first article whose key begins with the letter, and
//              [1+k] an article at or before the first whose key begins with
//              the letter followed by 'a'+k (not before the letter's first);
//              -1 unknown. 2,600 bytes. Hints only: values outside the
//              articles count as unknown, and lookups scan forward from a
//              hint, so a hint may lie early but not late.
//   vorda.wrd  optional; the rows of the word table (see UnitConst.h).
//
// A headword key is the headword's lower-case Greek letter bytes, after a
// leading head mark pair (0x80 and its argument): 'a'-'z' kept, 'A'-'Y'
// lowered, diacritic prefixes 0xC0-0xDC and '-', '[', ']', '_', 0xA0
// skipped, anything else ends it.
//
// Damaged files never make the dictionary read outside its mappings: the
// index is checked whole at load and fails with "Нарушена структура данных".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/engine/OldNumbering.h"
#include "dictionary/engine/SearchParm.h"
#include "dictionary/engine/TvkList.h"
#include "dictionary/engine/TvkMapFile.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/text/UnitConst.h"
#include "dictionary/text/UnitVorda000Markup.h"

class IErrorBox;
class TLetterPairCounts;
struct TSearchProgress;
class TDllExtendedSearch;
class TPreference;
class TUserArticle;
class TUserDictionary;
class TWordList;

// One row of the article table.
struct TArticleEntry {
    const unsigned char* EntryText = nullptr;  // the article's 0x01 byte in the mapping
    TUserArticle* FirstNote = nullptr;         // head of the article's chain of notes
};

// What FindNearest answers: an article number (-1 for none) and whether its
// key equals the key looked up.
struct TNearest {
    int Article = -1;
    bool Exact = false;
};

// The messages of this unit's failures.
inline constexpr const char* kMissingDictionaryMessage =
    "Отсутствует основной файл словаря: vorda.dic";
inline constexpr const char* kDamagedDataMessage = "Нарушена структура данных";
inline constexpr const char* kBadSearchStringMessage = "Недопустимая строка для поиска";

class TMainDictionary : public TTvkMapFile, public INoteHost {
public:
    static constexpr int kLetters = 25;        // 'a' ... 'y'
    static constexpr int kLetterColumns = 26;  // first article, then one per second letter
    static constexpr std::uint32_t kLetterTableBytes = kLetters * kLetterColumns * 4;

    // An empty dictionary: every hint unknown, no article, no notes files.
    TMainDictionary();
    ~TMainDictionary() override;

    // Where failures are shown before they are thrown (may be null).
    void SetErrorBox(IErrorBox* box) { FErrorBox = box; }

    // Maps the dictionary file read-only and loads the word table beside it
    // (vorda.wrd) when there is one. Throws kMissingDictionaryMessage when the
    // file does not exist, kDamagedDataMessage for a damaged word table.
    void Open(const std::string& fileName);

    // Builds the article table from the .idx file and the letter table from
    // the .idz file. Throws kDamagedDataMessage when the dictionary is not
    // mapped, or the index is missing, empty, not a whole number of entries,
    // points outside the dictionary or backwards, does not begin at the
    // dictionary's first byte and end at its last, or an article lacks its
    // frame; also when the letter table exists with a length other than
    // 2,600 bytes. Without a letter table every hint stays unknown.
    void LoadIndex();

    // Back to an empty dictionary, as constructed (another one may be opened
    // next): the notes files go, the file is unmapped.
    void Unload();

    int ArticleCount() const { return FArticleCount; }
    int LastArticle() const { return FArticleCount - 1; }

    // The word table the articles' word codes read: the one beside the
    // dictionary, or the program's own rows. Hand it to the renderer.
    const TRussianWordTable& Words() const { return FWords; }

    // Article n's text inside the mapping, without copying; empty for a number
    // outside 0 ... ArticleCount()-1.
    std::string_view ArticleView(int n) const;
    // The same text as a copy.
    ArticleText GetArticleText(int n) const { return ArticleText(ArticleView(n)); }

    // The headword as lists show it: the leading run of letters, '-', '[',
    // ']', '_' and diacritic prefixes, after a leading mkHeadMark pair.
    std::string HeadwordText(int n) const;
    // The key of article n's headword.
    std::string HeadwordKey(int n) const;
    // The key of a typed word: as a headword key, except that '_' and 0xA0
    // end it.
    static std::string NormalizeKey(std::string_view text);
    // The headword-text rule applied to any text (a note's own headword).
    static std::string HeadwordTextOf(std::string_view text);

    // The first article with the longest common key prefix with `key` (the
    // place the word would stand), and whether its key equals `key`; -1 when
    // the key is empty or its first letter has no articles.
    TNearest FindNearest(std::string_view key);

    // The first article whose key begins with `letter` ('a'...'y'), or -1;
    // learns it into the letter table.
    int FirstOfLetter(unsigned char letter);
    // A start for a forward scan to the keys beginning with `letter`,
    // `second`; -1 when the letter has no articles.
    int FirstOfPair(unsigned char letter, unsigned char second);

    // The number of article `n` stored by format version 0 in today's
    // numbering (eleven articles were inserted since).
    static int RenumberOld(int n) { return RenumberOldArticle(n); }

    // The table entries 0 ... ArticleCount() (the last is the end entry).
    std::vector<TArticleEntry>& Articles() { return FArticles; }
    const std::vector<TArticleEntry>& Articles() const { return FArticles; }

    // The in-memory letter table (hints), [letter - 'a'][column].
    std::int32_t LetterHint(unsigned char letter, int column) const {
        return FLetterTable[letter - 'a'][column];
    }

    // --- Searches ---------------------------------------------------------
    // The preferences the searches and notes read (ListSearchMaxCount,
    // CurrentNoteFile); the initial values when none are set.
    void SetPreference(const TPreference* preference) { FPreference = preference; }
    const TPreference& Preference() const;

    // The article for a typed Greek word, or -1 when `s` is not one Greek
    // literal.
    int FindHeadword(std::string_view s);
    // The same, and whether the article's headword is the word itself rather
    // than the nearest one (an inflected form has none of its own).
    TNearest FindHeadwordNearest(std::string_view s);
    // Every occurrence of the words of `s` (see SearchRun.h) in the articles
    // and their notes, from the top, or after article `continueAfter` when
    // that lies in the dictionary (-1: from the top), until
    // ListSearchMaxCount hits. Answers how it ended and where the next run
    // continues. Throws kBadSearchStringMessage.
    TSearchOutcome FullTextSearch(std::string_view s, TWordList& list, int continueAfter,
                                  const TSearchProgress* progress);
    // How often the letters of the articles follow each other, as the
    // search prefilter of one script reads them; counted when first asked
    // for after the index was loaded.
    const TLetterPairCounts& LetterPairs(bool greek);
    // The headwords the outside morphological driver proposes for the word.
    // Throws the driver's load failure (once).
    void ExtendedSearchRun(std::string_view s, TWordList& list, const TSearchProgress* progress);

    // Where the extended-search driver extend.so lies (the program's folder
    // unless set).
    std::string DriverFolder;

    // The user's Cancel: the search dialog sets it while a search runs (from
    // the progress sink's ProcessPendingWork); each search clears it when it
    // starts.
    bool Cancelled = false;

    // --- Notes -----------------------------------------------------------
    // Where the notes files lie (the user data folder unless set).
    std::string NotesFolder;
    // The loaded notes files, in the order of loading. Each hangs its notes
    // on the chains of the article table (TArticleEntry::FirstNote).
    TTvkObjectList<TUserDictionary> NoteFiles;

    // Loads every *.not file of NotesFolder (in name order); damaged files
    // are reported through the error box and loading goes on.
    void LoadNoteFiles();
    // Loads one notes file, named by its file name.
    void LoadNoteFile(const std::string& fileName);
    // The current notes file's note on article n, created when missing;
    // nullptr when there is no current notes file. Throws TException when
    // Windows-1251 cannot hold the notes file's name.
    TUserArticle* GetOrCreateNote(int n);
    // The first note on article n from an attached file, or nullptr.
    TUserArticle* FirstNoteOf(int n) const;

private:
    // The notes files' view of the dictionary.
    int NoteArticleCount() const override { return FArticleCount; }
    TUserArticle*& NoteChain(int n) override {
        return FArticles[static_cast<std::size_t>(n)].FirstNote;
    }
    std::string NoteHeadword(int n) const override { return HeadwordText(n); }

    [[noreturn]] void Fail(const char* message);
    std::int32_t& Hint(unsigned char letter, int column) {
        return FLetterTable[letter - 'a'][column];
    }
    void LoadLetterTable(const std::string& fileName);

    IErrorBox* FErrorBox = nullptr;
    const TPreference* FPreference = nullptr;
    std::unique_ptr<TDllExtendedSearch> FExtendedSearch;
    std::unique_ptr<TLetterPairCounts> FLetterPairs[2];  // Russian, Greek
    std::vector<TArticleEntry> FArticles;
    int FArticleCount = 0;
    TRussianWordTable FWords;
    std::int32_t FLetterTable[kLetters][kLetterColumns];
};
