#pragma once
// One entry of a TEI lexicon, read as the small tree of its element
// (XmlTree.h), and what it becomes — its headword and its body as styled
// pieces. TEI marks the language of a text with "lang" (P4) or "xml:lang"
// (P5); the Perseus P4 lexica write the Greek so marked in Beta Code.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/import/ForeignDictionary.h"
#include "dictionary/import/XmlTree.h"

// What the document around an entry says about its Greek.
struct TTeiContext {
    bool BetaCode = false;     // Greek-marked text is Beta Code
    bool GreekAround = false;  // the elements around the entry mark it Greek
    // Whether the last <orth> headword was Greek: the key of an entry with
    // no <orth> is taken to be in the language of its neighbours'.
    bool HeadwordsGreek = false;
};

// Whether the language attribute among `attributes` names Greek (true),
// another language (false), or there is none.
std::optional<bool> GreekLanguage(const std::vector<TXmlAttribute>& attributes);

// Whether `text` (UTF-8) has a Greek letter of Unicode's Greek blocks.
bool HasGreekLetters(std::string_view text);

// The headword and body of the entry `entry`. The headword is the first
// non-empty <orth>, else the "key" attribute less the homonym number at its
// end ("lo/gos1" → λόγος); Headwords is empty when there is neither. The
// <orth> that gave the headword is not repeated in the body, nor the commas
// that followed it. Greek-marked text of a Beta Code document becomes
// Unicode, and so does a key there that is Greek (marked, written with Beta
// Code's accents, or among Greek headwords); runs of white space are one
// space, and the body has none at its ends or those of its lines. Updates
// context.HeadwordsGreek.
TForeignEntry TeiEntry(const TXmlNode& entry, TTeiContext& context);

// The text of `node` with white space collapsed and every element boundary a
// possible word break (for the header, whose elements are blocks).
std::string TeiBlockText(const TXmlNode& node);
