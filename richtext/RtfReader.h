#pragma once
// Reading RTF into the document model: our renderer's dialect, the
// calendar's reports and what word processors put on the clipboard. Groups,
// the font and colour tables, \'hh, \uN with \ucN, \f, \fs, \b, \i, \cf,
// \plain, \pard, \par, \line, \tab; ignorable and unwanted destinations are
// skipped, unknown control words ignored. Any input gives a document or a
// TException with a clear message; nothing is read outside the input and
// nothing recurses, so no input can crash or hang the reader.

#include <functional>
#include <string_view>

#include "richtext/RichDocument.h"

inline constexpr const char* kNotRtfMessage = "Текст не в формате RTF";
inline constexpr const char* kRtfTooDeepMessage = "Текст RTF вложен слишком глубоко";

// The document of `rtf`. Throws TException(kNotRtfMessage) when the text does
// not begin with "{\rtf", TException(kRtfTooDeepMessage) beyond 2,000 nested
// groups.
TRichDocument ReadRtf(std::string_view rtf);

// The document of the beginning of `rtf`: after each character added to
// the document (a paragraph break counting as one, as in the rich-text
// view) `more` is asked whether to go on, and reading stops as soon as it
// answers false, so its time grows with what comes before that character
// and never with what follows. Throws as ReadRtf, but only for what it has
// read.
TRichDocument ReadRtfWhile(std::string_view rtf,
                           const std::function<bool(const TRichDocument&)>& more);
