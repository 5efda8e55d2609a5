#pragma once
// RenderArticle: an ArticleText as the RTF the article view shows.

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/text/UnitConst.h"
#include "dictionary/text/UnitVorda000Markup.h"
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

// The opening both the article view and the clipboard copy write: four fonts
// (Latin, Russian, Vorda000, Vorda001) and the colours black, sign, author
// and meaning number. The default font is Vorda000.
TRtfHead ArticleRtfHead(const TRenderOptions& options);
