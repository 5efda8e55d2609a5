#include "dictionary/ui/VordaTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <filesystem>
#include <sstream>

#include "dictionary/engine/UserDictionary.h"
#include "dictionary/text/TypedText.h"
#include "dictionary/tools/ToolCommands.h"
#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/TvkStatusBar.h"
#include "platform/CodePage.h"
#include "testsupport/qt/QtTry.h"

std::string TestDictionarySource() {
    static const std::u32string kLetters = U"αβγδεζηθικλμνξοπρστυφχψω";
    std::string source =
        "λόγος{end:ου} {ὁ}{m}слово, речь{m}разум; {a:Hom.} {p}(Hom.), {r:перен.} {p}смысл\n\n"
        "λέγω{m}говорить, слово; {p}ὁ λόγος речь\n\n"
        "κοχορ{m}проба\n\nμαι{m}проба\n\n";
    // Quotient and remainder by 24 pick the second and third letters, so no word repeats: 0 gives
    // ζαα, 25 gives ζββ, 199 gives ζιθ. The longer meaning falls on 3, 28 and so on up to 178,
    // eight in all.
    for (int i = 0; i < 200; ++i) {
        const std::u32string word =
            U"ζ" + std::u32string(1, kLetters[i / 24]) + std::u32string(1, kLetters[i % 24]);
        source += QString::fromStdU32String(word).toStdString() + "{m}тест" +
                  (i % 25 == 3 ? " кружка" : "") + "\n\n";
    }
    return source;
}

TVordaFixture::TVordaFixture() {
    DictionaryFolder = Folder.Path() + "/dict";
    Paths.ProgramFolder = QString::fromStdString(Folder.Path());
    Paths.ProgramPath = QString::fromStdString(Folder.Write("vorda", "program"));
    Paths.DictionaryPath = QString::fromStdString(DictionaryFolder + "/vorda.dic");
    Paths.UserFolder = QString::fromStdString(Folder.Path() + "/User");
    Folder.Write("readme.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Start page\\par}");
}

void TVordaFixture::BuildDictionary(const std::string& source) {
    std::istringstream in(source);
    std::ostringstream out, err;
    // Throwing stops the test's set-up with the builder's own messages, before a window is opened
    // on a failed build.
    if (RunVordaBuild({"-", "-o", DictionaryFolder}, in, out, err) != 0)
        throw std::runtime_error("test dictionary: " + err.str());
}

std::unique_ptr<TFormVorda> TVordaFixture::Open(bool waitReady) {
    auto window = std::make_unique<TFormVorda>(Paths);
    window->show();
    // Active, as a reader's window is: the views act only with the focus.
    QApplication::setActiveWindow(window.get());
    if (waitReady) {
        // A timeout after 10 seconds marks the test failed but does not stop it; the caller still
        // gets the window.
        if (!QTest::qWaitFor([&] { return window->Loaded(); }, 10000))
            ADD_FAILURE() << "the dictionary did not load";
    }
    return window;
}

TSearchLineEdit& SearchLine(TFormVorda& window) {
    return *window.findChild<TSearchLineEdit*>("RichEditSearch");
}

TDescriptorListBox& List(TFormVorda& window, const char* name) {
    return *window.findChild<TDescriptorListBox*>(name);
}

QString StatusText(TFormVorda& window) {
    // For an empty text mid(1) is empty as well, so a blank line needs no special case.
    return window.StatusLine().Text().mid(1);
}

int ArticleOf(TFormVorda& window, const std::string& greek) {
    return window.Dictionary().FindHeadword("\x08" + TypedGreek(greek));
}

void WriteNotesFile(const TVordaFixture& fixture, const std::string& name, bool attached,
                    const std::vector<std::pair<std::string, std::string>>& notes) {
    TMainDictionary dictionary;
    dictionary.Open(fixture.DictionaryFolder + "/vorda.dic");
    dictionary.LoadIndex();
    const std::string folder = fixture.Paths.UserFolder.toStdString();
    std::filesystem::create_directories(folder);
    // Declared after the dictionary whose address it receives, so it is destroyed first.
    TUserDictionary file(&dictionary, Utf8ToWindows1251(name), attached, folder);
    for (const auto& [greek, text] : notes) {
        // Nothing checks that the article found carries this very headword, so pass headwords the
        // dictionary has, or the note may land on another article.
        const int article =
            dictionary.FindNearest(TMainDictionary::NormalizeKey(TypedGreek(greek))).Article;
        file.CreateNote(article)->SetText("\x07" + Utf8ToWindows1251(text));
    }
    // Must come before the rename below, which expects the .dic file on disk.
    file.Save();
    // A file that is not attached is still found as a notes file.
    if (!attached)
        std::filesystem::rename(folder + "/" + name + ".dic", folder + "/" + name + ".not");
}

void OpenArticle(TFormVorda& window, const char* keys) {
    SearchLine(window).clear();
    SearchLine(window).setFocus();
    QTest::keyClicks(&SearchLine(window), keys);
    // Typing only posts the lookup messages; delivering them now lets WordListCentre reflect the
    // keys just typed.
    QCoreApplication::sendPostedEvents();
    const int found = window.WordListCentre();
    // A failed assertion returns from this helper only, so the calling test goes on unless it
    // checks for the failure.
    ASSERT_GE(found, 0) << keys;
    QTest::keyClick(&SearchLine(window), Qt::Key_Return);
    // Enter may open the article through a later event, so the comparison is retried until it
    // holds or times out.
    QTRY_COMPARE(window.CurrentArticle(), found);
}
