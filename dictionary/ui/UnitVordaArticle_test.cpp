// Around the article view: words explained or followed, the note area and
// its header, copying, the help files, and when each command is enabled.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>

#include "dictionary/ui/DescriptorListBox.h"
#include "dictionary/ui/NoteHeader.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/TvkStatusBar.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/VordaTestSupport.h"
#include "testsupport/qt/QtTry.h"
#include "testsupport/qt/WindowDriver.h"

namespace {

class VordaArticleTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture.BuildDictionary(); }
    static QTextEdit& Article(TFormVorda& window) {
        return *window.findChild<QTextEdit*>("RichEditArticle");
    }
    // Puts the caret `offset` characters into the first `text` of the
    // article and presses Enter there.
    static void EnterAt(TFormVorda& window, const QString& text, int offset) {
        QTextEdit& article = Article(window);
        const int at = article.toPlainText().indexOf(text);
        ASSERT_GE(at, 0) << text.toStdString();
        QTextCursor cursor(article.document());
        cursor.setPosition(at + offset);
        article.setTextCursor(cursor);
        article.setFocus();
        QTest::keyClick(&article, Qt::Key_Return);
    }
    // Opens the article of `keys`, selects all of it and presses Ctrl+C.
    static void CopyArticleOf(TFormVorda& window, const char* keys) {
        OpenArticle(window, keys);
        QTextEdit& article = Article(window);
        QTest::keyClick(&article, Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(FindAction(window, "actSearchCopy")->isEnabled());
        QApplication::clipboard()->clear();
        QTest::keyClick(&article, Qt::Key_C, Qt::ControlModifier);
    }
    TVordaFixture Fixture;
};

TEST_F(VordaArticleTest, EnterOnAnAbbreviationExplainsIt) {
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    EnterAt(*window, "(Hom.)", 2);
    QTRY_COMPARE(StatusText(*window), QString("Hom.: Гомер VIII в. до н.э."));
    EXPECT_EQ(window->StatusLine().Icon(), 1);
    EXPECT_EQ(Article(*window).textCursor().selectedText(), "Hom.");

    EnterAt(*window, "перен.", 3);
    QTRY_COMPARE(StatusText(*window), QString("перен.: в переносном значении"));

    // A word no table explains clears the line; a Russian one loses its selection.
    EnterAt(*window, "смысл", 2);
    QTRY_COMPARE(window->StatusLine().Icon(), -1);
    EXPECT_FALSE(Article(*window).textCursor().hasSelection());
}

