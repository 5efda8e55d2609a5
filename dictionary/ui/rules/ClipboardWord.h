#pragma once
// The word a lookup takes from the clipboard, read from the clipboard's
// beginning only: however large the clipboard, only what comes before the
// word's end is read, and no document is built beyond it, so a lookup costs
// the same for a word and for a book.

#include <string>
#include <string_view>

#include "dictionary/ui/rules/SearchLineRules.h"
#include "richtext/RichDocument.h"

// The characters of plain clipboard text that are examined at most: the
// word (kSearchWordTakeLimit characters) and the first letter that tells
// its script.
inline constexpr std::size_t kClipboardTextPrefix = 4096;

// The first word of the RTF `rtf` as TakenSearchWordLength takes it (at most
// kSearchWordTakeLimit characters of one face and character set), as a
// document of one paragraph with the word's formats; no paragraph when it
// takes nothing. The RTF is read up to the first character after the word.
// Throws what ReadRtf throws for the part it reads.
TRichDocument RichClipboardWord(std::string_view rtf, bool keepSpaces);

// The first word of plain text, and how the search line reads it.
struct TPlainClipboardWord {
    std::string Word;  // UTF-8, as TakenPlainWordLength takes it
    TPlainTextScript Script = TPlainTextScript::Latin;

    bool operator==(const TPlainClipboardWord&) const = default;
};

// The first word of the UTF-8 text `utf8`, its script told by the first
// letter among the first kClipboardTextPrefix characters (Latin when there
// is none). A Latin word in Beta Code (when `betaCode` says so, or when it
// holds a breathing or a capital sign) is read as the Greek it spells,
// without the punctuation around it.
TPlainClipboardWord PlainClipboardWord(std::string_view utf8, bool keepSpaces,
                                       bool betaCode = false);
