// The article views show each article in the very document the RTF round
// trip gave them: every article of the sample dictionary as the window opens
// it, and thousands of synthetic articles, with a search hit and without,
// compared with the article's RTF read back into a view of its own,
// paragraph by paragraph and run by run, with where the caret and the
// scroll bars stand.

#include "dictionary/ui/ArticleViewText.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <fstream>
#include <sstream>

#include "dictionary/tools/SyntheticDictionary.h"
#include "dictionary/ui/VordaTestSupport.h"
#include "richtext/RtfReader.h"
#include "richtext/qt/RichTextBridge.h"

namespace {

// What the views showed before: the article's RTF read back.
void ShowByRtf(QTextEdit& view, std::string_view text, int start, int length,
               TRenderOptions options) {
    const ArticleText marked = WithHitMarkers(ArticleText(text), start, length);
    options.HitMarkers = marked.size() != text.size();
    std::string rtf;
    RenderArticle(marked, rtf, options);
    FillTextDocument(*view.document(), ReadRtf(rtf));
}

std::string Describe(const QTextFormat& format) {
    std::string out;
    const auto properties = format.properties();
    for (auto it = properties.begin(); it != properties.end(); ++it)
        out += " " + std::to_string(it.key()) + "=" + it.value().toString().toStdString();
    return out;
}

// A block's text in runs of one character format each, however Qt cut it
// into fragments.
std::vector<std::pair<QString, QTextCharFormat>> Runs(const QTextBlock& block) {
    std::vector<std::pair<QString, QTextCharFormat>> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!runs.empty() && runs.back().second == fragment.charFormat())
            runs.back().first += fragment.text();
        else
            runs.emplace_back(fragment.text(), fragment.charFormat());
    }
    return runs;
}

// Where `shown` first differs from `expected`, or "" when nowhere: the
// paragraphs with their formats, each run's text and character format, the
// caret and the scroll bars.
std::string Difference(const QTextEdit& shown, const QTextEdit& expected) {
    const QTextDocument& a = *shown.document();
    const QTextDocument& b = *expected.document();
    if (a.blockCount() != b.blockCount())
        return "paragraphs: " + std::to_string(a.blockCount()) + " for " +
               std::to_string(b.blockCount());
    int paragraph = 0;
    for (QTextBlock x = a.begin(), y = b.begin(); x.isValid(); x = x.next(), y = y.next()) {
        const std::string at = "paragraph " + std::to_string(paragraph++) + ": ";
        if (x.blockFormat() != y.blockFormat())
            return at + "format" + Describe(x.blockFormat()) + " for" + Describe(y.blockFormat());
        if (x.charFormat() != y.charFormat())
            return at + "its character format" + Describe(x.charFormat()) + " for" +
                   Describe(y.charFormat());
        const auto runs = Runs(x), wanted = Runs(y);
        for (std::size_t r = 0; r < std::max(runs.size(), wanted.size()); ++r) {
            const std::string run = at + "run " + std::to_string(r) + ": ";
            if (r >= runs.size() || r >= wanted.size())
                return run + (r >= runs.size() ? "missing" : "one too many");
            if (runs[r].first != wanted[r].first)
                return run + "\"" + runs[r].first.toStdString() + "\" for \"" +
                       wanted[r].first.toStdString() + "\"";
            if (runs[r].second != wanted[r].second)
                return run + "format" + Describe(runs[r].second) + " for" +
                       Describe(wanted[r].second);
        }
    }
    if (a.rootFrame()->frameFormat() != b.rootFrame()->frameFormat()) return "the frame's format";
    const QTextCursor caret = shown.textCursor(), wantedCaret = expected.textCursor();
    if (caret.position() != wantedCaret.position() || caret.anchor() != wantedCaret.anchor())
        return "caret " + std::to_string(caret.position()) + " for " +
               std::to_string(wantedCaret.position());
    if (shown.verticalScrollBar()->value() != expected.verticalScrollBar()->value() ||
        shown.horizontalScrollBar()->value() != expected.horizontalScrollBar()->value())
        return "scrolled to " + std::to_string(shown.verticalScrollBar()->value()) + " for " +
               std::to_string(expected.verticalScrollBar()->value());
    return "";
}

// A view as the window's: read-only, of a reader's size, shown.
void PrepareView(QTextEdit& view) {
    view.setReadOnly(true);
    view.resize(400, 300);
    view.show();
}

// Scrolled to its end, as a reader leaves a long article before the next.
void ScrollToEnd(QTextEdit& view) {
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
}

TEST(ArticleViews, ShowSyntheticArticlesAsTheirRtfReadBack) {
    const TSyntheticDictionary synthetic = MakeSyntheticDictionary(3000, 7);
    TRussianWordTable words;
    ASSERT_TRUE(words.LoadFromText(TRussianWordTable::Format(synthetic.Words)));
    TRenderOptions options;
    options.Words = &words;
    // One view shows article after article, as the window's does; the
    // reference starts afresh each time.
    QTextEdit view, expected;
    PrepareView(view);
    PrepareView(expected);
    for (std::size_t a = 0; a < synthetic.Articles.size(); ++a) {
        const ArticleText& text = synthetic.Articles[a];
        // Every other article with a hit of a few bytes a third of the way in.
        const int start = a % 2 ? static_cast<int>(text.size() / 3) : 0;
        const int length = a % 2 ? 3 : 0;
        ScrollToEnd(view);
        ScrollToEnd(expected);
        ShowWithHit(view, text, start, length, options);
        ShowByRtf(expected, text, start, length, options);
        ASSERT_EQ(Difference(view, expected), "") << "article " << a;
        if (length > 0) {
            SelectBetweenMarkers(view);
            SelectBetweenMarkers(expected);
            ASSERT_EQ(Difference(view, expected), "") << "article " << a << ", hit selected";
        }
    }
}

TEST(ArticleViews, ShowEveryArticleOfTheSampleDictionaryAsItsRtfReadBack) {
    std::ifstream file(SAMPLE_SOURCE);
    std::stringstream source;
    source << file.rdbuf();
    TVordaFixture fixture;
    fixture.BuildDictionary(source.str());
    const auto window = fixture.Open();
    QTextEdit& view = *window->findChild<QTextEdit*>("RichEditArticle");
    TRenderOptions options = window->Preference().RenderOptions();
    options.Words = &window->Dictionary().Words();
    QTextEdit expected;
    PrepareView(expected);
    expected.resize(view.size());
    const int count = window->Dictionary().ArticleCount();
    ASSERT_GE(count, 300);
    for (int a = 0; a < count; ++a) {
        const std::string text = window->Dictionary().GetArticleText(a);
        for (const int length : {0, 2}) {
            const int start = length > 0 ? static_cast<int>(text.size()) / 2 : 0;
            ScrollToEnd(view);
            ScrollToEnd(expected);
            window->ShowArticle(a, start, length);
            ShowByRtf(expected, text, start, length, options);
            ASSERT_EQ(Difference(view, expected), "") << "article " << a << ", hit " << length;
        }
    }
}

}  // namespace
