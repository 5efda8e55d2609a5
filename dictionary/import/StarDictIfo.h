#pragma once
// The ".ifo" file of a StarDict dictionary: the line "StarDict's dict ifo
// file", then "key=value" lines that say what the dictionary is and how its
// other files are laid out (UTF-8; keys we do not know are passed over):
//
//   version=2.4.2 | 3.0.0    (any other version is refused)
//   bookname=<title>         required
//   wordcount=<n>            required: the number of words in the .idx
//   synwordcount=<n>         the number of words in the .syn, when there is one
//   idxfilesize=<bytes>      the size of the .idx (not checked: the .idx is)
//   idxoffsetbits=32 | 64    the width of the offsets in the .idx (3.0.0)
//   sametypesequence=<types> the field types every entry's data has, when
//                            they are the same for all
//   description=, author=, email=, website=, date=   what the dictionary
//                            says about itself; <br> breaks the description

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TStarDictIfo {
    std::string Version;
    std::string BookName;
    std::uint64_t WordCount = 0;
    std::optional<std::uint64_t> SynWordCount;
    int IdxOffsetBits = 32;
    std::string SameTypeSequence;
    std::string Description;
    std::string Author;
    std::string Email;
    std::string Website;
    std::string Date;
};

// Reads the .ifo file `file`. Throws TImportError naming the file (and the
// line) when it cannot be read, does not start with the StarDict line, lacks
// a required key or has a value that is not what its key wants.
TStarDictIfo ReadStarDictIfo(const std::string& file);

// Whether `content` starts with the line of a StarDict .ifo.
bool StartsAsStarDictIfo(std::string_view content);
