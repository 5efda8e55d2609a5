/*
 * Builds paragraphs of runs one character at a time and joins them into plain text.
 */
#include "richtext/RichDocument.h"

void TRichDocument::Append(const TRichFormat& format, char code) {
    if (Paragraphs.empty()) NewParagraph();
    std::vector<TRichRun>& runs = Paragraphs.back().Runs;
    // Equal formats share a run: two bold letters and a plain one make two runs.
    if (runs.empty() || !(runs.back().Format == format)) runs.push_back({format, {}});
    runs.back().Text.push_back(code);
}

std::string TRichDocument::PlainText() const {
    std::string text;
    for (std::size_t p = 0; p < Paragraphs.size(); ++p) {
        if (p > 0) text.push_back('\r');
        for (const TRichRun& run : Paragraphs[p].Runs) text += run.Text;
    }
    return text;
}
