#pragma once
// Notes files: the user's own notes attached to articles. A notes file
// "User/<name>.not" is a record stream:
//
//   "VordaUserDictionary", version 1 (0 is read and renumbered),
//   Attached (boolean, always true), list begin,
//   per note: article number (integer >= 0), text (string, an ArticleText),
//   list end
//
// with the notes in ascending article order (kept by the writer, not
// checked on reading).
// Format: doc/notes_format.md
//
// Other programs may write the same file meanwhile (vorda-cli adds notes
// while the window runs): reading and writing hold the lock of the file's
// folder, and a save finds what others wrote since this object last read or
// wrote the file and keeps it, with this program's own changes on top.
//
// A notes file owns its notes: it alone creates and deletes them, and it
// alone hangs them on the chain of their article in the dictionary (newest
// file first) and takes them off again, so a note never outlives its file
// or dangles on a chain.

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "dictionary/engine/TvkList.h"
#include "dictionary/text/UnitVorda000Markup.h"
#include "platform/FileStamp.h"

class TUserArticle;
class TValueReader;
class TValueWriter;

// What a notes file needs of the dictionary its notes belong to: the head of
// each article's chain of notes, and the articles' headwords. The dictionary
// is one.
class INoteHost {
public:
    virtual ~INoteHost() = default;
    virtual int NoteArticleCount() const = 0;
    // The first note on article n (0 <= n < NoteArticleCount()), to be read
    // and relinked.
    virtual TUserArticle*& NoteChain(int n) = 0;
    virtual std::string NoteHeadword(int n) const = 0;
};

// One notes file.
class TUserDictionary {
public:
    // An empty file; notes read into it hang on `dictionary`'s chains (none
    // when it is null, as for a file only looked at).
    TUserDictionary(INoteHost* dictionary, std::string name, bool attached, std::string folder);
    ~TUserDictionary();
    TUserDictionary(const TUserDictionary&) = delete;
    TUserDictionary& operator=(const TUserDictionary&) = delete;

    // Folder + "/" + name + ".not" (".dic" for a file that is not attached),
    // or the path given to SetPath.
    std::string Path() const;
    // Reads and writes `path` as it is (a file named on a command line,
    // whatever its name's characters).
    void SetPath(std::string path) { FPath = std::move(path); }

    // Reads the file. Throws TException with the record-stream message, or
    // "Нарушена структура файла (Index < 0)"; the notes read before a failure
    // stay. Notes on articles the dictionary does not have are kept (a save
    // writes them back) but hang on no chain; OrphanIndex() names the first.
    void Load();
    // Writes the file when Modified, atomically. The notes other programs
    // added, changed or removed in the file since it was last read or
    // written here are taken over first, except where this program changed
    // the same article's note; a note removed so is taken off its chain and
    // out of the order, and lives on unwritten (article -1) for whoever
    // still holds it. Throws TException (a file that others changed and
    // that no longer reads is not overwritten).
    void Save();

    int Count() const { return FNotes.Count(); }
    TUserArticle* Note(int i) const { return FNotes[i]; }
    int IndexOf(const TUserArticle* note) const { return FNotes.IndexOf(note); }
    // A new empty note on article n, in its place in the article order, at
    // the front of its article's chain (when the dictionary has the article);
    // the file is marked modified. A negative n makes a note that is never
    // written.
    TUserArticle* CreateNote(std::int32_t n);
    // Takes `note` off its chain and out of the file, frees it and marks the
    // file modified. A note of another file is left alone.
    void DeleteNote(TUserArticle* note);
    // The note on article n, or nullptr (relies on the sorted order).
    TUserArticle* FindNote(std::int32_t n) const;
    // Deletes every note (the file is not marked modified).
    void Clear();

    const std::string& Name() const { return FName; }  // Windows-1251
    bool Attached() const { return FAttached; }
    bool Modified = false;
    // The version the last Load found.
    std::int32_t LoadedVersion() const { return FLoadedVersion; }
    // The first article number of the file that the dictionary lacks, or -1.
    std::int32_t OrphanIndex() const { return FOrphanIndex; }

    INoteHost* Dictionary() const { return FDictionary; }

private:
    friend class TUserArticle;

    // Load without taking the lock (the caller holds it).
    void LoadLocked();
    // Takes over what others wrote in the file since FStamp (see Save).
    void MergeFromDisk();
    // Puts a new note on article n into its place in the order and its
    // chain.
    TUserArticle* InsertNote(std::int32_t n, ArticleText text);
    // Hangs a note on its article's chain, or records it as an orphan.
    void Link(TUserArticle* note);
    void Unlink(TUserArticle* note);

    INoteHost* FDictionary;
    TTvkObjectList<TUserArticle> FNotes;
    std::string FName;
    bool FAttached;
    std::string FFolder;
    std::string FPath;
    std::int32_t FLoadedVersion = 1;
    std::int32_t FOrphanIndex = -1;
    // The file as this object last read or wrote it (none: not there).
    std::optional<TFileStamp> FStamp;
    // The articles whose notes this program created, changed or deleted
    // since then.
    std::set<std::int32_t> FTouched;
};

// One note: its article, its text, and its place on the article's chain.
// Made and freed only by its notes file.
class TUserArticle {
public:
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
    // The next note on the same article.
    TUserArticle* Next() const { return FNext; }

private:
    friend class TUserDictionary;
    friend class TTvkObjectList<TUserArticle>;
    TUserArticle(TUserDictionary* owner, std::int32_t index, ArticleText text)
        : FOwner(owner), FText(std::move(text)), FIndex(index) {}
    ~TUserArticle() = default;

    TUserDictionary* FOwner;
    ArticleText FText;
    std::int32_t FIndex;
    bool FLinked = false;
    TUserArticle* FNext = nullptr;
};
