#include "dictionary/import/DslCards.h"

#include <optional>
#include <string_view>

#include "dictionary/import/DslHeadword.h"
#include "dictionary/import/ForeignDictionary.h"

namespace {

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Appends `line` to `out` without its comments; `inComment` says whether a
// comment is open at its start, and answers whether one is open at its end.
// An escaped brace ("\{") opens none.
void AppendWithoutComments(std::string_view line, bool& inComment, std::string& out) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (inComment) {
            const std::size_t end = line.find("}}", i);
            if (end == std::string_view::npos) return;
            inComment = false;
            i = end + 2;
        } else if (line[i] == '\\' && i + 1 < line.size()) {
            out.append(line.substr(i, 2));
            i += 2;
        } else if (line.compare(i, 2, "{{") == 0) {
            inComment = true;
            i += 2;
        } else {
            out += line[i++];
        }
    }
}

// The value of a header line "#KEY value", without its quotes.
std::string HeaderValue(std::string_view line) {
    const std::size_t space = line.find_first_of(" \t");
    std::string value =
        DslCollapseSpaces(space == std::string_view::npos ? "" : line.substr(space));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

// Reads the lines of a file as its logical lines: without comments, a line
// whose comment runs on joined with the lines the comment spans.
class TLogicalLines {
public:
    explicit TLogicalLines(TDslLines& lines) : FLines(lines) {}

    // The next line into `line`; false at the end. `hadComment` tells
    // whether a comment was taken out of it.
    bool Next(std::string& line, bool& hadComment) {
        line.clear();
        if (!FLines.Next(FPhysical)) return false;
        FNumber = FLines.Number();
        bool inComment = false;
        AppendWithoutComments(FPhysical, inComment, line);
        hadComment = inComment || line.size() != FPhysical.size();
        while (inComment) {
            if (!FLines.Next(FPhysical))
                throw TImportError(FLines.FileName() + ":" + std::to_string(FNumber) +
                                   ": комментарий «{{» не закрыт до конца файла");
            AppendWithoutComments(FPhysical, inComment, line);
        }
        return true;
    }

    int Number() const { return FNumber; }

private:
    TDslLines& FLines;
    std::string FPhysical;
    int FNumber = 0;
};

}  // namespace

TDslHeaders ReadDslCards(TDslLines& lines, const std::function<void(TDslCard&&)>& onCard) {
    TDslHeaders headers;
    TLogicalLines logical(lines);
    TDslCard card;
    bool beforeCards = true;
    bool blankSince = false;  // a blank line since the card's last headword line
    const auto flush = [&] {
        if (!card.HeadwordLines.empty()) onCard(std::move(card));
        card = TDslCard();
    };
    std::string line;
    bool hadComment = false;
    while (logical.Next(line, hadComment)) {
        if (IsBlank(line)) {
            // A line that only held a comment is no separator.
            if (!hadComment) blankSince = true;
            continue;
        }
        if (beforeCards && line.front() == '#') {
            const std::string_view key =
                std::string_view(line).substr(0, line.find_first_of(" \t"));
            if (key == "#NAME") headers.Name = HeaderValue(line);
            if (key == "#INDEX_LANGUAGE") headers.IndexLanguage = HeaderValue(line);
            if (key == "#CONTENTS_LANGUAGE") headers.ContentsLanguage = HeaderValue(line);
            continue;
        }
        beforeCards = false;
        if (line.front() == ' ' || line.front() == '\t') {
            if (card.HeadwordLines.empty())
                throw TImportError(lines.FileName() + ":" + std::to_string(logical.Number()) +
                                   ": текст статьи без заголовка (строки текста начинаются с "
                                   "пробела или табуляции, строка заголовка — без отступа)");
            card.BodyLines.push_back(std::move(line));
        } else {
            if (!card.BodyLines.empty() || blankSince) flush();
            if (card.HeadwordLines.empty()) card.Line = logical.Number();
            card.HeadwordLines.push_back(std::move(line));
        }
        blankSince = false;
        card.Progress = lines.Progress();
    }
    flush();
    return headers;
}
