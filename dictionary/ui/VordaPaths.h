#pragma once
// Where the dictionary window finds its files.

#include <QString>

struct TVordaPaths {
    QString ProgramPath;     // the program file, checked at start
    QString ProgramFolder;   // readme.rtf, Help/, letterport.so, extend.so
    QString DictionaryPath;  // vorda.dic; .idx and .idz lie beside it
    QString UserFolder;      // bookmarks and notes files
};
