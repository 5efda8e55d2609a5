#pragma once
// A body written out as one line for the tests' expectations: text as it
// is, styles as {b} {i} {/} (plain), {br} a line break, {sense N} a sense;
// {+} between two text pieces, which ought to have been joined.

#include <string>
#include <vector>

#include "dictionary/import/ForeignDictionary.h"

inline std::string BodyDump(const std::vector<TBodyPiece>& body) {
    std::string out;
    bool afterText = false;
    for (const TBodyPiece& piece : body) {
        using TKind = TBodyPiece::TKind;
        if (piece.Kind == TKind::Text && afterText) out += "{+}";
        afterText = piece.Kind == TKind::Text;
        switch (piece.Kind) {
            case TKind::Text:
                out += piece.Text;
                break;
            case TKind::Plain:
                out += "{/}";
                break;
            case TKind::Bold:
                out += "{b}";
                break;
            case TKind::Italic:
                out += "{i}";
                break;
            case TKind::LineBreak:
                out += "{br}";
                break;
            case TKind::Sense:
                out += "{sense " + std::to_string(piece.Level) + "}";
                break;
        }
    }
    return out;
}
