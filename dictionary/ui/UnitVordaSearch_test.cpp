// The dictionary window's searches and clipboard: full text with "Next",
// the extended search through a test driver, and words pasted from other
// programs (Unicode Greek, long text, an image).

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTabWidget>
#include <QTextEdit>

#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/TvkStatusBar.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaTestSupport.h"
#include "platform/SettingsStore.h"
#include "testsupport/qt/QtTry.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

class VordaSearchTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture.BuildDictionary(); }
    static void Paste(TFormVorda& window, QMimeData* data) {
        QApplication::clipboard()->setMimeData(data);
        QTRY_VERIFY(FindAction(window, "actSearchPaste")->isEnabled() || !data->hasText());
        window.PasteSearchWord(true);
    }
    static void PasteText(TFormVorda& window, const QString& text) {
        auto* data = new QMimeData;
        data->setText(text);
        QApplication::clipboard()->setMimeData(data);
        QTRY_VERIFY(FindAction(window, "actSearchPaste")->isEnabled());
        ASSERT_TRUE(TriggerAction(window, "actSearchPaste"));
    }
    TVordaFixture Fixture;
};

TEST_F(VordaSearchTest, FullTextSearchShowsBatchesAndNextEndsAfterTheLast) {
    {
        TSettingsStore store;
        store.CreateKey("Software\\Quell\\Vorda\\Preference");
        store.WriteNumber("Software\\Quell\\Vorda\\Preference", "ListSearchMaxCount", 3);
        ASSERT_TRUE(store.Save());
    }
    auto window = Fixture.Open();
    ASSERT_TRUE(TriggerAction(*window, "actSearchRussian"));
    QTest::keyClicks(&SearchLine(*window), "rhe;rf");  // кружка
    EXPECT_EQ(SearchLine(*window).toPlainText(), "кружка");
    TDescriptorListBox& results = List(*window, "ListBoxSearch");
    QAction* next = FindAction(*window, "actSearchTextContinue");
    EXPECT_FALSE(next->isEnabled());

    ASSERT_TRUE(TriggerAction(*window, "actSearchText"));
    QTRY_COMPARE(StatusText(*window), QString("Найдено слов: 3"));
    ASSERT_EQ(results.count(), 3);
    EXPECT_EQ(window->findChild<QTabWidget*>("PageControl")->currentIndex(), 3);
    EXPECT_EQ(window->CurrentArticle(), results.Descriptor(0)->Index);
    // The first hit is open and selected in the article.
    EXPECT_EQ(window->findChild<QTextEdit*>("RichEditArticle")->textCursor().selectedText(),
              "кружка");
    EXPECT_FALSE(
        window->findChild<QTextEdit*>("RichEditArticle")->toPlainText().contains(QChar(0xB6)));
    const int firstBatch = results.Descriptor(0)->Index;

    QTRY_VERIFY(next->isEnabled());
    ASSERT_TRUE(TriggerAction(*window, "actSearchTextContinue"));
    QTRY_VERIFY(results.count() == 3 && results.Descriptor(0)->Index != firstBatch);
    QTRY_VERIFY(next->isEnabled());
    ASSERT_TRUE(TriggerAction(*window, "actSearchTextContinue"));
    QTRY_COMPARE(StatusText(*window), QString("Найдено слов: 2"));
    QTRY_VERIFY(!next->isEnabled());
}

// An article may hold a "¶" of its own: the hit is still what gets selected,
// and the article keeps its sign.
TEST_F(VordaSearchTest, EnterOnARussianWordSearchesTheText) {
    auto window = Fixture.Open();
    ASSERT_TRUE(TriggerAction(*window, "actSearchRussian"));
    QTest::keyClicks(&SearchLine(*window), "rhe;rf");  // кружка
    QTest::keyClick(&SearchLine(*window), Qt::Key_Return);
    QTRY_VERIFY(StatusText(*window).startsWith("Найдено слов: "));
    EXPECT_GT(List(*window, "ListBoxSearch").count(), 0);
    EXPECT_EQ(window->findChild<QTextEdit*>("RichEditArticle")->textCursor().selectedText(),
              "кружка");
}

