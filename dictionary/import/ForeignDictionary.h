#pragma once
// What an importer reads from a dictionary of another program, before any
// of it becomes our markup: the dictionary's title and description, and its
// entries in the order the source keeps them, each with its headwords and
// its body as that format writes them (UTF-8).

#include <string>
#include <vector>

#include "platform/Exception.h"

struct TForeignEntry {
    std::vector<std::string> Headwords;  // the first is the entry's own
    std::string Body;
    std::string Where;  // for messages: "<file>:<line>" of the entry
};

struct TForeignDictionary {
    std::string Title;
    std::string Info;
    std::vector<TForeignEntry> Entries;
};

// Damaged input, refused: the message names the file, the place in it and
// the reason, in the user's words.
class TImportError : public TException {
public:
    using TException::TException;
};
