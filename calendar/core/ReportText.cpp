/*
 * Reduces RTF to UTF-8 text: the document is parsed and the runs of a paragraph are joined into
 * one line, then converted from Windows-1251.
 */
#include "calendar/core/ReportText.h"

#include "platform/CodePage.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace {

// The text of each paragraph of a document, in UTF-8.
std::vector<std::string> ParagraphTexts(const std::string& rtf) {
    std::vector<std::string> texts;
    for (const TRichParagraph& paragraph : ReadRtf(rtf).Paragraphs) {
        std::string line;
        for (const TRichRun& run : paragraph.Runs) line += run.Text;
        texts.push_back(Windows1251ToUtf8(line));
    }
    return texts;
}

}  // namespace

std::vector<std::string> PlainLinesOfFragment(const std::string& fragment) {
    std::vector<std::string> lines;
    // A fragment is no document by itself: RtfHead opens the group that the added brace closes.
    for (const std::string& line : ParagraphTexts(RtfHead(TRtfHead()) + fragment + "}")) {
        const auto begin = line.find_first_not_of(' ');
        // Lines of nothing but spaces are dropped; otherwise find_last_not_of is sure to find a
        // character.
        if (begin != std::string::npos)
            lines.push_back(line.substr(begin, line.find_last_not_of(' ') - begin + 1));
    }
    return lines;
}

std::string PlainTextOfReport(const std::string& rtf) {
    std::string text;
    for (const std::string& line : ParagraphTexts(rtf)) text += line + '\n';
    return text;
}
