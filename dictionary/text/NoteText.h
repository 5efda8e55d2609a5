#pragma once
// A note as the reader typed it in the note editor, read back into an
// ArticleText. The editor's visible formatting stands for the markup one to
// one: the face and character set say the run (Times New Roman 0 Latin, 204
// Russian, Vorda000 Greek, Vorda001 symbols), bold and italic the style,
// and three fixed colours mark author names (navy), designations (green)
// and the separators that start a meaning (blue). Anything else is refused
// with the editor's message and the position of the character.

#include <cstdint>
#include <string>

#include "dictionary/text/UnitVorda000Markup.h"
#include "platform/Exception.h"

class IRichTextView;

// The marking colours (0x00BBGGRR).
inline constexpr std::uint32_t kNoteAuthorColor = 0x800000;
inline constexpr std::uint32_t kNoteSignColor = 0x008000;
inline constexpr std::uint32_t kNoteSeparatorColor = 0xFF0000;

// A character the conventions refuse; Position is its place in the view.
class TNoteTextException : public TException {
public:
    TNoteTextException(const std::string& message, int position)
        : TException(message), Position(position) {}
    int Position;
};

// The stored form of the first `limit` characters of `view`: runs, styles,
// quotes and brackets as the dictionary stores them, authors and
// designations as their table rows, separators as meaning codes; trailing
// codes, blanks and full stops dropped. Throws TNoteTextException with
// "Недопустимый шрифт: …", "Недопустимый язык: …", "Недопустимый шрифт для
// этого символа", "Неизвестный автор", "Неизвестное обозначение" or
// "Неправильный раздел".
ArticleText ConvertNoteText(const IRichTextView& view, int limit);
