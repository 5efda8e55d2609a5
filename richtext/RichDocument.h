#pragma once
// The rich-text document model: paragraphs of runs, each run with its face,
// character set, bold, italic, colour and size. Characters are bytes in
// their character set's code page: Vorda000 and Vorda001 glyph codes,
// Windows-1251 for set 204, Windows-1253 for set 161, Latin-1 for the rest.

#include <cstdint>
#include <string>
#include <vector>

struct TRichFormat {
    std::string Face;
    int Charset = 0;
    bool Bold = false;
    bool Italic = false;
    std::uint32_t Color = 0;  // 0x00BBGGRR
    int HalfPoints = 24;      // size in half points, as RTF's \fs

    bool operator==(const TRichFormat&) const = default;
};

struct TRichRun {
    TRichFormat Format;
    std::string Text;
};

struct TRichParagraph {
    std::vector<TRichRun> Runs;
};

struct TRichDocument {
    std::vector<TRichParagraph> Paragraphs;

    // Appends `code` in `format` to the last paragraph.
    void Append(const TRichFormat& format, char code);
    void NewParagraph() { Paragraphs.emplace_back(); }
    // The characters of every paragraph, paragraphs separated by '\r'.
    std::string PlainText() const;
};
