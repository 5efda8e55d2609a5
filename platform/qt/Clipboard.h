#pragma once
// Putting rich text on the desktop's clipboard: RTF under the MIME types
// word processors here offer (text/rtf and application/rtf), always with a
// plain-text flavour beside it.

#include <string>

// Replaces the clipboard's contents with `rtf` and `plainText` (UTF-8).
void PutRichTextOnClipboard(const std::string& rtf, const std::string& plainText);

// The clipboard's RTF (text/rtf, else application/rtf), or "" when it has none.
std::string RichTextOnClipboard();
