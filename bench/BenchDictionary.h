#pragma once
// The full-size synthetic dictionary, written once per benchmark run into a
// temporary folder and opened.

#include <string>

#include "dictionary/engine/TestDictionary.h"
#include "dictionary/engine/UnitDictionary.h"

struct TBenchDictionary {
    static constexpr int kArticles = 70540;

    TTempFolder Folder;
    TTempFolder ColdFolder;  // the same dictionary without its letter table
    TMainDictionary Dictionary;

    TBenchDictionary();
    std::string FileName() const { return Folder.File("vorda.dic"); }
};

// The process's one bench dictionary.
TBenchDictionary& BenchDictionary();
