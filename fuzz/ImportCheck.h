#pragma once
// What the import targets check of the entries a reader hands over, as
// vorda-build takes them: each entry has headwords, its text is UTF-8, and
// it converts into one-line articles that our compiler takes. The readers
// may refuse their input; what they hand over must always make a
// dictionary, so a failure here is ours and aborts.
//
// The articles are compiled one by one while the words are counted, which
// is where the conversion's text can fail; the second pass of the import,
// with the word table chosen from those counts, codes the same words and
// costs more than the reading, so it is left out.

#include "dictionary/import/ForeignDictionary.h"
#include "dictionary/tools/ArticleCompiler.h"
#include "dictionary/tools/ImportReport.h"

class TImportCheck {
public:
    // Takes the entries of one reading.
    TEntrySink Sink();
    // Compiles the source text of one article; `where` names it in the report.
    void Compile(const std::string& source, const std::string& where);

private:
    void Take(const TForeignEntry& entry);

    TImportReport FReport;
    TWordCoder FCounter;
};
