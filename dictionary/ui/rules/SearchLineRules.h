#pragma once
// How the search line's text becomes a search key, without the widget:
// which reader takes the text, how a Unicode word (pasted from any program
// or typed with a Greek desktop layout) is converted, and how much of a
// clipboard text is taken into the line.

#include <string>

#include "dictionary/text/UnitVorda000Markup.h"

class IRichTextView;

// Whether `c` lies in the Unicode blocks of Greek and polytonic Greek.
bool IsGreekBlock(char32_t c);

// Who reads the search line.
enum class TSearchLineReader {
    RichText,     // ReadRichText: Vorda000, a standard face, or Cyrillic
    ForeignFont,  // the font converter: a Greek font of another program
    Unicode,      // the Unicode tables: real Greek letters in any font
};

// The reader for a line in `face` with `charset` whose plain text is
// `utf8`: Unicode as soon as the text holds a Greek letter (U+0370-U+03FF,
// U+1F00-U+1FFF; Vorda000 text never does, its glyph codes are below 256).
TSearchLineReader ChooseSearchLineReader(const std::string& face, int charset,
                                         const std::string& utf8);

// The search key of Unicode text: mkGreek, then the words through the
// Unicode tables, blanks kept between them when `keepSpaces` (a phrase),
// dropped otherwise; empty for blank text. Pattern signs pass unchanged.
// A character with no internal form raises TUnicodeKeyException.
ArticleText UnicodeSearchKey(const std::string& utf8, bool keepSpaces);

// A character of Unicode text that has no internal form: the message, and
// the character's position in the text (UTF-16 units, as the line counts).
class TUnicodeKeyException : public std::exception {
public:
    TUnicodeKeyException(std::string message, int position)
        : Message(std::move(message)), Position(position) {}
    const char* what() const noexcept override { return Message.c_str(); }
    std::string Message;
    int Position;
};

// How many characters from `start` of `view` (the clipboard pasted into
// the scratch box) go into the search line: at most 32, stopping at the end,
// at a control character, at a blank unless `keepSpaces`, and at the first
// character whose face or character set differs from the first one's.
int TakenSearchWordLength(const IRichTextView& view, bool keepSpaces, int start = 0);

// The same for plain text (no fonts): how many characters of `utf8`.
int TakenPlainWordLength(const std::string& utf8, bool keepSpaces);

// What may stand around a word in running text and is not part of it:
// quotes, brackets, commas, full stops, colons, the Greek question mark and
// ano teleia, dashes. Where the text is in Vorda000 (`glyphFont`), the signs
// that are letters or breathings of that font ("'{}<>[]) are not among them.
bool IsWordEdgePunctuation(char32_t c, bool glyphFont);

// The same for a character of rich text, its code read in its face's
// character set; nothing is punctuation in a Greek font of another program,
// whose signs may be its letters.
bool IsWordEdgePunctuation(unsigned char code, const std::string& face, int charset);

// The script of plain text, by its first letter: Greek and Cyrillic text is
// read as it is; Latin letters are the Vorda000 transcription.
enum class TPlainTextScript { Latin, Greek, Cyrillic };
TPlainTextScript PlainTextScript(const std::string& utf8);

inline constexpr int kSearchWordTakeLimit = 32;
inline constexpr int kSearchLineMaxLength = 80;

// The two modes of the search line: its font, character set and the
// keyboard layout it types in.
enum class TSearchMode { Russian = 0, Greek = 1 };

struct TSearchModeFont {
    const char* Face;
    int Charset;
};

inline TSearchModeFont SearchModeFont(TSearchMode mode) {
    return mode == TSearchMode::Greek ? TSearchModeFont{"Vorda000", 0}
                                      : TSearchModeFont{"Times New Roman", 204};
}
