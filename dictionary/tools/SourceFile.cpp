/*
 * Splits the source text in one pass, line by line, checking the encoding of a line before using
 * it. Lines gather in the current article until a blank line or the end of input closes it. Once
 * the word table opens, HasWords sends every later line to the row branch, so no article can
 * follow it. A bad line throws, and no partial result is returned.
 */
#include "dictionary/tools/SourceFile.h"

#include "platform/CodePage.h"
#include "platform/Utf8.h"

namespace {

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

TSourceFile ParseSourceFile(const std::string& fileName, std::string_view content) {
    TSourceFile file;
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
    TArticleSource article;
    article.File = fileName;
    // Without segments nothing is stored, so repeated blank lines make no empty articles. The
    // reset gives the moved-from article a known state.
    auto finishArticle = [&] {
        if (!article.Segments.empty()) file.Articles.push_back(std::move(article));
        article = TArticleSource();
        article.File = fileName;
    };
    bool started = false;  // the current article has a line
    int lineNumber = 0;
    while (!content.empty()) {
        const auto end = content.find('\n');
        std::string_view line = content.substr(0, end);
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        // Every character must be UTF-8.
        std::size_t pos = 0;
        int column = 1;
        while (pos < line.size()) {
            const std::size_t at = pos;
            // U+FFFD may be the decoder's sign of bad bytes or a character really present in the
            // text; comparing the source bytes lets the real one pass.
            if (DecodeUtf8(line, pos) == 0xFFFD && line.substr(at, 3) != "\xEF\xBF\xBD") {
                throw TSourceError(fileName, {lineNumber, column}, "текст не в кодировке UTF-8");
            }
            ++column;
        }

        // This branch precedes the '#' test, so in the word table a line starting with '#' is a
        // row.
        if (file.HasWords) {
            if (IsBlank(line)) continue;
            const std::string row = Utf8ToWindows1251(line);
            // A character that the conversion loses does not survive the way back.
            if (Windows1251ToUtf8(row) != line) {
                throw TSourceError(fileName, {lineNumber, 1},
                                   "в строке таблицы слов есть знаки вне кодировки Windows-1251");
            }
            // The reader of the word table refuses control characters.
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (static_cast<unsigned char>(row[i]) < 0x20) {
                    // One byte a character in Windows-1251: the column is i + 1.
                    throw TSourceError(fileName, {lineNumber, static_cast<int>(i) + 1},
                                       "в строке таблицы слов управляющий знак");
                }
            }
            file.Words.push_back(row);
            continue;
        }
        // Skipped before the blank test, so a comment between two lines of an article does not end
        // it.
        if (!line.empty() && line[0] == '#') continue;
        if (IsBlank(line)) {
            finishArticle();
            started = false;
            continue;
        }
        // Inside an article the same line is ordinary text; it must also match exactly, without
        // indentation.
        if (!started && line == "@words") {
            file.HasWords = true;
            file.WordsPosition = {lineNumber, 1};
            continue;
        }
        started = true;
        // Leading spaces and tabs are layout, not text.
        std::size_t skip = line.find_first_not_of(" \t");
        article.Segments.push_back(
            {article.Text.size(), TSourcePosition{lineNumber, 1 + static_cast<int>(skip)}});
        article.Text.append(line.substr(skip));
    }
    finishArticle();
    return file;
}
