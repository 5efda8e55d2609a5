/*
 * Compiles source texts into article bytes and a word table, and writes an opened dictionary back
 * as source. Coded words are table rows, so the final table must be settled before the articles
 * are compiled for good: it is either given or chosen from a first counting pass. The dump
 * compiles each article again to compare bytes, and adds the table only where the compiler would
 * choose another.
 */
#include "dictionary/tools/DictionarySource.h"

#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/text/UnitConst.h"
#include "dictionary/tools/ArticleCompiler.h"
#include "dictionary/tools/ArticleDumper.h"
#include "dictionary/tools/SourceFile.h"
#include "dictionary/tools/WordTableChooser.h"
#include "platform/CodePage.h"

namespace {

// The rows of a dictionary's word table, unused rows filled in.
std::vector<std::string> WordRowsOf(const TRussianWordTable& words) {
    std::vector<std::string> rows;
    for (int i = 0; i < TRussianWordTable::kRows; ++i) rows.emplace_back(words.Row(i));
    return FillEmptyWordRows(std::move(rows));
}

}  // namespace

TCompiledDictionary CompileDictionarySources(const std::vector<TSourceText>& sources) {
    std::vector<TArticleSource> articles;
    bool hasWords = false;
    std::vector<std::string> words;
    for (const TSourceText& source : sources) {
        TSourceFile file = ParseSourceFile(source.FileName, source.Content);
        if (file.HasWords) {
            // One table serves the articles of every source, including those read before it, which
            // is why compiling waits until the loop is done.
            if (hasWords)
                throw TSourceError(source.FileName, file.WordsPosition,
                                   "таблица слов @words уже была");
            if (file.Words.size() != static_cast<std::size_t>(TRussianWordTable::kRows)) {
                throw TSourceError(source.FileName, file.WordsPosition,
                                   "в таблице слов @words должно быть 2161 строк, а их " +
                                       std::to_string(file.Words.size()));
            }
            hasWords = true;
            words = std::move(file.Words);
        }
        for (TArticleSource& article : file.Articles) articles.push_back(std::move(article));
    }
    return CompileArticleSources(articles, hasWords ? &words : nullptr);
}

TCompiledDictionary CompileArticleSources(const std::vector<TArticleSource>& articles,
                                          const std::vector<std::string>* givenWords) {
    std::vector<std::string> words;
    if (givenWords != nullptr) {
        words = *givenWords;
    } else {
        // A coder without rows just counts words here; the bytes compiled in this pass are
        // dropped.
        TWordCoder counter;
        for (const TArticleSource& article : articles) CompileArticle(article, counter);
        words = ChooseWordRows(counter.Counts());
    }
    TCompiledDictionary result;
    TWordCoder coder(words);
    result.Articles.reserve(articles.size());
    for (const TArticleSource& article : articles)
        result.Articles.push_back(CompileArticle(article, coder));
    // Moved only after the coder built from it has done its last article.
    result.Words = std::move(words);
    return result;
}

std::string DumpDictionary(const TMainDictionary& dictionary) {
    const std::vector<std::string> rows = WordRowsOf(dictionary.Words());
    TWordCoder coder(rows);
    std::vector<std::string> dumped;
    TWordCoder counter;
    for (int n = 0; n < dictionary.ArticleCount(); ++n) {
        const std::string_view text = dictionary.ArticleView(n);
        std::string source = DumpArticle(text, coder);
        // Check by compiling it back, through the same line splitting.
        TSourceFile parsed;
        bool exact = false;
        try {
            parsed = ParseSourceFile("<dump>", source);
            // A readable form that splits into several articles, opens a word table, differs in a
            // byte or is refused by the compiler counts as inexact, and the raw form replaces it.
            exact = parsed.Articles.size() == 1 && !parsed.HasWords &&
                    CompileArticle(parsed.Articles[0], coder) == text;
        } catch (const TSourceError&) {
        }
        if (!exact) {
            source = DumpArticleRaw(text);
            parsed = ParseSourceFile("<dump>", source);
        }
        // This counter plays the counting pass of CompileArticleSources, so the comparison below
        // sees the rows that the finished dump would lead to; parsed must therefore match the
        // source that is kept.
        CompileArticle(parsed.Articles[0], counter);  // the words the compiler would count
        dumped.push_back(std::move(source));
    }
    std::string out =
        "# Исходный текст словаря (vorda-dump). Формат описан в dictionary/data/README.md.\n";
    for (const std::string& article : dumped) out += "\n" + article + "\n";
    if (ChooseWordRows(counter.Counts()) != rows) {
        out += "\n@words\n";
        for (const std::string& row : rows) out += Windows1251ToUtf8(row) + "\n";
    }
    return out;
}
