#pragma once
// The HTML and the Pango markup that dictionaries keep in their entries, as
// body pieces: <b>/<strong> bold, <i>/<em> italic (and a Pango <span> of a
// bold weight or an italic style); <br> a line break; <p>, <div>, <li> and
// the other blocks start a line; an <li> of an <ol> is a numbered sense, one
// level deeper for each <ol> around it; the content of <script> and <style>
// is dropped; any other tag is dropped with its text kept. The markup is
// taken as it comes: an end tag with no start is passed over, a tag left
// open ends with the text.

#include <string>
#include <string_view>

#include "dictionary/import/ForeignDictionary.h"

// Appends HTML to `body`; white space (newlines too) runs into one space.
void AppendHtml(std::string_view html, TBodyWriter& body);

// Appends Pango markup to `body`; as HTML, but a newline is a line break.
void AppendPango(std::string_view markup, TBodyWriter& body);

// The text of HTML as plain lines (a dictionary's description).
std::string HtmlPlainText(std::string_view html);