TEST_F(VordaSearchTest, AHitAfterTheArticlesOwnParagraphSignIsSelected) {
    Fixture.BuildDictionary("λόγος{m}слово, {¶} 4 и кружка\n\nμαι{m}кружка {¶} и {¶} кружка\n\n");
    auto window = Fixture.Open();
    ASSERT_TRUE(TriggerAction(*window, "actSearchRussian"));
    QTest::keyClicks(&SearchLine(*window), "rhe;rf");  // кружка
    ASSERT_TRUE(TriggerAction(*window, "actSearchText"));
    QTRY_COMPARE(StatusText(*window), QString("Найдено слов: 3"));
    TDescriptorListBox& results = List(*window, "ListBoxSearch");
    QTextEdit* article = window->findChild<QTextEdit*>("RichEditArticle");
    // Each hit in turn: the word selected, the article's own signs kept.
    const std::pair<const char*, int> kSignsOf[] = {{"λόγος", 1}, {"μαι", 2}, {"μαι", 2}};
    int lastSign = -1;
    for (int row = 0; row < results.count(); ++row) {
        article->setTextCursor(QTextCursor(article->document()));  // nothing selected
        results.setCurrentRow(row);
        QTest::keyClick(&results, Qt::Key_Return);
        QTRY_VERIFY(article->textCursor().hasSelection());
        EXPECT_EQ(window->CurrentArticle(), ArticleOf(*window, kSignsOf[row].first)) << row;
        EXPECT_EQ(article->textCursor().selectedText(), "кружка") << row;
        EXPECT_EQ(article->toPlainText().count(QChar(0xB6)), kSignsOf[row].second) << row;
        lastSign = article->toPlainText().lastIndexOf(QChar(0xB6));
    }
    // The last hit is the word after the article's signs.
    EXPECT_GT(article->textCursor().selectionStart(), lastSign);
}

TEST_F(VordaSearchTest, AWordNotInTheTextIsANotice) {
    auto window = Fixture.Open();
    ASSERT_TRUE(TriggerAction(*window, "actSearchRussian"));
    QTest::keyClicks(&SearchLine(*window), "ckjybr");  // слоник
    ASSERT_TRUE(TriggerAction(*window, "actSearchText"));
    QTRY_COMPARE(StatusText(*window), QString("Указанное слово не найдено"));
    EXPECT_EQ(window->StatusLine().Icon(), 1);
}

TEST_F(VordaSearchTest, ExtendedSearchListsTheDriversForms) {
    Fixture.Paths.ProgramFolder = TEST_DRIVER_FOLDER;
    auto window = Fixture.Open();
    QTest::keyClicks(&SearchLine(*window), "logoi");
    ASSERT_TRUE(TriggerAction(*window, "actSearchExtended"));
    TDescriptorListBox& results = List(*window, "ListBoxSearch");
    QTRY_VERIFY(StatusText(*window).startsWith("Найдено предположительных форм: "));
    ASSERT_GT(results.count(), 0);
    EXPECT_EQ(StatusText(*window),
              QString("Найдено предположительных форм: %1").arg(results.count()));
    EXPECT_EQ(window->CurrentArticle(), results.Descriptor(0)->Index);
}

// Enter on a word without a headword of its own (an inflected form) looks
// for its forms at once; the nearest article is no answer.
TEST_F(VordaSearchTest, EnterOnAnInflectedFormRunsTheExtendedSearch) {
    Fixture.Paths.ProgramFolder = TEST_DRIVER_FOLDER;
    auto window = Fixture.Open();
    QTest::keyClicks(&SearchLine(*window), "logoi");
    QTest::keyClick(&SearchLine(*window), Qt::Key_Return);
    TDescriptorListBox& results = List(*window, "ListBoxSearch");
    QTRY_VERIFY(StatusText(*window).startsWith("Найдено предположительных форм: "));
    ASSERT_GT(results.count(), 0);
    EXPECT_EQ(window->findChild<QTabWidget*>("PageControl")->currentIndex(), 3);
    EXPECT_EQ(window->CurrentArticle(), results.Descriptor(0)->Index);

    // A headword of its own opens with the word list beside it, not the
    // results of an older word.
    SearchLine(*window).selectAll();
    QTest::keyClicks(&SearchLine(*window), "legw");
    QTest::keyClick(&SearchLine(*window), Qt::Key_Return);
    QTRY_COMPARE(window->CurrentArticle(), ArticleOf(*window, "λέγω"));
    EXPECT_EQ(window->findChild<QTabWidget*>("PageControl")->currentIndex(), 0);
}

