#pragma once
// vorda-cli's note command: a note drafted in a word processor, saved as
// RTF with the note editor's conventions, checked and converted as the
// editor's save does, shown as the dictionary would show it, and stored in
// a notes file on request.

#include <ostream>
#include <string>
#include <vector>

// `words`: FILE.rtf [--raw] [--add N --to NAME]. `dictionaryFile` is the
// dictionary's vorda.dic (needed only with --add; its folder's User holds
// the notes files). Answers the exit code; a note the conventions refuse
// prints the editor's message and the character's 0-based position and
// answers 1. Throws TUsageError and TException.
int RunNoteCommand(const std::string& dictionaryFile, const std::vector<std::string>& words,
                   std::ostream& out, std::ostream& err);
