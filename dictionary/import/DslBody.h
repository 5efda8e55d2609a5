#pragma once
// The body of a DSL card as styled pieces. Each body line is a line of the
// article. Tags in brackets mark the text: [b] bold; [i], [p] (an
// abbreviation), [ex] (an example) and [com] (a comment) italic; [trn] (a
// translation) plain; [s] a sound or picture file, whose name is left out;
// [m1] … [m9] the line's indent. Others ([c], [u], [sup], [lang], [ref] …)
// keep their text and change no style. "~" stands for the card's headword;
// a backslash makes the next character plain. A line "@ word" starts a part
// of the article about another word, a lone "@" ends it.

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/import/ForeignDictionary.h"

// How deep tags may nest; tags opened deeper are left out, their text kept.
constexpr std::size_t kDslMaxNesting = 64;

// The pieces of a card whose body lines (comments taken out) are `lines`
// and whose headword, as "~" shows it, is `tilde`. A line that begins, after
// its [m1] or [m2], with a sense number ("1.", "2)", or a lowercase letter
// and ")" for a sense below) starts a Sense without the number. Tags left
// open end with the card; closing tags of nothing open are left out.
std::vector<TBodyPiece> DslBody(const std::vector<std::string>& lines, std::string_view tilde);
