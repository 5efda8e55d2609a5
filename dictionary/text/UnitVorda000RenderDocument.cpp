// RenderArticleDocument: the renderer's changes applied to a document as the
// RTF reader applies their control words, so that the document is the one
// the RTF would read as.

#include <utility>
#include <vector>

#include "dictionary/text/UnitVorda000Render.h"

namespace {

class TDocumentOutput : public TArticleOutput {
public:
    explicit TDocumentOutput(const TRenderOptions& options) {
        TRtfHead head = ArticleRtfHead(options);
        for (const TRtfFont& font : head.Fonts) FFonts.push_back({font.Name, font.Charset});
        // Index 0 is the text's own colour, whatever the table holds there;
        // a table entry keeps the 24 bits of its red, green and blue.
        for (std::size_t i = 0; i < head.Colours.size(); ++i)
            FColours.push_back(i == 0 ? 0 : head.Colours[i].value_or(0) & 0xFFFFFF);
        Font(2);
        FFormat.Bold = true;
        Size(2 * options.TextFontSize);
        FDocument.NewParagraph();
    }

    TRichDocument Take() { return std::move(FDocument); }

    void Font(int font) override {
        const auto& [face, charset] = FFonts.at(static_cast<std::size_t>(font));
        FFormat.Face = face;
        FFormat.Charset = charset;
    }
    void Bold(bool on) override { FFormat.Bold = on; }
    void Italic(bool on) override { FFormat.Italic = on; }
    void Colour(int index) override {
        FFormat.Color = index > 0 && static_cast<std::size_t>(index) < FColours.size()
                            ? FColours[static_cast<std::size_t>(index)]
                            : 0;
    }
    void Size(int halfPoints) override { FFormat.HalfPoints = halfPoints > 0 ? halfPoints : 24; }
    void Char(unsigned char code) override { FDocument.Append(FFormat, static_cast<char>(code)); }
    void HitEdge() override { FDocument.Append(FFormat, static_cast<char>(kHitMarkerGlyph)); }
    void HeadMark(std::string_view form) override {
        for (const char c : form) FDocument.Append(FFormat, c);
    }
    void Paragraph() override { FDocument.NewParagraph(); }

private:
    std::vector<std::pair<std::string, int>> FFonts;  // face and character set
    std::vector<std::uint32_t> FColours;
    TRichFormat FFormat;
    TRichDocument FDocument;
};

}  // namespace

TRichDocument RenderArticleDocument(std::string_view text, const TRenderOptions& options) {
    TDocumentOutput document(options);
    RenderArticleTo(text, document, options);
    return document.Take();
}
