#pragma once
// CopyRichText: the characters of a rich-text view as RTF for the clipboard.

#include <string>

#include "dictionary/text/UnitVorda000Render.h"

class IRichTextView;

// The RTF of the view's selection (its whole text when `whole`), character
// by character with the view's faces, styles, colours and sizes, in the
// renderer's dialect. The selection is collapsed afterwards (to 0 when
// `whole`, else to the old start). Putting it on the clipboard is the
// platform's part.
std::string CopyRichText(IRichTextView& view, bool whole, const TRenderOptions& options);
