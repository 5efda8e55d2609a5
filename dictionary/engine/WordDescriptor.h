#pragma once
// The item of the word, history, bookmark and search-result lists: an
// article, optionally a note of it, and a selection. Its stream layout is
// part of the bookmarks file: Index (integer), Headword (string), InNote
// (boolean), NoteFile (string), SelStart (integer), SelLength (integer); a
// hit selection is written as 0, 0.
// Format: doc/bookmarks_format.md

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TValueReader;
class TValueWriter;

class TWordDescriptor {
public:
    TWordDescriptor() = default;
    TWordDescriptor(std::int32_t index, std::string headword)
        : Index(index), Headword(std::move(headword)) {}

    // Reads the stream layout; version 0 numbers articles the old way.
    void Read(TValueReader& reader, std::int32_t version);
    void Write(TValueWriter& writer) const;

    void SetSelection(std::int32_t start, std::int32_t length);
    // A selection that marks a search hit: shown, never stored.
    void SetHitSelection(std::int32_t start, std::int32_t length);
    void SetNote(std::string noteFile, bool inNote);

    // The headword's letters only, capitals lowered: the lists sort by it.
    std::string ListKey() const;
    // The headword in Vorda000 codes, as the lists draw it.
    std::string DisplayText() const;
    // Same article, same note: the selection and the headword do not count.
    bool Equals(const TWordDescriptor& other) const;

    std::int32_t Index = 0;
    std::string Headword;  // ArticleText bytes
    bool InNote = false;
    std::string NoteFile;  // Windows-1251, empty for the article itself
    std::int32_t SelStart = 0;
    std::int32_t SelLength = 0;
    bool HitSelection = false;
};

// A list of (list key, descriptor) pairs that owns its descriptors, as the
// window's list boxes hold them.
class TWordList {
public:
    struct TItem {
        std::string Key;
        std::unique_ptr<TWordDescriptor> Descriptor;
    };

    int Count() const { return static_cast<int>(FItems.size()); }
    const TItem& operator[](int i) const { return FItems[static_cast<std::size_t>(i)]; }
    // Appends `descriptor` under its list key.
    void Add(std::unique_ptr<TWordDescriptor> descriptor);
    void Clear() { FItems.clear(); }

private:
    std::vector<TItem> FItems;
};
