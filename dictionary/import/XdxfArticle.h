#pragma once
// An XDXF article (<ar>) as headwords and a body. Its <k> are the
// headwords; the rest is the body: <b> bold; <i>, <abr>, <abbr> and <ex>
// italic; <tr> a transcription in brackets; <br/> a line break; a <def>
// among several at one level a numbered sense, each <def> inside it one
// level deeper (a lone <def> numbers nothing); <rref> (a sound or picture
// file) dropped; any other element's text kept. In the visual form a
// newline of the text is a line break; in the logical form it is a space.

#include <string>
#include <vector>

#include "dictionary/import/ForeignDictionary.h"
#include "dictionary/import/XmlTree.h"

// The headwords of `article`: the text of each <k> in it, white space run
// together, in order, without repeats. A <k> with <opt> parts gives the
// form without them, then the form with them.
std::vector<std::string> XdxfHeadwords(const TXmlNode& article);

// Appends the body of `article` to `body`.
void AppendXdxfArticle(const TXmlNode& article, bool visual, TBodyWriter& body);

// The text of `node` run together into one line (a title, an abbreviation).
std::string XdxfLineText(const TXmlNode& node);

// The text of `node` as plain lines: newlines and <br/> break lines (a
// description).
std::string XdxfPlainText(const TXmlNode& node);
