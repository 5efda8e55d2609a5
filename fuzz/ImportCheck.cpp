/*
 * Checks entries as a reader delivers them: the sink calls Take, which tests the raw text,
 * converts it and passes each article to Compile. Entries of one object share its report and word
 * counter. The first broken rule ends the process.
 */
#include "fuzz/ImportCheck.h"

#include <cstdio>
#include <cstdlib>

#include "dictionary/tools/ForeignArticle.h"
#include "platform/Utf8.h"

namespace {

// Says what broke and stops: libFuzzer keeps the input that got here.
[[noreturn]] void Fault(const std::string& what, const std::string& where) {
    std::fprintf(stderr, "import check: %s (%s)\n", what.c_str(), where.c_str());
    // An exception could be caught by a target as a refused input; abort cannot.
    std::abort();
}

}  // namespace

TEntrySink TImportCheck::Sink() {
    // The sink holds a bare pointer, so this object must outlive it.
    return [this](TForeignEntry&& entry) { Take(entry); };
}

void TImportCheck::Take(const TForeignEntry& entry) {
    if (entry.Headwords.empty()) Fault("an entry without a headword", entry.Where);
    for (const std::string& headword : entry.Headwords) {
        if (headword.empty()) Fault("an empty headword", entry.Where);
        if (!IsUtf8(headword)) Fault("a headword that is not UTF-8", entry.Where);
    }
    for (const TBodyPiece& piece : entry.Body)
        if (!IsUtf8(piece.Text)) Fault("body text that is not UTF-8", entry.Where);
    for (const TConvertedArticle& article : ConvertForeignEntry(entry, FReport)) {
        if (article.Text.find('\n') != std::string::npos)
            Fault("an article of more than one line", article.Text);
        Compile(article.Text, article.Where);
    }
}

void TImportCheck::Compile(const std::string& source, const std::string& where) {
    try {
        CompileArticleText(source, FCounter);
    } catch (const TSourceError& e) {
        // Other exceptions pass on to the caller.
        Fault(e.what(), where + ": " + source);
    }
}
