// The same view tests on both implementations of the rich-text view: the
// in-memory document and the Qt text edit.

#include "richtext/qt/RichTextBridge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

#include "dictionary/text/UnitVorda000Copy.h"
#include "dictionary/text/UnitVorda000Import.h"
#include "dictionary/text/UnitVorda000Render.h"
#include "platform/CodePage.h"
#include "richtext/RtfReader.h"

namespace {

// Builds a view of a document.
struct TModelViews {
    std::unique_ptr<IRichTextView> Make(const TRichDocument& document) {
        Document = document;
        return std::make_unique<TRichDocumentView>(Document);
    }
    TRichDocument Document;
};

struct TQtViews {
    std::unique_ptr<IRichTextView> Make(const TRichDocument& document) {
        FillTextDocument(*Edit.document(), document);
        return std::make_unique<TTextEditView>(Edit);
    }
    QTextEdit Edit;
};

// The document alone, shown by an edit whose caret the view leaves alone.
struct TQtDocumentViews {
    std::unique_ptr<IRichTextView> Make(const TRichDocument& document) {
        FillTextDocument(*Edit.document(), document);
        return std::make_unique<TTextDocumentView>(*Edit.document());
    }
    QTextEdit Edit;
};

template <typename TViews>
class ViewTest : public ::testing::Test {
protected:
    TViews Views;
};

using ViewKinds = ::testing::Types<TModelViews, TQtViews, TQtDocumentViews>;
TYPED_TEST_SUITE(ViewTest, ViewKinds);

TRichDocument Rendered(const std::string& article) {
    std::string rtf;
    RenderArticle(article, rtf, {});
    return ReadRtf(rtf);
}

const std::string kArticle = "\x80\x41k\xC0ocor, \x91\xDA \x12\x0A" + Utf8ToWindows1251("слово") +
                             " \x81\x51\x0A" + Utf8ToWindows1251("речь") +
                             " (\x09"
                             "ela)";

TYPED_TEST(ViewTest, CharactersFormatsAndSelection) {
    const TRichDocument document = Rendered(kArticle);
    auto view = this->Views.Make(document);
    TRichDocumentView reference(document);
    ASSERT_EQ(view->Length(), reference.Length());
    for (int i = 0; i < reference.Length(); ++i) {
        TRichChar a, b;
        ASSERT_TRUE(reference.CharAt(i, a));
        ASSERT_TRUE(view->CharAt(i, b)) << i;
        EXPECT_EQ(b.Code, a.Code) << i;
        if (a.Code == '\r') continue;
        EXPECT_EQ(b.Format.Face, a.Format.Face) << i;
        EXPECT_EQ(b.Format.Charset, a.Format.Charset) << i;
        EXPECT_EQ(b.Format.Bold, a.Format.Bold) << i;
        EXPECT_EQ(b.Format.Italic, a.Format.Italic) << i;
        EXPECT_EQ(b.Format.Color, a.Format.Color) << i;
        EXPECT_EQ(b.Format.HalfPoints, a.Format.HalfPoints) << i;
    }
    TRichChar c;
    EXPECT_FALSE(view->CharAt(view->Length(), c));
    view->Select(2, 3);
    EXPECT_EQ(view->SelStart(), 2);
    EXPECT_EQ(view->SelLength(), 3);
    view->Select(view->Length() - 1, 50);
    EXPECT_EQ(view->SelLength(), 1);
    // The copy reads the view the same way on both.
    EXPECT_EQ(CopyRichText(*view, true, {}), CopyRichText(reference, true, {}));
}

TYPED_TEST(ViewTest, TheSearchLineIsReadFromTheView) {
    TRichFormat vorda;
    vorda.Face = "Vorda000";
    TRichFormat latin;
    latin.Face = "Times New Roman";
    TRichDocument word;
    for (const char c : std::string("  logo~")) word.Append(vorda, c);
    auto view = this->Views.Make(word);
    EXPECT_EQ(ReadRichText(*view, false), "\x08kocor");

    TRichDocument mixed;
    for (const char c : std::string("lo")) mixed.Append(vorda, c);
    mixed.Append(latin, 'g');
    auto mixedView = this->Views.Make(mixed);
    try {
        ReadRichText(*mixedView, false);
        FAIL();
    } catch (const TRtfToVordaException& e) {
        EXPECT_EQ(e.Position, 2);
        EXPECT_EQ(mixedView->SelStart(), 2);
    }
}

TEST(Bridge, ModelSurvivesAQtDocument) {
    const TRichDocument document = Rendered(kArticle);
    QTextDocument qt;
    FillTextDocument(qt, document);
    const TRichDocument back = DocumentOfTextDocument(qt);
    ASSERT_EQ(back.Paragraphs.size(), document.Paragraphs.size());
    for (std::size_t p = 0; p < document.Paragraphs.size(); ++p) {
        ASSERT_EQ(back.Paragraphs[p].Runs.size(), document.Paragraphs[p].Runs.size()) << p;
        for (std::size_t r = 0; r < document.Paragraphs[p].Runs.size(); ++r) {
            EXPECT_EQ(back.Paragraphs[p].Runs[r].Text, document.Paragraphs[p].Runs[r].Text);
            EXPECT_TRUE(back.Paragraphs[p].Runs[r].Format == document.Paragraphs[p].Runs[r].Format);
        }
    }
    // Vorda000 glyph codes are the code points U+0000-U+00FF; Russian is Unicode.
    EXPECT_NE(qt.toPlainText().indexOf(QString::fromLatin1("l3go~")), -1);
    EXPECT_NE(qt.toPlainText().indexOf(QString::fromUtf8("слово")), -1);
}

TEST(Bridge, ADocumentIsInsertedWhereTheCursorIs) {
    QTextDocument qt;
    qt.setPlainText("xy");
    QTextCursor cursor(&qt);
    cursor.setPosition(1);
    InsertRichDocument(cursor, ReadRtf("{\\rtf1{\\fonttbl{\\f0\\fcharset204 Times New Roman;}}"
                                       "\\f0\\b \\'f1\\'eb\\'ee\\'e2\\'ee\\par z}"));
    EXPECT_EQ(qt.toPlainText(), QString::fromUtf8("xслово\nzy"));
    EXPECT_EQ(cursor.position(), 8);
    QTextCursor word(&qt);
    word.setPosition(2);
    EXPECT_EQ(word.charFormat().intProperty(kCharsetProperty), 204);
    EXPECT_EQ(word.charFormat().fontWeight(), QFont::Bold);
}

// A byte the Latin character set shows as a control character is a
// character like any other: what follows it in its run is kept.
TEST(Bridge, EveryByteOfALatinRunIsKept) {
    const std::string bytes("a\0b\xE9", 4);
    TRichDocument document;
    for (const char c : bytes) document.Append({"Arial", 0}, c);
    QTextDocument qt;
    FillTextDocument(qt, document);
    EXPECT_EQ(DocumentOfTextDocument(qt).PlainText(), bytes);
}

// What a run may hold besides letters: a zero byte (an RTF's \'00) keeps
// the rest of its run, and a line break byte (\'0a, \'0d) stays inside its
// paragraph, so that the Qt document has the model's paragraphs and
// characters, and both views read the same places.
TEST(Bridge, ZeroAndLineBreakBytesStayCharactersOfTheirParagraph) {
    const struct {
        const char* what;
        TRichFormat format;
        std::string text;
        std::string back;  // as the model reads back from the Qt document
    } cases[] = {
        {"zero, Latin", TRichFormat{"Times New Roman", 0}, std::string("a\0bc", 4),
         std::string("a\0bc", 4)},
        {"zero, Russian", TRichFormat{"Times New Roman", 204}, std::string("\xF1\0\xEB", 3),
         std::string("\xF1\0\xEB", 3)},
        {"line feed, Latin", TRichFormat{"Times New Roman", 0}, "ab\ncd", "ab\ncd"},
        {"carriage return, Russian", TRichFormat{"Times New Roman", 204}, "\xF1\r\xEB",
         "\xF1\n\xEB"},
        {"line feed, Vorda000", TRichFormat{"Vorda000", 0}, "lo\ngoj", "lo\ngoj"},
    };
    for (const auto& [what, format, text, back] : cases) {
        SCOPED_TRACE(what);
        TRichDocument document;
        document.NewParagraph();
        for (const char c : std::string("x")) document.Append(format, c);
        document.NewParagraph();
        for (const char c : text) document.Append(format, c);
        QTextEdit edit;
        FillTextDocument(*edit.document(), document);
        EXPECT_EQ(edit.document()->blockCount(), 2);
        const TRichDocument read = DocumentOfTextDocument(*edit.document());
        ASSERT_EQ(read.Paragraphs.size(), 2u);
        std::string second;
        for (const TRichRun& run : read.Paragraphs[1].Runs) second += run.Text;
        EXPECT_EQ(second, back);
        // The text edit's view: the model's length, and the same characters.
        const TRichDocumentView model(document);
        TTextEditView view(edit);
        ASSERT_EQ(view.Length(), model.Length());
        for (int i = 0; i < model.Length(); ++i) {
            TRichChar expected;
            TRichChar got;
            ASSERT_TRUE(model.CharAt(i, expected));
            ASSERT_TRUE(view.CharAt(i, got));
            EXPECT_EQ(got.Code, expected.Code == '\r' && i > 1 ? '\n' : expected.Code) << i;
        }
    }
}

TEST(Bridge, PastedUnicodeTakesTheCharacterSetOfItsScript) {
    QTextDocument qt;
    qt.setPlainText(QString::fromUtf8("λόγος слово"));
    const TRichDocument document = DocumentOfTextDocument(qt);
    ASSERT_EQ(document.Paragraphs.size(), 1u);
    const auto& runs = document.Paragraphs[0].Runs;
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].Format.Charset, 161);
    EXPECT_EQ(runs[0].Text, Utf8ToWindows1253("λόγος"));
    EXPECT_EQ(runs.back().Format.Charset, 204);
}

}  // namespace

namespace {

// Reading and selecting through the document's own view moves neither the
// caret nor the selection of the edit that shows it.
TEST(Bridge, TheDocumentViewSelectsWithoutTheEditsCaret) {
    TRichFormat vorda;
    vorda.Face = "Vorda000";
    TRichDocument word;
    for (const char c : std::string("logo~")) word.Append(vorda, c);
    QTextEdit edit;
    FillTextDocument(*edit.document(), word);
    QTextCursor caret(edit.document());
    caret.setPosition(1);
    caret.setPosition(3, QTextCursor::KeepAnchor);
    edit.setTextCursor(caret);

    TTextDocumentView view(*edit.document());
    view.Select(2, 2);
    EXPECT_EQ(view.SelStart(), 2);
    EXPECT_EQ(view.SelLength(), 2);
    EXPECT_EQ(ReadRichText(view, false), "\x08kocor");
    EXPECT_EQ(edit.textCursor().anchor(), 1);
    EXPECT_EQ(edit.textCursor().position(), 3);
}

}  // namespace
