/*
 * Turns the raw data of one article into body pieces. Fields cuts the data into typed fields,
 * AppendField renders each by its type letter as plain lines, HTML, Pango or XML, and StarDictBody
 * joins the results with line breaks. The fields are views into the caller's data, which must
 * outlive them. A broken field layout, or text that is not UTF-8 in a rendered field other than
 * 'l', throws TImportError with `place` at the front of the message.
 */
#include "dictionary/import/StarDictData.h"

#include <algorithm>
#include <cstdint>

#include "dictionary/import/HtmlBody.h"
#include "dictionary/import/XdxfArticle.h"
#include "dictionary/import/XmlReader.h"
#include "dictionary/import/XmlTree.h"
#include "platform/Utf8.h"

namespace {

struct TField {
    char Type = 0;
    std::string_view Data;
};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// Control characters and bytes beyond ASCII would be unreadable in a message, so they are given in
// hex: a byte of 7 becomes 0x07.
std::string TypeName(char type) {
    if (type > ' ' && type < 0x7F) return std::string("«") + type + "»";
    static const char kHex[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(type);
    return std::string("0x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

// The caller must make sure of four bytes. The cast keeps a byte such as 0xFF from being
// sign-extended over the higher bits; the bytes 00 00 01 02 give 258.
std::uint32_t BigEndian32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

// Cuts `data` into its fields.
std::vector<TField> Fields(std::string_view data, std::string_view sameTypeSequence,
                           const std::string& place) {
    std::vector<TField> fields;
    std::size_t pos = 0;
    // Reads the field of `type` at `pos`; `toEnd` for the last field of a
    // sametypesequence, which has no end of its own.
    auto read = [&](char type, bool toEnd) {
        if (!IsLetter(type))
            throw TImportError(place + ": поле неизвестного типа " + TypeName(type));
        std::string_view field;
        if (toEnd) {
            field = data.substr(pos);
        } else if (IsUpper(type)) {
            // pos never goes past data.size(), so this subtraction and those below cannot wrap.
            if (data.size() - pos < 4)
                throw TImportError(place + ": у поля " + TypeName(type) +
                                   " обрезан размер в конце данных статьи");
            const std::uint32_t size = BigEndian32(data.substr(pos, 4));
            pos += 4;
            // The size is compared with what is left, since pos + size could overflow where size_t
            // has 32 bits.
            if (size > data.size() - pos)
                throw TImportError(place + ": поле " + TypeName(type) + " размером " +
                                   std::to_string(size) +
                                   " байт выходит за конец данных статьи (осталось байт: " +
                                   std::to_string(data.size() - pos) + ")");
            field = data.substr(pos, size);
        } else {
            const auto end = data.find('\0', pos);
            if (end == std::string_view::npos)
                throw TImportError(place + ": поле " + TypeName(type) +
                                   " не кончается нулевым байтом");
            field = data.substr(pos, end - pos);
            // The field is already cut, so pos can step over the NUL here and over the text below:
            // "abc" at 0 leaves pos at 4.
            ++pos;  // past the NUL
        }
        pos += field.size();
        fields.push_back({type, field});
    };
    // A sequence names the types, which are then absent from the data: with "tm", the bytes abc,
    // NUL, def give t = "abc" and m = "def". Without a sequence, a type byte leads each field.
    if (!sameTypeSequence.empty()) {
        for (std::size_t i = 0; i < sameTypeSequence.size(); ++i) {
            // The first field is read even from empty data, so a sequence of one type then gives
            // one empty field.
            if (pos >= data.size() && i > 0) break;  // the data end before the rest
            read(sameTypeSequence[i], i + 1 == sameTypeSequence.size());
        }
    } else {
        while (pos < data.size()) {
            const char type = data[pos++];
            read(type, false);
        }
    }
    return fields;
}

// KingSoft's XML names its parts in its own tags; each part's text is a line.
void AppendXmlTextLines(std::string_view xml, TBodyWriter& body) {
    TXmlReader tokens(xml, "", TXmlMode::Lenient);
    bool first = true;
    TXmlToken token;
    while (tokens.Next(token)) {
        if (token.Kind != TXmlToken::TKind::Text) continue;
        std::string_view text = token.Text;
        const auto start = text.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos) continue;
        text = text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
        // The break goes before each part but the first, so none is left over at the end.
        if (!first) body.LineBreak();
        body.Lines(text);
        first = false;
    }
}

// Spaces at the start are kept, so the first line does not lose its indent; at the end they go
// together with the newlines.
void AppendLines(std::string_view text, TBodyWriter& body) {
    while (!text.empty() && (text.front() == '\n' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    body.Lines(text);
}

// Appends the field to `body`, or nothing for a field that holds no text.
void AppendField(const TField& field, TBodyWriter& body, const std::string& place) {
    if (field.Type == 'l') {
        // The locale's encoding is not written anywhere; only UTF-8 is sure.
        if (IsUtf8(field.Data)) AppendLines(field.Data, body);
        return;
    }
    static constexpr std::string_view kText = "mywtghkx";
    // This comes before the UTF-8 check because a field that is not rendered may hold any bytes.
    if (kText.find(field.Type) == std::string_view::npos) return;
    if (!IsUtf8(field.Data))
        throw TImportError(place + ": текст поля " + TypeName(field.Type) + " не в UTF-8");
    switch (field.Type) {
        case 't':
            // Without this test a blank field would become "[]", and StarDictBody would take the
            // brackets for text and keep it.
            if (field.Data.find_first_not_of(" \n\r\t") == std::string_view::npos) return;
            body.Text("[");
            AppendLines(field.Data, body);
            body.Text("]");
            return;
        case 'g':
            AppendPango(field.Data, body);
            return;
        case 'h':
            AppendHtml(field.Data, body);
            return;
        case 'k':
            AppendXmlTextLines(field.Data, body);
            return;
        case 'x':
            AppendXdxfArticle(ReadXmlFragment(field.Data), true, body);
            return;
        // The letters of kText with no case of their own, m, y and w, are plain text.
        default:
            AppendLines(field.Data, body);
    }
}

}  // namespace

std::vector<TBodyPiece> StarDictBody(std::string_view data, std::string_view sameTypeSequence,
                                     const std::string& place) {
    std::vector<TBodyPiece> pieces;
    for (const TField& field : Fields(data, sameTypeSequence, place)) {
        // A writer for each field lets an empty one be dropped whole. Each writer starts from
        // Plain, so a field has to end with its styles closed, as AppendMarkup does with close(0).
        TBodyWriter writer;
        AppendField(field, writer, place);
        std::vector<TBodyPiece> fieldPieces = writer.Take();
        // TBodyWriter drops empty text, so a Text piece has at least one character. A field of
        // nothing but breaks, senses or styles is left out.
        if (std::none_of(fieldPieces.begin(), fieldPieces.end(), [](const TBodyPiece& piece) {
                return piece.Kind == TBodyPiece::TKind::Text;
            }))
            continue;
        // Breaks stand only between fields that were kept: of three fields with the middle one
        // empty, the result has one break here, not two.
        if (!pieces.empty()) pieces.push_back({TBodyPiece::TKind::LineBreak, {}, 0});
        for (TBodyPiece& piece : fieldPieces) pieces.push_back(std::move(piece));
    }
    return pieces;
}
