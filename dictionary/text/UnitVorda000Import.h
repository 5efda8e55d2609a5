#pragma once
// ReadRichText: the text of a rich-text view (the search line) read back
// into a search key, with the exceptions it raises.

#include <string>

#include "dictionary/text/UnitVorda000Markup.h"
#include "platform/Exception.h"

class IRichTextView;

// Mixed fonts or character sets in the text read; Position is the 0-based
// character of the view where the problem was found.
class TRtfToVordaException : public TException {
public:
    TRtfToVordaException(const std::string& message, int position)
        : TException(message), Position(position) {}
    int Position;
};

// The font converter is missing or refuses a font.
class TSearchFontException : public TException {
public:
    using TException::TException;
};

// Whether `face` is one of the nine standard Windows faces.
bool IsStandardFace(const std::string& face);
// The name of a character set for messages ("Russian", "Greek", ...).
std::string CharsetName(int charset);

// The search key (mkGreek or mkRussian and the word) of the text in `view`;
// empty when it holds only spaces. Text in Vorda000, in a standard face with
// the Greek character set, or in Cyrillic is read; other fonts are refused
// ("Vorda не работает со шрифтом %s (%s)"), and a change of face or character
// set raises TRtfToVordaException. The selection is left on the last
// character examined.
ArticleText ReadRichText(IRichTextView& view, bool keepSpaces);
