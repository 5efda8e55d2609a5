#pragma once
// The dictionary window's test fixture: a small dictionary built from
// source in a temporary folder, a program folder with a start page, and a
// fresh window per test driven through its widgets and actions.

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/ui/UnitVorda.h"
#include "testsupport/TestSupport.h"

class QListWidget;
class TDescriptorListBox;
class TSearchLineEdit;

// The test dictionary's source: λόγος, λέγω, κοχορ, μαι, and 200 articles
// ζαα ... whose meaning is "тест", eight of them "тест кружка".
std::string TestDictionarySource();

class TVordaFixture {
public:
    TVordaFixture();

    // Builds `source` into the dictionary folder (the test dictionary by
    // default).
    void BuildDictionary(const std::string& source = TestDictionarySource());

    // A window over the fixture's paths, shown; `waitReady` waits for the
    // load sequence to end with the dictionary ready.
    std::unique_ptr<TFormVorda> Open(bool waitReady = true);

    TTempFolder Folder;
    TVordaPaths Paths;
    std::string DictionaryFolder;
};

TSearchLineEdit& SearchLine(TFormVorda& window);
TDescriptorListBox& List(TFormVorda& window, const char* name);
// The status line's text without its leading blank.
QString StatusText(TFormVorda& window);
// Writes the notes file `name` (UTF-8, without ".not") into the fixture's
// user folder with one note per (Greek headword, Russian text).
void WriteNotesFile(const TVordaFixture& fixture, const std::string& name, bool attached,
                    const std::vector<std::pair<std::string, std::string>>& notes);

// Types `keys` into the search line in Greek mode, presses Enter and waits
// for the article they find to open.
void OpenArticle(TFormVorda& window, const char* keys);

// The number of the article whose headword is `greek` (Unicode).
int ArticleOf(TFormVorda& window, const std::string& greek);
