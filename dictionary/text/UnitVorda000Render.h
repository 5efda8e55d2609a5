#pragma once
// RenderArticle: an ArticleText as the RTF the article view shows, or as
// the rich-text document that RTF reads as, built without it.

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/text/UnitConst.h"
#include "dictionary/text/UnitVorda000Markup.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfWriter.h"

// The preferences the renderer reads: sizes in points and per cent, colours
// 0x00BBGGRR.
struct TRenderOptions {
    int TextFontSize = 20;
    int TextAuthorSizePercent = 76;
    std::uint32_t TextAuthorColor = 0x800000;
    std::uint32_t TextSignColor = 0x008000;
    std::uint32_t TextEnumColor = 0xFF0000;
    // The rows the word codes read (the dictionary's own); none: only the
    // rows the program carries.
    const TRussianWordTable* Words = nullptr;
    // The text carries the edges of a search hit (mkHitMarker), put in by
    // the view that shows it; a text as stored never does.
    bool HitMarkers = false;
};

// What a hit's edge (mkHitMarker) is drawn as: a control code, which no
// other character of a rendered article becomes. (The article's own marker,
// mkMarker, is drawn as "¶".)
inline constexpr unsigned char kHitMarkerGlyph = 0x1F;

// Appends the RTF document of `text` to `out`: four fonts (Latin, Russian,
// Vorda000, Vorda001), authors, signs and meaning numbers in their colours,
// the escapes expanded through the sign tables, word spaces put in.
void RenderArticle(std::string_view text, std::string& out, const TRenderOptions& options);

// The document ReadRtf makes of RenderArticle's RTF for `text`, run by run
// and paragraph by paragraph (the last one empty), built straight from the
// text: what the article view shows, without writing and parsing the RTF.
TRichDocument RenderArticleDocument(std::string_view text, const TRenderOptions& options);

// What the renderer writes an article into, one change at a time: the RTF
// text or the document. The fonts are those of ArticleRtfHead (0 Latin,
// 1 Russian, 2 Vorda000, 3 Vorda001), the colours indices of its table (0
// the text's own); an output starts in Vorda000, bold, in the text's own
// colour, at the size of the preferences' text font.
class TArticleOutput {
public:
    virtual ~TArticleOutput() = default;

    virtual void Font(int font) = 0;
    virtual void Bold(bool on) = 0;
    virtual void Italic(bool on) = 0;
    virtual void Colour(int index) = 0;
    // As RTF's \fs: a size of none or below is the reader's 12 points.
    virtual void Size(int halfPoints) = 0;
    // A character: a byte of the font's code page, never a control byte.
    virtual void Char(unsigned char code) = 0;
    // The edge of a search hit, drawn as kHitMarkerGlyph.
    virtual void HitEdge() = 0;
    // A head mark's form as HeadMarks() holds it: text with no RTF in it.
    virtual void HeadMark(std::string_view form) = 0;
    // Ends the paragraph; the next one goes on in the same formats.
    virtual void Paragraph() = 0;
};

// Renders `text` into `output`, ending with its last paragraph.
void RenderArticleTo(std::string_view text, TArticleOutput& output, const TRenderOptions& options);

// The opening both the article view and the clipboard copy write: four fonts
// (Latin, Russian, Vorda000, Vorda001) and the colours black, sign, author
// and meaning number. The default font is Vorda000.
TRtfHead ArticleRtfHead(const TRenderOptions& options);