// Without the extended search (turned off, or no driver to run it) the
// nearest article opens and the status line says it is not the word's own.
// The lookup after a keystroke reads the line without moving its caret.
TEST_F(VordaSearchTest, ALookupLeavesTheLinesCaretWhereItWas) {
    auto window = Fixture.Open();
    TSearchLineEdit& line = SearchLine(*window);
    line.setFocus();
    QTest::keyClicks(&line, "logoi");
    QCoreApplication::sendPostedEvents();
    QTest::keyClick(&line, Qt::Key_Left);
    QTest::keyClick(&line, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&line, Qt::Key_Delete);  // "logi", the caret after "log"
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(line.toPlainText(), "logi");
    EXPECT_EQ(window->WordListCentre(), ArticleOf(*window, "λόγος"));
    EXPECT_EQ(line.textCursor().anchor(), 3);
    EXPECT_EQ(line.textCursor().position(), 3);
}

TEST_F(VordaSearchTest, TheNearestArticleIsNamedAsSuch) {
    const QString withoutDriver = Fixture.Paths.ProgramFolder;
    const struct {
        QString ProgramFolder;
        bool AutoExtendedSearch;
    } cases[] = {{TEST_DRIVER_FOLDER, false}, {withoutDriver, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ProgramFolder.toStdString());
        {
            TSettingsStore store;
            store.CreateKey("Software\\Quell\\Vorda\\Preference");
            store.WriteNumber("Software\\Quell\\Vorda\\Preference", "CommonAutoExtendedSearch",
                              c.AutoExtendedSearch);
            ASSERT_TRUE(store.Save());
        }
        Fixture.Paths.ProgramFolder = c.ProgramFolder;
        auto window = Fixture.Open();
        QTest::keyClicks(&SearchLine(*window), "logoi");
        QTest::keyClick(&SearchLine(*window), Qt::Key_Return);
        QTRY_VERIFY(window->CurrentArticle() >= 0);
        EXPECT_EQ(List(*window, "ListBoxSearch").count(), 0);
        EXPECT_EQ(StatusText(*window),
                  "Такого заголовка в словаре нет, открыта ближайшая статья. "
                  "F5 — поиск по формам слова");
    }
}

TEST_F(VordaSearchTest, ExtendedSearchWithoutADriverSaysWhy) {
    auto window = Fixture.Open();  // the program folder holds no extend.so
    QTest::keyClicks(&SearchLine(*window), "logoi");
    ASSERT_TRUE(TriggerAction(*window, "actSearchExtended"));
    QTRY_COMPARE(window->StatusLine().Icon(), 2);
    EXPECT_EQ(window->StatusLine().HelpContext(), 210);
    EXPECT_FALSE(window->Busy());
}

TEST_F(VordaSearchTest, UnicodeGreekFromAnotherProgramBecomesASearchKey) {
    auto window = Fixture.Open();
    PasteText(*window, "«λόγος»,");  // out of running text
    EXPECT_EQ(SearchLine(*window).toPlainText(), "λόγος");
    EXPECT_EQ(StatusText(*window), "Текст из буфера обмена вставлен в строку поиска");
    QTest::keyClick(&SearchLine(*window), Qt::Key_Return);
    QTRY_COMPARE(window->CurrentArticle(), ArticleOf(*window, "λόγος"));

    // Monotonic capitals too, and a phrase is cut at its first blank when
    // the word comes from outside without Ctrl+V.
    auto* data = new QMimeData;
    data->setText("ΛΈΓΩ και");
    QApplication::clipboard()->setMimeData(data);
    window->PasteSearchWord(false);
    EXPECT_EQ(SearchLine(*window).toPlainText(), "ΛΈΓΩ");
    QTest::keyClick(&SearchLine(*window), Qt::Key_Return);
    QTRY_COMPARE(window->CurrentArticle(), ArticleOf(*window, "λέγω"));
}

