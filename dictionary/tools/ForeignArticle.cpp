#include "dictionary/tools/ForeignArticle.h"

#include <cctype>

#include "dictionary/text/GreekUnicode.h"
#include "dictionary/tools/ForeignText.h"
#include "platform/Utf8.h"

namespace {

// Bodies up to this long (source bytes) are repeated under every headword.
constexpr std::size_t kRepeatedBody = 400;

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// A sense number that begins a line: "1." or "2)" (top level), "а)" or
// "b)" (the level below). Answers its level and length, or -1.
int LineSenseNumber(std::string_view text, int expectedTop, int expectedSub, std::size_t& length) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    std::size_t digits = pos;
    int number = 0;
    while (digits < text.size() && digits - pos < 3 &&
           std::isdigit(static_cast<unsigned char>(text[digits]))) {
        number = number * 10 + (text[digits] - '0');
        ++digits;
    }
    if (digits > pos && digits < text.size() && (text[digits] == '.' || text[digits] == ')') &&
        number == expectedTop) {
        length = digits + 1;
        return 0;
    }
    std::size_t after = pos;
    if (after >= text.size()) return -1;
    const char32_t letter = DecodeUtf8(text, after);
    const int index = letter >= U'а' && letter <= U'я' ? static_cast<int>(letter - U'а')
                      : letter >= 'a' && letter <= 'z' ? static_cast<int>(letter - 'a')
                                                       : -1;
    if (index >= 0 && index == expectedSub && after < text.size() && text[after] == ')') {
        length = after + 1;
        return 1;
    }
    return -1;
}

// Builds the body's source text, following the style and the meaning level.
class TBodySource {
public:
    // `headword`: the entry's own, which the body's first text may repeat.
    TBodySource(TImportReport& report, const std::string& where, std::string_view headword)
        : FReport(report), FWhere(where), FHeadword(headword) {}

    // Whether the body goes on the headword without a space (it repeated
    // the headword and goes on with a comma).
    bool Glued() const { return FGlued; }

    std::string Convert(const std::vector<TBodyPiece>& body) {
        bool lineStart = true;
        for (const TBodyPiece& piece : body) {
            switch (piece.Kind) {
                case TBodyPiece::TKind::Text:
                    Text(piece.Text, lineStart);
                    lineStart = false;
                    break;
                case TBodyPiece::TKind::Plain:
                    Style("{p}");
                    break;
                case TBodyPiece::TKind::Bold:
                    Style("{b}");
                    break;
                case TBodyPiece::TKind::Italic:
                    Style("{i}");
                    break;
                case TBodyPiece::TKind::LineBreak:
                    FBreakOwed = !FOut.empty();
                    lineStart = true;
                    break;
                case TBodyPiece::TKind::Sense:
                    Sense(piece.Level);
                    lineStart = false;
                    break;
            }
        }
        return Trimmed(FOut);
    }

private:
    void Style(const char* tag) {
        if (FStyle == tag) return;
        FStyle = tag;
        FStylePending = true;
    }

    void Text(const std::string& text, bool lineStart) {
        std::string_view rest = text;
        if (FFirstText) {
            // The article shows the headword already: a body that begins by
            // repeating it goes on from there.
            FFirstText = false;
            std::string_view lead = rest;
            while (!lead.empty() && lead.front() == ' ') lead.remove_prefix(1);
            const std::string_view after = lead.substr(std::min(FHeadword.size(), lead.size()));
            if (!FHeadword.empty() && lead.substr(0, FHeadword.size()) == FHeadword &&
                (after.empty() || after.front() == ' ' || after.front() == ',')) {
                rest = after;
                while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
                // What follows the repeat may stand in the next piece.
                FRepeatEnded = rest.empty() && after.empty();
                FGlued = FOut.empty() && !after.empty() && after.front() == ',';
                if (rest.empty()) return;
            }
        } else if (FRepeatEnded) {
            FRepeatEnded = false;
            FGlued = FOut.empty() && !rest.empty() && rest.front() == ',';
        }
        if (lineStart) {
            std::size_t length = 0;
            const int level = LineSenseNumber(rest, FTop + 1, FSub + 1, length);
            if (level >= 0 && (level == 0 || FLevel >= 0)) {
                if (level == 0) {
                    Sense(0);
                } else {
                    Sense(1);
                }
                rest.remove_prefix(length);
                while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            }
        }
        std::string source = ForeignToSource(rest, FReport, FWhere);
        if (source.empty()) return;
        if (FBreakOwed) {
            // Our articles have no line breaks inside a meaning: a
            // semicolon parts the lines unless they end in punctuation.
            const auto last = FOut.find_last_not_of(' ');
            const char end = last == std::string::npos ? ' ' : FOut[last];
            FOut.resize(last == std::string::npos ? 0 : last + 1);
            FOut += (end == '.' || end == ';' || end == ':' || end == ',' || end == '!' ||
                     end == '?' || end == '-')
                        ? " "
                        : "; ";
            FBreakOwed = false;
        }
        if (FStylePending) {
            FOut += FStyle;
            FStylePending = false;
        }
        FOut += source;
    }

