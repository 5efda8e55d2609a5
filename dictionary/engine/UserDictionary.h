#pragma once
// Notes files: the user's own notes attached to articles. A notes file
// "User/<name>.not" is a record stream:
//
//   "VordaUserDictionary", version 1 (0 is read and renumbered),
//   Attached (boolean, always true), list begin,
//   per note: article number (integer >= 0), text (string, an ArticleText),
//   list end
//
// with the notes in ascending article order. Every note also hangs on the
// chain of its article in the dictionary, newest file first, and leaves it
// when it is freed.

#include <cstdint>
#include <string>

#include "dictionary/engine/TvkList.h"
#include "dictionary/text/UnitVorda000Markup.h"

class TMainDictionary;
class TUserArticle;
class TValueReader;
class TValueWriter;

// One notes file.
class TUserDictionary {
public:
    // An empty file; notes read into it hang on `dictionary`'s chains (none
    // when it is null, as for a file only looked at).
    TUserDictionary(TMainDictionary* dictionary, std::string name, bool attached,
                    std::string folder);
    ~TUserDictionary();
    TUserDictionary(const TUserDictionary&) = delete;
    TUserDictionary& operator=(const TUserDictionary&) = delete;

    // Folder + "/" + name + ".not" (".dic" for a file that is not attached).
    std::string Path() const;

    // Reads the file. Throws TException with the record-stream message, or
    // "Нарушена структура файла (Index < 0)"; the notes read before a failure
    // stay. Notes on articles the dictionary does not have are kept (a save
    // writes them back) but hang on no chain; OrphanIndex() names the first.
    void Load();
    // Writes the file when Modified, atomically. Throws TException.
    void Save();

    int Count() const { return FNotes.Count(); }
    TUserArticle* Note(int i) const { return FNotes[i]; }
    int IndexOf(const TUserArticle* note) const { return FNotes.IndexOf(note); }
    void Add(TUserArticle* note);
    void Remove(TUserArticle* note);
    // The note on article n, or nullptr (relies on the sorted order).
    TUserArticle* FindNote(std::int32_t n) const;
    void Sort();
    void Clear() { FNotes.Clear(); }

    const std::string& Name() const { return FName; }  // Windows-1251
    bool Attached() const { return FAttached; }
    bool Modified = false;
    // The version the last Load found.
    std::int32_t LoadedVersion() const { return FLoadedVersion; }
    // The first article number of the file that the dictionary lacks, or -1.
    std::int32_t OrphanIndex() const { return FOrphanIndex; }

    TMainDictionary* Dictionary() const { return FDictionary; }

private:
    friend class TUserArticle;
    TMainDictionary* FDictionary;
    TTvkObjectList<TUserArticle> FNotes{true};
    std::string FName;
    bool FAttached;
    std::string FFolder;
    std::int32_t FLoadedVersion = 1;
    std::int32_t FOrphanIndex = -1;
};

// One note.
class TUserArticle {
public:
    // Reads a note of `owner` from a notes file of `version`.
    TUserArticle(TUserDictionary* owner, TValueReader& reader, std::int32_t version);
    // A new empty note on article n, put at the front of its chain.
    TUserArticle(TUserDictionary* owner, std::int32_t n);
    // Takes the note out of its file and out of its chain.
    ~TUserArticle();
    TUserArticle(const TUserArticle&) = delete;
    TUserArticle& operator=(const TUserArticle&) = delete;

    // Stores `text` and marks the file modified when it differs.
    void SetText(const ArticleText& text);
    // Writes Index and Text; a note with a negative Index is not written.
    void Write(TValueWriter& writer) const;
    // The headword the note belongs to (its article's, for an attached file).
    std::string HeadwordText() const;
    // HeadwordText in Vorda000 codes, or "?" when it is empty.
    std::string DisplayHeadword() const;

    TUserDictionary* Owner() const { return FOwner; }
    const ArticleText& Text() const { return FText; }
    std::int32_t Index() const { return FIndex; }
    // Whether the note hangs on its article's chain.
    bool Linked() const { return FLinked; }

    TUserArticle* Next = nullptr;  // the next note on the same article

private:
    friend class TMainDictionary;
    TUserDictionary* FOwner;
    ArticleText FText;
    std::int32_t FIndex = -1;
    bool FLinked = false;
};
