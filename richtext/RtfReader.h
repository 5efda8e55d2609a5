#pragma once
// Reading RTF into the document model: our renderer's dialect, the
// calendar's reports and what word processors put on the clipboard. Groups,
// the font and colour tables, \'hh, \uN with \ucN, \f, \fs, \b, \i, \cf,
// \plain, \pard, \par, \line, \tab; ignorable and unwanted destinations are
// skipped, unknown control words ignored. Any input gives a document or a
// TException with a clear message; nothing is read outside the input and
// nothing recurses, so no input can crash or hang the reader.

#include <string_view>

#include "richtext/RichDocument.h"

inline constexpr const char* kNotRtfMessage = "Текст не в формате RTF";
inline constexpr const char* kRtfTooDeepMessage = "Текст RTF вложен слишком глубоко";

// The document of `rtf`. Throws TException(kNotRtfMessage) when the text does
// not begin with "{\rtf", TException(kRtfTooDeepMessage) beyond 2,000 nested
// groups.
TRichDocument ReadRtf(std::string_view rtf);