// Beta Code: typed key by key when the reader chose it, pasted from another
// program when the reader chose it or when it cannot be the transcription.
TEST_F(VordaSearchTest, BetaCodeTypedAndPastedLooksUpTheGreekItSpells) {
    {
        auto window = Fixture.Open();
        PasteText(*window, "a)nh/r,");  // a breathing: Beta Code beyond doubt
        EXPECT_EQ(SearchLine(*window).toPlainText(), "ἀνήρ");
        PasteText(*window, "*le/gw");  // so is a capital sign
        EXPECT_EQ(SearchLine(*window).toPlainText(), "Λέγω");
        QTest::keyClick(&SearchLine(*window), Qt::Key_Return);
        QTRY_COMPARE(window->CurrentArticle(), ArticleOf(*window, "λέγω"));
        ASSERT_NE(window->CurrentArticle(), ArticleOf(*window, "λόγος"));
        PasteText(*window, "logo~");  // the transcription stays
        EXPECT_EQ(SearchLine(*window).toPlainText(), "logo~");
        // Typed, it is the transcription while the reader has not chosen Beta Code.
        SearchLine(*window).selectAll();
        QTest::keyClicks(&SearchLine(*window), "a)");
        EXPECT_EQ(SearchLine(*window).toPlainText(), "#");  // the glyph of ἀ
    }
    {
        TSettingsStore store;
        store.CreateKey("Software\\Quell\\Vorda\\Preference");
        store.WriteNumber("Software\\Quell\\Vorda\\Preference", "CommonBetaCodeInput", 1);
        ASSERT_TRUE(store.Save());
    }
    auto window = Fixture.Open();
    const struct {
        const char* Keys;
        const char* Shown;
    } typed[] = {
        {"lo/gos", "λόγος"}, {"a)/nqrwpos", "ἄνθρωπος"}, {"*)aqhnai=os", "Ἀθηναῖος"},
        {"tw=|", "τῷ"},      {"*lo/gos", "*λόγος"},  // before a bare letter: the wildcard
        {"lo/g*", "λόγ*"},
    };
    for (const auto& t : typed) {
        SearchLine(*window).selectAll();
        QTest::keyClicks(&SearchLine(*window), t.Keys);
        EXPECT_EQ(SearchLine(*window).toPlainText(), QString::fromUtf8(t.Shown)) << t.Keys;
    }
    // A mark with no letter to take it is refused, and the status line says which.
    const struct {
        const char* Keys;
        const char* Shown;
        const char* Status;
    } refused[] = {
        {"/", "", "Знак Beta Code «/» не стоит после буквы"},
        {"lo/gos=", "λόγος", "Знак Beta Code «=» не ставится на «ς»"},
        {"*=b", "*", "Знак Beta Code «=» не ставится на «Β»"},
    };
    for (const auto& r : refused) {
        SearchLine(*window).selectAll();
        QTest::keyClicks(&SearchLine(*window), r.Keys);
        EXPECT_EQ(SearchLine(*window).toPlainText(), QString::fromUtf8(r.Shown)) << r.Keys;
        EXPECT_EQ(StatusText(*window), QString::fromUtf8(r.Status)) << r.Keys;
    }
    SearchLine(*window).selectAll();
    QTest::keyClicks(&SearchLine(*window), "le/gw");
    QTest::keyClick(&SearchLine(*window), Qt::Key_Return);
    QTRY_COMPARE(window->CurrentArticle(), ArticleOf(*window, "λέγω"));
    EXPECT_NE(window->CurrentArticle(), ArticleOf(*window, "λόγος"));
    PasteText(*window, "lo/gos");  // chosen: no breathing needed
    EXPECT_EQ(SearchLine(*window).toPlainText(), "λόγος");
}

// A pasted word shows in its own font; a line emptied of it, or typed over,
// types in the mode the reader had chosen.
TEST_F(VordaSearchTest, TypingAfterAPasteGoesOnInTheReadersMode) {
    auto window = Fixture.Open();
    TSearchLineEdit& line = SearchLine(*window);
    ASSERT_TRUE(TriggerAction(*window, "actSearchGreek"));
    PasteText(*window, "λόγος");
    EXPECT_EQ(line.DefaultFace(), "Times New Roman");
    QTest::keyClick(&line, Qt::Key_End);
    for (int i = 0; i < 5; ++i) QTest::keyClick(&line, Qt::Key_Backspace);
    EXPECT_EQ(line.Length(), 0);
    EXPECT_EQ(line.DefaultFace(), "Vorda000");
    QTRY_VERIFY(FindAction(*window, "actViewCharTable")->isEnabled());
    QTest::keyClicks(&line, "lego");
    QTest::keyClick(&line, Qt::Key_Return);
    QTRY_COMPARE(window->CurrentArticle(), ArticleOf(*window, "λέγω"));

    // Over a selected pasted word, and in Russian mode as well.
    ASSERT_TRUE(TriggerAction(*window, "actSearchRussian"));
    PasteText(*window, "λόγος");
    line.selectAll();
    QTest::keyClicks(&line, "rhe;rf");
    EXPECT_EQ(line.toPlainText(), "кружка");
    EXPECT_EQ(line.DefaultFace(), "Times New Roman");
    EXPECT_NE(line.DefaultCharset(), 161);
}

