#pragma once
// What an importer reads from a dictionary of another program, before any
// of it becomes our markup: the dictionary's title, description and
// abbreviations, and its entries in the order the source keeps them, each
// with its headwords and its body as styled pieces of UTF-8 text. Readers
// hand the entries over one by one, so that a big dictionary never has to be
// held whole.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Exception.h"

// One piece of an entry's body, in reading order.
struct TBodyPiece {
    enum class TKind {
        Text,       // Text: characters as the reader sees them (UTF-8)
        Plain,      // the style from here on
        Bold,       //
        Italic,     //
        LineBreak,  // a new line or paragraph of the source
        Sense,      // the next numbered sense at Level (0 top, 1 below it, ...);
                    // the number itself is not in the text
    };
    TKind Kind = TKind::Text;
    std::string Text;
    int Level = 0;

    bool operator==(const TBodyPiece&) const = default;
};

struct TForeignEntry {
    std::vector<std::string> Headwords;  // the first is the entry's own
    std::vector<TBodyPiece> Body;
    std::string Where;      // for messages: "<file>:<line>" of the entry
    double Progress = 0.0;  // how much of the input is read, 0 … 1, when known
};

// An abbreviation a dictionary uses and what it stands for.
struct TForeignAbbreviation {
    std::string Abbreviation;
    std::string Explanation;

    bool operator==(const TForeignAbbreviation&) const = default;
};

// What a dictionary says about itself.
struct TForeignDictionary {
    std::string Title;
    std::string Info;
    std::vector<TForeignAbbreviation> Abbreviations;
};

// Takes the entries a reader finds, in the source's order. It may throw to
// stop the reading (a cancelled import).
using TEntrySink = std::function<void(TForeignEntry&&)>;

// A sink that keeps every entry in `entries` (tests, small inputs).
inline TEntrySink CollectInto(std::vector<TForeignEntry>& entries) {
    return [&entries](TForeignEntry&& entry) { entries.push_back(std::move(entry)); };
}

// Damaged input, refused: the message names the file, the place in it and
// the reason, in the user's words.
class TImportError : public TException {
public:
    using TException::TException;
};

// Builds an entry's body: keeps the pieces short (adjacent text joins) and
// follows nested styles, the innermost one holding.
class TBodyWriter {
public:
    void Text(std::string_view text);
    // Plain text in which '\n' is a line break.
    void Lines(std::string_view text);
    void LineBreak();
    void Sense(int level);
    // A style from here until the matching PopStyle.
    void PushStyle(TBodyPiece::TKind style);
    void PopStyle();

    std::vector<TBodyPiece> Take();

private:
    void SetStyle(TBodyPiece::TKind style);

    std::vector<TBodyPiece> FPieces;
    std::vector<TBodyPiece::TKind> FStyles;
    TBodyPiece::TKind FShown = TBodyPiece::TKind::Plain;
    // What was shown before the last style piece, for when it is replaced.
    TBodyPiece::TKind FShownBefore = TBodyPiece::TKind::Plain;
};

// The body's text as plain lines (styles dropped, a sense starts a line), for
// tests and messages.
std::string BodyPlainText(const std::vector<TBodyPiece>& body);
