// The Dictionaries menu: the reader adds dictionaries of other programs,
// switches between them, and each keeps its own notes folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextEdit>

#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaTestSupport.h"
#include "testsupport/qt/QtTry.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

// Encodes text as UTF-16 with the low byte first, after the mark FF FE. For example м, U+043C,
// becomes the bytes 3C 04. Each code unit is written as it stands, so a surrogate pair comes out
// as two units in order.
std::string Utf16Le(const std::u16string& text) {
    std::string out = "\xFF\xFE";
    for (const char16_t c : text) {
        out.push_back(static_cast<char>(c & 0xFF));
        out.push_back(static_cast<char>(c >> 8));
    }
    return out;
}

class VordaDictionariesTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture.BuildDictionary(); }

    // A dictd database: λόγος is "рассудок" in it.
    std::string Dictd() const {
        // Offsets and lengths in the index count UTF-8 bytes and are written in base 64 digits,
        // where A is 0, G is 6 and c is 28. The word line takes 11 bytes and its meaning 17, so
        // the entry A, c covers both and the title starts at 28. Changing any of these texts means
        // recomputing the index.
        Sources.Write("reason.dict", "λόγος\nрассудок\nTitle\n");
        Sources.Write("reason.index",
                      "00databaseshort\tc\tG\nλόγος\tA\tc\n");  // "Title\n" at 28
        return Sources.File("reason.index");
    }
    // A DSL dictionary with its abbreviations: λόγος is "изречение", "м." explained.
    std::string Dsl() const {
        // Only the path of words.dsl is returned, so the import has to find the abbreviations by
        // the file name beside it.
        Sources.Write("words_abrv.dsl", Utf16Le(u"м.\n\tмужской род\n"));
        return Sources.Write("words.dsl",
                             Utf16Le(u"#NAME \"Слова\"\n\nλόγος\n\t[p]м.[/p] изречение\n"));
    }
    static QString ArticleText(TFormVorda& window) {
        return window.findChild<QTextEdit*>("RichEditArticle")->toPlainText();
    }
    // Adds `file` through "Добавить словарь…" and waits for it to be loaded.
    static void Add(TFormVorda& window, const std::string& file) {
        // The file name is captured by value because the chooser stays set on the window after
        // this call returns.
        window.ChooseDictionaryFile = [file] { return QString::fromStdString(file); };
        ASSERT_TRUE(TriggerAction(window, "actDictionaryAdd"));
        // Being loaded does not mean the import succeeded: the damaged and cancelled cases pass
        // here too, so callers check the title or the status line.
        QTRY_VERIFY(window.Loaded());
    }

    TVordaFixture Fixture;
    TTempFolder Sources;
    TTempFolder Data;
    // Declared after Data, whose path it needs when it is constructed; it is also destroyed first,
    // before the folder.
    TScopedEnv DataHome{"XDG_DATA_HOME", Data.Path()};
};

TEST_F(VordaDictionariesTest, AddedThroughTheMenuEachIsSwitchedToAndFindsItsWords) {
    auto window = Fixture.Open();
    Add(*window, Dictd());
    EXPECT_EQ(window->windowTitle(), "Vorda - Title");
    OpenArticle(*window, "logos");
    EXPECT_TRUE(ArticleText(*window).contains("рассудок")) << ArticleText(*window).toStdString();
    const QString reasonNotes = window->Paths().UserFolder;

    Add(*window, Dsl());
    EXPECT_EQ(window->windowTitle(), "Vorda - Слова");
    OpenArticle(*window, "logos");
    EXPECT_TRUE(ArticleText(*window).contains("изречение")) << ArticleText(*window).toStdString();
    EXPECT_NE(window->Paths().UserFolder, reasonNotes);
    // The dictionary's own abbreviation is explained where the reader asks.
    auto* article = window->findChild<QTextEdit*>("RichEditArticle");
    QTextCursor cursor(article->document());
    // One past the start puts the caret between м and its full stop, inside the abbreviation.
    cursor.setPosition(ArticleText(*window).indexOf("м.") + 1);
    article->setTextCursor(cursor);
    article->setFocus();
    QTest::keyClick(article, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(article->textCursor().hasSelection(), true, 1000);
    EXPECT_EQ(article->textCursor().selectedText(), "м.") << ArticleText(*window).toStdString();
    QTRY_COMPARE(StatusText(*window), QString("м.: мужской род"));

    // Back to the first through its item in the menu.
    ASSERT_TRUE(TriggerMenuItem(*window, "Title"));
    QTRY_VERIFY(window->Loaded());
    EXPECT_EQ(window->windowTitle(), "Vorda - Title");
    EXPECT_EQ(window->Paths().UserFolder, reasonNotes);
    OpenArticle(*window, "logos");
    EXPECT_TRUE(ArticleText(*window).contains("рассудок")) << ArticleText(*window).toStdString();
}

TEST_F(VordaDictionariesTest, ADamagedOrCancelledImportLeavesTheDictionaryOpen) {
    auto window = Fixture.Open();
    const QString title = window->windowTitle();
    OpenArticle(*window, "logos");
    const QString article = ArticleText(*window);
    // ZZZZ reads as the length 6657625, far past the 11 bytes of bad.dict.
    Sources.Write("bad.index", "λόγος\tA\tZZZZ\n");
    Sources.Write("bad.dict", "λόγος\n");
    Add(*window, Sources.File("bad.index"));
    EXPECT_TRUE(StatusText(*window).startsWith("Словарь не добавлен: " +
                                               QString::fromStdString(Sources.File("bad.index"))))
        << StatusText(*window).toStdString();
    EXPECT_EQ(window->windowTitle(), title);

    // Set before Add, since the progress dialog appears during the import. The source is the valid
    // one, so only the cancel can stop it.
    AnswerNextModal([](QWidget* dialog) {
        if (auto* progress = qobject_cast<QProgressDialog*>(dialog)) progress->cancel();
    });
    Add(*window, Dictd());
    EXPECT_EQ(StatusText(*window), "Добавление словаря отменено");
    EXPECT_EQ(window->windowTitle(), title);
    OpenArticle(*window, "logos");
    EXPECT_EQ(ArticleText(*window), article);
    // Without NoDotAndDotDot the folder's own two entries would be listed and it would never look
    // empty.
    EXPECT_TRUE(QDir(QString::fromStdString(Data.File("Quell/Vorda/Dictionaries")))
                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                    .isEmpty());  // nothing half-written is left
}

}  // namespace