// The glyphs no key types: a breathing after a vowel, and Alt held over the
// digits of a code, in the mode's own character set.
TEST_F(VordaSearchTest, BreathingKeysAndAltCodesInTheSearchLine) {
    auto window = Fixture.Open();
    TSearchLineEdit& line = SearchLine(*window);
    line.setFocus();
    QTest::keyClicks(&line, "=)");
    TypeAltCode(line, "0236");
    EXPECT_EQ(line.toPlainText(), QString(QChar(0xC2)) + QChar(0xEC));  // ἄ ὧ
    ASSERT_TRUE(TriggerAction(*window, "actSearchRussian"));
    TypeAltCode(line, "0171");
    QTest::keyClicks(&line, "ckjdj");
    EXPECT_EQ(line.toPlainText(), "«слово");
}

TEST_F(VordaSearchTest, LettersOfAGreekDesktopLayoutAreReadAsUnicode) {
    auto window = Fixture.Open();
    SearchLine(*window).setFocus();
    for (const QChar c : QString("λόγος")) {
        // What a Greek desktop layout delivers: the letter, no known key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&SearchLine(*window), &press);
    }
    EXPECT_EQ(SearchLine(*window).toPlainText(), "λόγος");
    QTRY_COMPARE(window->WordListCentre(), ArticleOf(*window, "λόγος"));
}

// A Greek desktop layout gives its letters at keys whose US letters are
// others (ς at w, θ at u): the letter counts, and a dead key's accent comes
// composed through the input method.
TEST_F(VordaSearchTest, AGreekDesktopLayoutTypesItsOwnLettersAndDeadKeys) {
    auto window = Fixture.Open();
    TSearchLineEdit& line = SearchLine(*window);
    ASSERT_TRUE(TriggerAction(*window, "actSearchGreek"));
    line.setFocus();
    const auto press = [&line](int key, quint32 keycode, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, keycode, 0, 0, text);
        QCoreApplication::sendEvent(&line, &event);
    };
    press(0x39B, 46, "λ");  // the l key
    QInputMethodEvent accented;
    accented.setCommitString("ό");  // ; then o
    QCoreApplication::sendEvent(&line, &accented);
    press(0x393, 42, "γ");
    press(0x39F, 32, "ο");
    press(0x3A3, 25, "ς");  // the w key, ω in the US layout
    EXPECT_EQ(line.toPlainText(), "λόγος");
    EXPECT_FALSE(line.textCursor().hasSelection());
    QTest::keyClick(&line, Qt::Key_Return);
    QTRY_COMPARE(window->CurrentArticle(), ArticleOf(*window, "λόγος"));
    EXPECT_NE(window->StatusLine().Icon(), 2);
}

// With only a Greek or only a Russian layout on the desktop, Ctrl with a
// letter is the shortcut of the Latin key at its place.
TEST_F(VordaSearchTest, ShortcutsWorkOnALayoutWithoutLatinLetters) {
    auto window = Fixture.Open();
    TSearchLineEdit& line = SearchLine(*window);
    line.setFocus();
    const auto ctrl = [&line](int key, quint32 keycode) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier, keycode, 0, 0, QString());
        QCoreApplication::sendEvent(&line, &event);
    };
    ctrl(0x41A, 27);  // Ctrl+К, the r key
    EXPECT_EQ(line.DefaultFace(), "Times New Roman");
    EXPECT_NE(line.DefaultCharset(), 161);
    ctrl(0x393, 42);  // Ctrl+Γ, the g key
    EXPECT_EQ(line.DefaultFace(), "Vorda000");
    QTest::keyClicks(&line, "logo~");
    ctrl(0x391, 38);  // Ctrl+Α, the a key: the line's select all
    EXPECT_EQ(line.textCursor().selectedText(), "logo~");
}

TEST_F(VordaSearchTest, ACharacterWithoutAGreekFormIsNamedAndSelected) {
    auto window = Fixture.Open();
    PasteText(*window, "λόЖος");
    QTest::keyClick(&SearchLine(*window), Qt::Key_Return);
    QTRY_COMPARE(window->StatusLine().Icon(), 2);
    EXPECT_TRUE(StatusText(*window).contains("не греческий знак: «Ж»"))
        << StatusText(*window).toStdString();
    EXPECT_EQ(SearchLine(*window).textCursor().selectedText(), "Ж");
    EXPECT_EQ(window->CurrentArticle(), -1);
}

