#pragma once
// Writing the running text of markup (HTML, XML) into an entry's body the way
// a reader sees it: runs of white space are one space, line breaks are made
// only between pieces of text (none at the start or end of the body, one
// where a block ends and the next begins), and a space at a style change
// stays outside the style.

#include <string_view>

#include "dictionary/import/ForeignDictionary.h"

class TBodyFlow {
public:
    explicit TBodyFlow(TBodyWriter& body) : FBody(body) {}

    // Text from the markup; with `newlinesBreak` each '\n' in it is a line
    // break (Pango markup, XDXF's visual form), otherwise white space.
    void Text(std::string_view text, bool newlinesBreak);
    // A break the markup asks for (<br>, a newline): two make an empty line.
    void Break();
    // A block starts or ends (<p>, <div>): what follows starts a line.
    void Block();
    // A numbered sense at `level` starts here, on its own line.
    void Sense(int level);
    void PushStyle(TBodyPiece::TKind style);
    void PopStyle();

private:
    void FlushBreaks();

    TBodyWriter& FBody;
    bool FAnyText = false;  // the body holds something a break may follow
    bool FLineHasText = false;
    int FPendingBreaks = 0;
    bool FPendingSpace = false;
};
