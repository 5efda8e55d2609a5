#pragma once
// Beta Code, the ASCII writing of Greek that the TLG and the Perseus texts
// use, as Unicode polytonic Greek. Letters are written by their Latin
// look-alikes (q θ, c ξ, h η, w ω, ...), a '*' before a letter makes it a
// capital, and the marks follow the letter ('*' capitals carry them before
// the letter): ')' smooth and '(' rough breathing, '/' acute, '\' grave,
// '=' circumflex, '+' diaeresis, '|' iota subscript, and Perseus' '^' breve
// and '_' macron for the length of a vowel.

#include <string>
#include <string_view>

// The Unicode (UTF-8, NFC) form of the Beta Code `beta`. Lower- and
// upper-case Latin letters both stand for small Greek letters; 's' is ς at
// the end of a word and σ elsewhere ("s1" σ, "s2" ς, "s3" ϲ always); ':' is
// the ano teleia ·, ';' the question mark ;, '\'' the elision mark ’ and '#'
// the numeral sign ʹ. Anything else (spaces, digits, brackets, UTF-8) passes
// through unchanged, and so do marks with no letter before them.
std::string BetaCodeToUnicode(std::string_view beta);