TEST_F(VordaSearchTest, LongTextsImagesAndEmptyClipboardsAreHarmless) {
    auto window = Fixture.Open();
    PasteText(*window, QString(10000, 'a'));
    EXPECT_EQ(SearchLine(*window).toPlainText(), QString(32, 'a'));

    auto* image = new QMimeData;
    image->setImageData(QImage(8, 8, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(image);
    QTRY_VERIFY(!FindAction(*window, "actSearchPaste")->isEnabled());
    EXPECT_TRUE(window->PasteSearchWord(true));
    EXPECT_EQ(SearchLine(*window).toPlainText(), "");

    QApplication::clipboard()->clear();
    EXPECT_TRUE(window->PasteSearchWord(true));
    EXPECT_EQ(SearchLine(*window).toPlainText(), "");

    // Typing stops at 80 characters.
    SearchLine(*window).setFocus();
    QTest::keyClicks(&SearchLine(*window), QString(100, 'b'));
    EXPECT_EQ(SearchLine(*window).Length(), 80);
}

TEST_F(VordaSearchTest, RichTextInAStandardFaceIsReadByItsCharacterSet) {
    auto window = Fixture.Open();
    auto* data = new QMimeData;
    // Times New Roman with the Greek character set: λέγω in Windows-1253.
    data->setData("text/rtf",
                  "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset161 Times New Roman;}}\\f0 "
                  "\\'eb\\'dd\\'e3\\'f9 \\'ea\\'e1\\'e9\\par}");
    data->setText("λέγω και");
    QApplication::clipboard()->setMimeData(data);
    window->PasteSearchWord(false);
    EXPECT_EQ(SearchLine(*window).toPlainText(), "λέγω");
    EXPECT_EQ(SearchLine(*window).DefaultFace(), "Times New Roman");
    EXPECT_EQ(SearchLine(*window).DefaultCharset(), 161);
    QTest::keyClick(&SearchLine(*window), Qt::Key_Return);
    QTRY_COMPARE(window->CurrentArticle(), ArticleOf(*window, "λέγω"));
}

// Ctrl+V takes the first word of a clipboard however large or damaged the
// rest: what follows the word is not read at all.
TEST_F(VordaSearchTest, APasteReadsTheClipboardOnlyToTheWordsEnd) {
    auto window = Fixture.Open();
    auto* data = new QMimeData;
    // λέγω in Times New Roman with the Greek character set, then more groups
    // than any reading accepts.
    data->setData("text/rtf", QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset161 Times New "
                                         "Roman;}{\\f1 Arial;}}\\f0 \\'eb\\'dd\\'e3\\'f9{\\f1 x}") +
                                  QByteArray(5000, '{'));
    data->setText("λέγω x");
    QApplication::clipboard()->setMimeData(data);
    SearchLine(*window).setFocus();
    QTest::keyClick(&SearchLine(*window), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(SearchLine(*window).toPlainText(), "λέγω");
    EXPECT_EQ(SearchLine(*window).DefaultCharset(), 161);
    EXPECT_EQ(StatusText(*window), "Текст из буфера обмена вставлен в строку поиска");
    QTest::keyClick(&SearchLine(*window), Qt::Key_Return);
    QTRY_COMPARE(window->CurrentArticle(), ArticleOf(*window, "λέγω"));
}

// Other programs' lookups that arrive before the window has served them run
// as one, with the latest request's flags: here the first interface's
// WordSearch, which only moves the word list, after three messages 4124.
TEST_F(VordaSearchTest, OuterLookupsThatArriveTogetherRunOnceWithTheLatestFlags) {
    auto window = Fixture.Open();
    auto* data = new QMimeData;
    data->setText("λόγος");
    QApplication::clipboard()->setMimeData(data);
    for (int i = 0; i < 3; ++i) window->OuterMessage(4124);
    window->RequestOuterLookup(LF_CLIPBOARD);
    QTRY_COMPARE(window->WordListCentre(), ArticleOf(*window, "λόγος"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window->CurrentArticle(), -1);  // no article opened

    // Served, the next request is a lookup of its own.
    window->OuterMessage(4124);
    QTRY_COMPARE(window->CurrentArticle(), ArticleOf(*window, "λόγος"));
}

}  // namespace
