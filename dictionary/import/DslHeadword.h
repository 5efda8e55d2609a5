#pragma once
// The headword lines of DSL cards. A headword line may hold parts in braces,
// "{…}", shown in the card but not indexed (stress marks, a "to " before a
// verb), and optional parts in parentheses, "(…)", indexed both with and
// without them ("colo(u)r" is found as "color" and "colour"). A backslash
// makes the next character plain ("\(", "\{", "\~", "\\" …).

#include <string>
#include <string_view>
#include <vector>

// How many words one headword line gives at most; a line of many optional
// parts would give too many combinations.
constexpr std::size_t kDslMaxForms = 8;

// The words `line` is indexed under: without its "{…}" parts, and with each
// combination of its "(…)" parts, the one without any first and the one with
// all of them always among them; spaces trimmed and runs of them made one;
// no repeats. Empty when nothing is left of the line.
std::vector<std::string> DslHeadwordForms(std::string_view line);

// `line` as a card shows it where "~" stands: without its "{…}" parts, its
// "(…)" parts kept as written, escapes resolved, spaces trimmed and runs of
// them made one.
std::string DslHeadwordShown(std::string_view line);

// `text` trimmed of spaces and tabs, its inner runs of them one space.
std::string DslCollapseSpaces(std::string_view text);
