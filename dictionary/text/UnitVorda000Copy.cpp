// CopyRichText: the RTF of a rich-text view's characters, for the
// clipboard.

#include "dictionary/text/UnitVorda000Copy.h"

#include <cstdio>

#include "dictionary/text/UnitVorda000Render.h"
#include "richtext/RichTextView.h"
#include "richtext/RtfWriter.h"

// Walks the view one character at a time and writes a control word only where the face, weight,
// slant, colour or size differs from the character before. The range is taken from the selection
// before the loop, because the loop itself moves the selection to each character. Codes below
// 0x20, paragraph breaks among them, are dropped, so the copy is one paragraph.
std::string CopyRichText(IRichTextView& view, bool whole, const TRenderOptions& options) {
    const std::string normalSize = "\\fs" + std::to_string(2 * options.TextFontSize);
    const std::string otherSize =
        "\\fs" + std::to_string(options.TextAuthorSizePercent * options.TextFontSize * 2 / 100);
    TRtfHead head = ArticleRtfHead(options);
    std::string out = RtfHead(head) + "\\uc1\\pard\\f2\\lang1033\\b\\cf0" + normalSize;

    // These must match the state the header line above leaves behind: a first character in bold
    // black Vorda000 at the normal size gets no control word, and a mismatch here would give it
    // the wrong style.
    std::string face = "Vorda000";
    int charset = 0;
    bool bold = true;
    bool italic = false;
    std::uint32_t colour = 0;
    int halfPoints = 2 * options.TextFontSize;
    bool needsDelimiter = true;
    const auto control = [&](const std::string& s) {
        out += s;
        needsDelimiter = true;
    };

    if (whole) view.Select(0, view.Length());
    const int start = view.SelStart();
    const int length = view.SelLength();
    for (int position = start; position < start + length; ++position) {
        view.Select(position, 1);
        TRichChar c;
        if (!view.CharAt(position, c) || c.Code < 0x20) continue;
        const TRichFormat& f = c.Format;
        if (f.Face != face || f.Charset != charset) {
            if (f.Face == "Vorda000")
                control("\\f2\\lang1033");
            else if (f.Face == "Vorda001")
                control("\\f3\\lang1033");
            else if (f.Charset != 0)
                control("\\f1\\lang1049");
            else
                control("\\f0\\lang1033");
            face = f.Face;
            charset = f.Charset;
        }
        if (f.Bold != bold) control(f.Bold ? "\\b" : "\\b0");
        bold = f.Bold;
        if (f.Italic != italic) control(f.Italic ? "\\i" : "\\i0");
        italic = f.Italic;
        if (f.Color != colour) {
            if (f.Color == options.TextSignColor)
                control("\\cf1");
            else if (f.Color == options.TextAuthorColor)
                control("\\cf2");
            else if (f.Color == options.TextEnumColor)
                control("\\cf3");
            else
                control("\\cf0");
            colour = f.Color;
        }
        // The output has two sizes: with 40 half-points as normal, a character of 30 and one of 24
        // both get otherSize.
        if (f.HalfPoints != halfPoints) {
            control(f.HalfPoints == 2 * options.TextFontSize ? normalSize : otherSize);
            halfPoints = f.HalfPoints;
        }
        const bool escaped = c.Code >= 0x80 || c.Code == '\\' || c.Code == '{' || c.Code == '}';
        // A control word runs on into a following letter or digit, \fs40 and 1 reading as \fs401,
        // so a space ends it; an escaped byte starts with a backslash and needs none.
        if (needsDelimiter && !escaped) out.push_back(' ');
        AppendRtfByte(out, static_cast<unsigned char>(c.Code));
        needsDelimiter = false;
    }
    out += "\\lang1049\\f1\\b0\\i0\\cf0" + normalSize + "\r\n}\r\n";
    view.Select(whole ? 0 : start, 0);
    return out;
}