    void Sense(int level) {
        level = level < 0 ? 0 : level > 2 ? 2 : level;
        FBreakOwed = false;
        if (FLevel < 0) {
            FOut += "{m}";
            FLevel = 0;
        } else if (level == FLevel) {
            FOut += "{m}";
        } else if (level < FLevel) {
            FOut += FLevel - level == 2 ? "{m0}" : "{m-}";
            FLevel = level;
        }
        while (FLevel < level) {
            FOut += "{m+}";
            ++FLevel;
        }
        if (FLevel == 0) {
            ++FTop;
            FSub = -1;
        } else {
            ++FSub;
        }
        // A meaning starts in plain text.
        FStyle = "{p}";
        FStylePending = false;
        FBreakOwed = false;
    }

    TImportReport& FReport;
    const std::string& FWhere;
    std::string_view FHeadword;
    bool FFirstText = true;
    bool FRepeatEnded = false;  // the first piece was the headword alone
    bool FGlued = false;
    std::string FOut;
    std::string FStyle = "{p}";
    bool FStylePending = true;  // the headword is bold: the body starts plain
    bool FBreakOwed = false;
    int FLevel = -1;  // meaning level, -1 before the first meaning
    int FTop = 0;     // the last top-level number met
    int FSub = -1;    // the last sub-level letter met (0 for а)
};

bool StartsGreek(std::string_view source) {
    if (source.empty()) return false;
    std::size_t pos = 0;
    return IsGreekLetterCodePoint(DecodeUtf8(source, pos));
}

}  // namespace

std::string HeadwordSource(const std::string& headword, TImportReport& report,
                           const std::string& where) {
    std::string source = Trimmed(ForeignToSource(headword, report, where));
    for (char& c : source) {
        if (c == ' ') c = '_';
    }
    // The article starts in Greek: a number there would be spaced as Greek.
    if (!source.empty() && source[0] >= '0' && source[0] <= '9') source = "{lat}" + source;
    return source;
}

std::vector<TConvertedArticle> ConvertForeignEntry(const TForeignEntry& entry,
                                                   TImportReport& report) {
    std::vector<TConvertedArticle> articles;
    if (entry.Headwords.empty()) return articles;
    TBodySource bodySource(report, entry.Where, entry.Headwords.front());
    const std::string body = bodySource.Convert(entry.Body);
    std::string main;
    for (std::size_t i = 0; i < entry.Headwords.size(); ++i) {
        std::string headword = HeadwordSource(entry.Headwords[i], report, entry.Where);
        if (headword.empty()) continue;
        if (!StartsGreek(headword)) report.NotGreekHeadword(entry.Headwords[i], entry.Where);
        if (main.empty()) {
            main = headword;
            // Of the exact size: the articles of a whole dictionary wait in
            // memory for the compiler, and a string grown by appending may
            // hold twice its length.
            const bool space = !body.empty() && !bodySource.Glued();
            std::string text;
            text.reserve(headword.size() + 1 + body.size());
            text += headword;
            if (space) text += ' ';
            text += body;
            articles.push_back({std::move(text), entry.Where});
            continue;
        }
        if (headword == main) continue;
        std::string text = headword + "{p} {r:см.} {b}" + main;
        if (!body.empty() && body.size() <= kRepeatedBody) text += "{p}; " + body;
        articles.push_back({std::move(text), entry.Where});
    }
    return articles;
}