TEST_F(VordaArticleTest, AQuickSecondPressOnAGreekWordFollowsIt) {
    auto window = Fixture.Open();
    OpenArticle(*window, "legw");
    const int legw = window->CurrentArticle();
    QTextEdit& article = Article(*window);
    // The second λόγος of the text: the one in "ὁ λόγος речь".
    const QString text = article.toPlainText();
    const int at = text.indexOf(" речь") - 2;
    ASSERT_GT(at, 0);
    QTextCursor cursor(article.document());
    cursor.setPosition(at);
    const QPoint point = article.cursorRect(cursor).center();
    article.setFocus();
    QTest::mouseClick(article.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseClick(article.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTRY_COMPARE(window->WordListCentre(), ArticleOf(*window, "λόγος"));
    EXPECT_EQ(window->CurrentArticle(), legw);  // the article stays
    EXPECT_EQ(SearchLine(*window).DefaultFace(), "Vorda000");
}

// A double-click as the desktop makes it: on an abbreviation it explains
// it, the whole of it selected; on a Greek word it follows the word.
TEST_F(VordaArticleTest, ADoubleClickExplainsOrFollowsAWord) {
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    QTextEdit& article = Article(*window);
    const auto doubleClickAt = [&article](int at) {
        QTextCursor cursor(article.document());
        cursor.setPosition(at);
        article.setFocus();
        const QPoint point = article.cursorRect(cursor).center();
        // What the desktop sends: a press and release, then the double-click.
        QTest::mouseClick(article.viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseDClick(article.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    };
    doubleClickAt(article.toPlainText().indexOf("(Hom.)") + 2);
    QTRY_COMPARE(StatusText(*window), QString("Hom.: Гомер VIII в. до н.э."));
    EXPECT_EQ(article.textCursor().selectedText(), "Hom.");

    OpenArticle(*window, "legw");
    doubleClickAt(article.toPlainText().indexOf(" речь") - 2);
    QTRY_COMPARE(window->WordListCentre(), ArticleOf(*window, "λόγος"));
    EXPECT_EQ(SearchLine(*window).Length(), 5);  // the whole word
}

// Under a dark desktop theme the article's plain text and the search line
// follow the palette; the colours of the reader's preferences stay.
TEST_F(VordaArticleTest, ADarkPaletteKeepsTheTextReadable) {
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(dark);
    struct TRestore {
        QPalette Palette;
        ~TRestore() { QApplication::setPalette(Palette); }
    } restore{original};

    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    QTextEdit& article = Article(*window);
    const auto colourAt = [&article](const QString& text) {
        QTextCursor cursor(article.document());
        cursor.setPosition(article.toPlainText().indexOf(text) + 1);
        const QBrush brush = cursor.charFormat().foreground();
        return brush.style() == Qt::NoBrush ? article.palette().color(QPalette::Text)
                                            : brush.color();
    };
    EXPECT_GT(colourAt("слово").lightness(), 180);
    EXPECT_EQ(colourAt("Hom."), QColor(0x00, 0x00, 0x80));  // the authors' colour, 0x800000 BGR
    SearchLine(*window).setFocus();
    QTRY_VERIFY(SearchLine(*window).hasFocus());
    EXPECT_GT(SearchLine(*window).palette().color(QPalette::Text).lightness(), 128);
}

TEST_F(VordaArticleTest, TheNoteAreaShowsAttachedNotesAndStepsThroughThem) {
    WriteNotesFile(Fixture, "Первые", true, {{"λόγος", "первая заметка"}});
    WriteNotesFile(Fixture, "Вторые", true, {{"λόγος", "вторая заметка"}});
    WriteNotesFile(Fixture, "Чужие", false, {{"λέγω", "заметка чужого файла"}});
    AnswerNextModal([](QWidget* box) { box->close(); });  // the detached file is named
    auto window = Fixture.Open();
    auto* splitter = window->findChild<QSplitter*>("PanelRight");
    auto* note = window->findChild<QTextEdit*>("RichEditNote");
    auto* header = window->findChild<TNoteHeader*>("HeaderControlNote");

    OpenArticle(*window, "logos");
    ASSERT_NE(window->CurrentNote(), nullptr);
    EXPECT_GT(splitter->sizes().value(1), 0);
    const QString first = note->toPlainText();
    EXPECT_EQ(header->SectionIcon(1), TNoteHeader::NoPrevious);
    EXPECT_EQ(header->SectionIcon(2), TNoteHeader::NextExists);
    EXPECT_EQ(header->SectionIcon(0), TNoteHeader::OtherFile);

    QTest::mouseClick(window->findChild<QToolButton*>("NoteSection2"), Qt::LeftButton);
    EXPECT_NE(note->toPlainText(), first);
    EXPECT_EQ(header->SectionIcon(1), TNoteHeader::PreviousExists);
    EXPECT_EQ(header->SectionIcon(2), TNoteHeader::NoNext);
    QTest::mouseClick(window->findChild<QToolButton*>("NoteSection1"), Qt::LeftButton);
    EXPECT_EQ(note->toPlainText(), first);

    // An article whose only note is in a detached file has no note area.
    OpenArticle(*window, "legw");
    EXPECT_EQ(window->CurrentNote(), nullptr);
    EXPECT_EQ(splitter->sizes().value(1), 0);
    EXPECT_EQ(header->FileName(), "");
}

TEST_F(VordaArticleTest, CopyPutsRtfAndUnicodeTextOnTheClipboard) {
    auto window = Fixture.Open();
    CopyArticleOf(*window, "logos");
    QTRY_COMPARE(StatusText(*window),
                 QString("Копирование выделенной части статьи в буфер обмена выполнено"));
    // The window is not left busy: every command works on at once, without
    // the reader having to click anywhere.
    EXPECT_FALSE(window->Busy());
    for (const char* name : {"actSearchSelectAll", "actBookmarkAdd", "actVordaPreference",
                             "actSearchGreek", "actViewArticleEnum"})
        EXPECT_TRUE(FindAction(*window, name)->isEnabled()) << name;
    // The copy leaves the selection collapsed, so Copy itself waits for one.
    EXPECT_FALSE(Article(*window).textCursor().hasSelection());
    EXPECT_FALSE(FindAction(*window, "actSearchCopy")->isEnabled());
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("text/rtf"));
    EXPECT_TRUE(data->data("text/rtf").startsWith("{\\rtf1"));
    EXPECT_TRUE(data->text().contains("λόγος")) << data->text().toStdString();
    EXPECT_TRUE(data->text().contains("слово, речь"));
}

// The copy as the reader's word processor takes it: LibreOffice prefers the
// RTF, and reads the Greek in it as Greek letters, with no Vorda font.
TEST_F(VordaArticleTest, ACopyPastedIntoTheWordProcessorReadsAsUnicodeGreek) {
    auto window = Fixture.Open();
    CopyArticleOf(*window, "logos");
    QTRY_VERIFY(QApplication::clipboard()->mimeData()->hasFormat("text/rtf"));
    const QByteArray rtf = QApplication::clipboard()->mimeData()->data("text/rtf");
    EXPECT_FALSE(rtf.contains("Vorda000"));

    TTempFolder office;
    office.Write("copy.rtf", rtf.toStdString());
    QProcess soffice;
    soffice.setWorkingDirectory(QString::fromStdString(office.Path()));
    soffice.start("soffice",
                  {"-env:UserInstallation=file://" + QString::fromStdString(office.File("profile")),
                   "--headless", "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                   QString::fromStdString(office.Path()), "copy.rtf"});
    ASSERT_TRUE(soffice.waitForFinished(180000)) << "soffice did not end";
    const QString text = QString::fromStdString(office.Read("copy.txt"));
    EXPECT_TRUE(text.contains("λόγος"))
        << text.toStdString() << soffice.readAllStandardError().toStdString();
    EXPECT_TRUE(text.contains("слово, речь")) << text.toStdString();
}

TEST_F(VordaArticleTest, HelpFilesLoadIntoTheArticleViewAndKeepTheArticle) {
    Fixture.Folder.Write("whatsnew.rtf",
                         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 versions\\par}");
    auto window = Fixture.Open();
    OpenArticle(*window, "logos");
    const int logos = window->CurrentArticle();
    ASSERT_TRUE(TriggerAction(*window, "actHelpWhatsnew"));
    EXPECT_EQ(Article(*window).toPlainText().trimmed(), "versions");
    EXPECT_EQ(window->CurrentArticle(), logos);
    ASSERT_TRUE(TriggerAction(*window, "actBookmarkAdd"));
    EXPECT_EQ(List(*window, "ListBoxBookmarks").Descriptor(0)->Index, logos);

    ASSERT_TRUE(TriggerAction(*window, "actHelpExtend"));
    EXPECT_EQ(StatusText(*window),
              "Отсутствует файл: " + Fixture.Paths.ProgramFolder + "/extend.rtf");
}

TEST_F(VordaArticleTest, NoWordProcessorMeansGoToWordIsOffAndSaysSo) {
    auto window = Fixture.Open();
    QAction* word = FindAction(*window, "actVordaWord");
    EXPECT_FALSE(word->isEnabled());
    // What the command says when it runs without a word processor (another
    // program's request can start it).
    QMetaObject::invokeMethod(word, "trigger");
    word->setEnabled(true);
    word->trigger();
    EXPECT_EQ(StatusText(*window), "Не могу найти окно Word");
}

// Which commands are enabled in each state of the window.
TEST_F(VordaArticleTest, EveryCommandIsEnabledWhenItsRuleSays) {
    const QStringList always = {"actVordaExit",      "actHelpContent", "actHelpAbout",
                                "actHelpVorda",      "actHelpReadme",  "actHelpWhatsnew",
                                "actHelpLetterport", "actHelpExtend",  "actHelpTroubleshooting"};
    const QStringList ready = {"actVordaPreference",   "actSearchGreek",  "actSearchRussian",
                               "actBookmarkRemoveAll", "actBookmarkLoad", "actBookmarkSave",
                               "actViewArticleEnum"};
    const QStringList needLine = {"actSearchExtended", "actSearchText"};
    const QStringList needArticle = {"actSearchSelectAll", "actBookmarkAdd"};
    const auto enabled = [](TFormVorda& window, const QString& name) {
        QAction* action = FindAction(window, name);
        EXPECT_NE(action, nullptr) << name.toStdString();
        return action && action->isEnabled();
    };

    // Busy: while the load sequence shows its error box, nothing is enabled.
    {
        TVordaFixture broken;
        QStringList enabledWhileBusy;
        AnswerNextModal([&](QWidget* box) {
            for (QAction* action : box->parentWidget()->findChildren<QAction*>())
                if (action->isEnabled() && !action->objectName().isEmpty())
                    enabledWhileBusy << action->objectName();
            box->close();
        });
        auto window = broken.Open(false);  // no dictionary was built
        QTRY_COMPARE(window->StatusLine().Icon(), 2);
        EXPECT_TRUE(enabledWhileBusy.isEmpty()) << enabledWhileBusy.join(' ').toStdString();
        // Not loaded: only what needs no dictionary.
        for (const QString& caption : always)
            EXPECT_TRUE(enabled(*window, caption)) << caption.toStdString();
        for (const QString& caption : ready + needLine + needArticle)
            EXPECT_FALSE(enabled(*window, caption)) << caption.toStdString();
    }

    auto window = Fixture.Open();
    // Ready, empty search line, no article.
    for (const QString& caption : always + ready)
        EXPECT_TRUE(enabled(*window, caption)) << caption.toStdString();
    for (const QString& caption :
         needLine + needArticle +
             QStringList{"actSearchTextContinue", "actSearchCopy", "actNoteEdit"})
        EXPECT_FALSE(enabled(*window, caption)) << caption.toStdString();
    // An article shown and the search line filled.
    OpenArticle(*window, "logos");
    QTRY_VERIFY(enabled(*window, "actSearchText"));
    for (const QString& caption : needLine + needArticle)
        EXPECT_TRUE(enabled(*window, caption)) << caption.toStdString();
    EXPECT_FALSE(enabled(*window, "actSearchTextContinue"));  // no search to go on with
    EXPECT_FALSE(enabled(*window, "actSearchCopy"));          // nothing selected
}

}  // namespace
